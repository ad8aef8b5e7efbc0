#include "TownHabits.h"

#include <optional>
#include <utility>

#include "Choices.h"
#include "Prompt.h"

namespace korvo::sim {

namespace {

// A hero carries at most this many healing items into a fight.
constexpr int kHealingCarried = 2;
// A shooter tops the ammunition in his hand up to this many pieces before each fight.
constexpr int kShotsCarried = 40;

// Every stock place of one shop page.
std::vector<StockPlace> stockOf(ShopStock stock) {
    std::vector<StockPlace> places;
    for (int button = 0; button < kShopButtons; ++button) {
        places.push_back({stock, button});
    }
    return places;
}

// The shop's launcher and the ammunition it shoots, if it sells both.
std::optional<std::pair<StockPlace, StockPlace>> shopShooting() {
    for (const StockPlace launcher : stockOf(ShopStock::Equipment)) {
        const Item bow = shopItem(launcher.stock, launcher.button);
        for (const StockPlace ammunition : stockOf(ShopStock::Equipment)) {
            if (bow.isLauncher() &&
                shopItem(ammunition.stock, ammunition.button).isAmmunitionFor(bow)) {
                return std::pair{launcher, ammunition};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void putOnUpgrades(Town& town) {
    for (int round = 0; round < kInventorySlots; ++round) {
        int best = -1;
        double bestGain = 0;
        for (int slot = 0; slot < kInventorySlots; ++slot) {
            const Item& item = town.hero().inventory[static_cast<std::size_t>(slot)];
            const double gain = isEquipment(item) ? scoreGainOf(town.hero(), item) : 0;
            if (gain > bestGain) {
                best = slot;
                bestGain = gain;
            }
        }
        if (best < 0 || !town.use(best)) {
            return;
        }
    }
}

void sellSurplus(Town& town, bool keepMpMedicine, bool keepBlindnessCure) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const Item& item = town.hero().inventory[static_cast<std::size_t>(slot)];
        const bool kept = heals(item) || (keepMpMedicine && restoresMp(item)) ||
                          (keepBlindnessCure && curesBlindness(item));
        if (!item.isEmpty() && !kept) {
            town.sell(slot);
        }
    }
}

void cureLastingAilments(Town& town) {
    constexpr AilmentSet kLasting = Ailment::Poison | Ailment::Venom | Ailment::Illness |
                                    Ailment::Curse | Ailment::Bind | Ailment::Silence |
                                    Ailment::Toad | Ailment::Undead;
    for (int round = 0; round < 4; ++round) {
        const AilmentSet ailing = town.hero().ailments & kLasting;
        if (ailing == 0) {
            return;
        }
        std::optional<StockPlace> medicine;
        std::optional<Cure> service;
        int cheapest = town.hero().money + 1;
        for (const StockPlace place : stockOf(ShopStock::Healing)) {
            const Item item = shopItem(place.stock, place.button);
            if ((item.ailments & ailing) != 0 && item.price() < cheapest) {
                cheapest = item.price();
                medicine = place;
            }
        }
        for (const Cure cure : {Cure::CureToxins, Cure::LiftAilments, Cure::Transform}) {
            const int price = curePrice(town.hero(), cure);
            if (price > 0 && price < cheapest) {
                cheapest = price;
                service = cure;
                medicine.reset();
            }
        }
        const bool done = service
                              ? town.cure(*service)
                              : medicine && (sellSurplus(town, true), town.buyAndUse(*medicine));
        if (!done) {
            return;
        }
    }
}

void healFully(Town& town) {
    Character& hero = town.hero();
    if (hero.hp >= hero.effectiveMaxHp() || town.cure(Cure::HealHp)) {
        return;
    }
    for (int round = 0; round < 20 && hero.hp < hero.effectiveMaxHp(); ++round) {
        const int carried = bestMedicine(hero, heals, &Item::dice);
        if (carried >= 0) {
            town.use(carried);
        } else if (!town.buyAndUse({ShopStock::Healing, 0})) {
            return;
        }
    }
}

void buyUpgrades(Town& town) {
    for (int round = 0; round < kShopButtons; ++round) {
        std::optional<StockPlace> best;
        double bestGain = 0;
        for (const StockPlace place : stockOf(ShopStock::Equipment)) {
            const Item item = shopItem(place.stock, place.button);
            if (!isEquipment(item) || item.price() > town.hero().money) {
                continue;
            }
            const double gain = scoreGainOf(town.hero(), item);
            if (gain > bestGain) {
                best = place;
                bestGain = gain;
            }
        }
        if (!best || firstEmptySlot(town.hero()) < 0 || !town.buyAndUse(*best)) {
            return;
        }
        sellSurplus(town, true);
    }
}

void carryHealing(Town& town) {
    while (countCarried(town.hero(), heals) < kHealingCarried) {
        std::optional<StockPlace> best;
        int most = 0;
        for (const StockPlace place : stockOf(ShopStock::Healing)) {
            const Item item = shopItem(place.stock, place.button);
            if (heals(item) && item.ailments == 0 && item.price() * 5 <= town.hero().money &&
                item.dice > most) {
                best = place;
                most = item.dice;
            }
        }
        if (!best || !town.buy(*best)) {
            return;
        }
    }
}

void carryBlindnessCure(Town& town) {
    if (countCarried(town.hero(), curesBlindness) > 0) {
        return;
    }
    std::optional<StockPlace> cheapest;
    int price = town.hero().money / 5 + 1;
    for (const StockPlace place : stockOf(ShopStock::Healing)) {
        const Item item = shopItem(place.stock, place.button);
        if (curesBlindness(item) && item.price() < price) {
            cheapest = place;
            price = item.price();
        }
    }
    if (cheapest) {
        town.buy(*cheapest);
    }
}

void topUpAmmunition(Town& town) {
    const auto shooting = shopShooting();
    const Character& hero = town.hero();
    const Item launcher =
        shooting ? shopItem(shooting->first.stock, shooting->first.button) : Item{};
    if (!shooting || hero.equipment[Slot::LeftHand].name != launcher.name) {
        return;
    }
    for (int round = 0; round < kShotsCarried; ++round) {
        const Item& hand = hero.equipment[Slot::RightHand];
        if (hand.isAmmunitionFor(launcher) && hand.sides >= kShotsCarried) {
            return;
        }
        if (firstEmptySlot(hero) < 0 || !town.buyAndUse(shooting->second)) {
            return;
        }
    }
}

void shootWhenBetter(Town& town) {
    const auto shooting = shopShooting();
    if (!shooting) {
        return;
    }
    const Character& hero = town.hero();
    const Item launcher = shopItem(shooting->first.stock, shooting->first.button);
    const Item ammunition = shopItem(shooting->second.stock, shooting->second.button);
    if (hero.equipment[Slot::LeftHand].name == launcher.name ||
        (launcher.price() + ammunition.price()) * 5 > hero.money) {
        return;
    }
    Character trial = hero;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    trial.inventory = {};
    trial.inventory[0] = launcher;
    trial.inventory[1] = ammunition;
    if (!trial.useOrEquip(0, prompt) || !trial.useOrEquip(1, prompt) ||
        fightingScore(trial) <= fightingScore(hero)) {
        return;
    }
    if (town.buyAndUse(shooting->first) && town.buyAndUse(shooting->second)) {
        topUpAmmunition(town);
    }
}

}  // namespace korvo::sim
