/*
 * Town routines that the policies put together in prepare, each a pass over the hero, the shop
 * stock and the money through Town. Items are weighed with the helpers of Choices: equipment by
 * fightingScore through scoreGainOf, medicine by its predicates and amounts. The routines that buy
 * equipment or cures sell the surplus around the purchase. The repeating routines are bounded by
 * round counts.
 */
#include "TownHabits.h"

#include <optional>
#include <utility>

#include "Choices.h"
#include "Prompt.h"

namespace korvo::sim {

namespace {

// A hero carries at most this many healing items, and of MP medicine, into a fight.
constexpr int kMedicineCarried = 2;
// A shooter tops the ammunition in his hand up to this many pieces before each fight.
constexpr int kShotsCarried = 40;

// The shop's launcher and the ammunition it shoots, if it sells both.
std::optional<std::pair<StockPlace, StockPlace>> shopShooting(const Town& town) {
    // The first launcher in stock order that has matching ammunition in the equipment stock wins.
    for (const StockPlace launcher : Town::stockOf(ShopStock::Equipment)) {
        const Item bow = town.stockItem(launcher);
        for (const StockPlace ammunition : Town::stockOf(ShopStock::Equipment)) {
            if (bow.isLauncher() && town.stockItem(ammunition).isAmmunitionFor(bow)) {
                return std::pair{launcher, ammunition};
            }
        }
    }
    return std::nullopt;
}

// The cheapest healing the shop sells, the first of equal prices.
std::optional<StockPlace> cheapestHealing(const Town& town) {
    std::optional<StockPlace> cheapest;
    int price = 0;
    for (const StockPlace place : Town::stockOf(ShopStock::Healing)) {
        const Item item = town.stockItem(place);
        // Strict < keeps the first of equal prices.
        if (heals(item) && (!cheapest || item.price() < price)) {
            cheapest = place;
            price = item.price();
        }
    }
    return cheapest;
}

// Keeps kMedicineCarried medicines of `kind`: the strongest by `amount` that costs at most a fifth
// of the money, whatever else it cures.
void carryMedicine(Town& town, bool (*kind)(const Item&), int Item::*amount) {
    // Each round buys one item or stops: a refused purchase is never asked again.
    for (int round = 0;
         round < kMedicineCarried && countCarried(town.hero(), kind) < kMedicineCarried; ++round) {
        std::optional<StockPlace> best;
        int most = 0;
        for (const StockPlace place : Town::stockOf(ShopStock::Healing)) {
            const Item item = town.stockItem(place);
            // price*5 <= money means that with 100 money an item costs at most 20. Strict > on the
            // amount skips items that restore nothing and keeps the first of equal amounts.
            if (kind(item) && item.price() * 5 <= town.hero().money && item.*amount > most) {
                best = place;
                most = item.*amount;
            }
        }
        if (!best || !town.buy(*best)) {
            return;
        }
    }
}

}  // namespace

void putOnUpgrades(Town& town) {
    // Each round puts on the single best piece and then rescans, since what is worn changes every
    // gain; there is at most one round per inventory slot.
    for (int round = 0; round < kInventorySlots; ++round) {
        int best = -1;
        double bestGain = 0;
        for (int slot = 0; slot < kInventorySlots; ++slot) {
            const Item& item = town.hero().inventory[static_cast<std::size_t>(slot)];
            const double gain =
                isEquipment(item) ? scoreGainOf(town.hero(), item, town.items()) : 0;
            if (gain > bestGain) {
                best = slot;
                bestGain = gain;
            }
        }
        // Stops when no piece raises the score or when putting it on fails.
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
        // Empty slots are skipped; everything else that is not kept is sold, carried equipment
        // included.
        if (!item.isEmpty() && !kept) {
            town.sell(slot);
        }
    }
}

void cureLastingAilments(Town& town) {
    constexpr AilmentSet kLasting = Ailment::Poison | Ailment::Venom | Ailment::Illness |
                                    Ailment::Curse | Ailment::Bind | Ailment::Silence |
                                    Ailment::Toad | Ailment::Undead;
    // At most four rounds, each buying one cure, repeated while any lasting ailment is left.
    for (int round = 0; round < 4; ++round) {
        const AilmentSet ailing = town.hero().ailments & kLasting;
        if (ailing == 0) {
            return;
        }
        std::optional<StockPlace> medicine;
        std::optional<Cure> service;
        // Starting at money + 1 lets only affordable cures through.
        int cheapest = town.hero().money + 1;
        for (const StockPlace place : Town::stockOf(ShopStock::Healing)) {
            const Item item = town.stockItem(place);
            if ((item.ailments & ailing) != 0 && item.price() < cheapest) {
                cheapest = item.price();
                medicine = place;
            }
        }
        // A service strictly cheaper than the cheapest medicine replaces it, so medicine wins
        // ties; a price of 0 or less is passed over.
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
    // The full-heal service comes first; healing items are used only when it is refused.
    if (hero.hp >= hero.effectiveMaxHp() || town.cure(Cure::HealHp)) {
        return;
    }
    // At most 20 items are used. The strongest carried one by dice goes first, and buying starts
    // once none is carried.
    for (int round = 0; round < 20 && hero.hp < hero.effectiveMaxHp(); ++round) {
        const int carried = bestMedicine(hero, heals, &Item::dice);
        if (carried >= 0) {
            town.use(carried);
        } else if (const auto bought = cheapestHealing(town); !bought || !town.buyAndUse(*bought)) {
            return;
        }
    }
}

void buyUpgrades(Town& town) {
    for (int round = 0; round < kShopButtons; ++round) {
        std::optional<StockPlace> best;
        double bestGain = 0;
        for (const StockPlace place : Town::stockOf(ShopStock::Equipment)) {
            const Item item = town.stockItem(place);
            // Only affordable equipment is weighed, so the price test comes before the costlier
            // scoreGainOf.
            if (!isEquipment(item) || item.price() > town.hero().money) {
                continue;
            }
            const double gain = scoreGainOf(town.hero(), item, town.items());
            if (gain > bestGain) {
                best = place;
                bestGain = gain;
            }
        }
        // An empty inventory slot is needed to receive the purchase.
        if (!best || firstEmptySlot(town.hero()) < 0 || !town.buyAndUse(*best)) {
            return;
        }
        // Whatever the new piece displaced is sold, and MP medicine is kept.
        sellSurplus(town, true);
    }
}

void carryHealing(Town& town) {
    carryMedicine(town, heals, &Item::dice);
}

void carryMpMedicine(Town& town) {
    carryMedicine(town, restoresMp, &Item::sides);
}

void trainAsFighter(Town& town) {
    // Trains until a step is refused, for at most 1000 steps.
    for (int step = 0; step < 1000 && town.train(nextFighterStep(town.hero())); ++step) {
    }
}

void carryBlindnessCure(Town& town) {
    if (countCarried(town.hero(), curesBlindness) > 0) {
        return;
    }
    std::optional<StockPlace> cheapest;
    // money/5 + 1 with a strict < allows at most a fifth of the money, rounded down, so 104 money
    // allows 20.
    int price = town.hero().money / 5 + 1;
    for (const StockPlace place : Town::stockOf(ShopStock::Healing)) {
        const Item item = town.stockItem(place);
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
    const auto shooting = shopShooting(town);
    const Character& hero = town.hero();
    const Item launcher = shooting ? town.stockItem(shooting->first) : Item{};
    // Only when the left hand holds the shop's launcher, matched by name.
    if (!shooting || hero.equipment[Slot::LeftHand].name != launcher.name) {
        return;
    }
    for (int round = 0; round < kShotsCarried; ++round) {
        const Item& hand = hero.equipment[Slot::RightHand];
        // Here sides counts the pieces, and topping up is done at 40 or more.
        if (hand.isAmmunitionFor(launcher) && hand.sides >= kShotsCarried) {
            return;
        }
        // Each purchase needs an empty slot and is put to use at once; there are at most 40
        // purchases.
        if (firstEmptySlot(hero) < 0 || !town.buyAndUse(shooting->second)) {
            return;
        }
    }
}

void shootWhenBetter(Town& town) {
    const auto shooting = shopShooting(town);
    if (!shooting) {
        return;
    }
    const Character& hero = town.hero();
    const Item launcher = town.stockItem(shooting->first);
    const Item ammunition = town.stockItem(shooting->second);
    if (hero.equipment[Slot::LeftHand].name == launcher.name ||
        (launcher.price() + ammunition.price()) * 5 > hero.money) {
        return;
    }
    Character trial = hero;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    // The trial starts from an empty inventory so that both items have room.
    trial.inventory = {};
    trial.inventory[0] = launcher;
    trial.inventory[1] = ammunition;
    if (!trial.useOrEquip(0, town.items(), prompt) || !trial.useOrEquip(1, town.items(), prompt) ||
        fightingScore(trial) <= fightingScore(hero)) {
        return;
    }
    if (town.buyAndUse(shooting->first) && town.buyAndUse(shooting->second)) {
        topUpAmmunition(town);
    }
}

}  // namespace korvo::sim
