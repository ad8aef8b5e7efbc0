#include "Policy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "battle/Choosers.h"
#include "battle/Visit.h"

namespace korvo::sim {

namespace {

// A new group is tried every so many fights once its first fights are behind it.
constexpr int kTryNextEvery = 5;
// Until a group has this many fights behind it, every second fight is there.
constexpr int kFirstTries = kRecentFights;
// A hero carries at most this many healing items into a fight.
constexpr int kHealingCarried = 2;

bool isEquipment(const Item& item) {
    return item.category == Category::Weapon || item.category == Category::Armor ||
           item.category == Category::Accessory;
}

bool heals(const Item& item) {
    return item.category == Category::Medicine && item.dice > 0;
}

bool restoresMp(const Item& item) {
    return item.category == Category::Medicine && item.sides > 0;
}

bool curesBlindness(const Item& item) {
    return item.category == Category::Medicine && (item.ailments & Ailment::Blind) != 0;
}

int countCarried(const Character& hero, bool (*kind)(const Item&)) {
    return static_cast<int>(std::count_if(hero.inventory.begin(), hero.inventory.end(), kind));
}

// The inventory slot of the medicine of `kind` that restores the most, or -1.
int bestMedicine(const Character& hero, bool (*kind)(const Item&), int Item::*amount) {
    int best = -1;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const Item& item = hero.inventory[static_cast<std::size_t>(slot)];
        if (kind(item) &&
            (best < 0 || item.*amount > hero.inventory[static_cast<std::size_t>(best)].*amount)) {
            best = slot;
        }
    }
    return best;
}

// Every stock place of one shop page.
std::vector<StockPlace> stockOf(ShopStock stock) {
    std::vector<StockPlace> places;
    for (int button = 0; button < kShopButtons; ++button) {
        places.push_back({stock, button});
    }
    return places;
}

// --- Town routines ---

void putOnUpgrades(Town& town) {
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
        if (best < 0 || !town.use(best)) {
            return;
        }
    }
}

// Sells everything but the medicine the hero carries into fights.
void sellSurplus(Town& town, bool keepMpMedicine, bool keepBlindnessCure = false) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const Item& item = town.hero().inventory[static_cast<std::size_t>(slot)];
        const bool kept = heals(item) || (keepMpMedicine && restoresMp(item)) ||
                          (keepBlindnessCure && curesBlindness(item));
        if (!item.isEmpty() && !kept) {
            town.sell(slot);
        }
    }
}

// The ailments that outlast a battle, cured the cheapest way: a medicine from the shop, or the
// apothecary.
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
            const Item item = shopItem(town.items(), place.stock, place.button);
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

// Heals to full at the apothecary; a hero who cannot pay drinks what he carries, then buys the
// cheapest healing the shop has, while the money lasts.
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

// Buys the best affordable upgrade from the Equipment page, puts it on and sells what it
// replaced, until no upgrade is affordable.
void buyUpgrades(Town& town) {
    for (int round = 0; round < kShopButtons; ++round) {
        std::optional<StockPlace> best;
        double bestGain = 0;
        for (const StockPlace place : stockOf(ShopStock::Equipment)) {
            const Item item = shopItem(town.items(), place.stock, place.button);
            if (!isEquipment(item) || item.price() > town.hero().money) {
                continue;
            }
            const double gain = scoreGainOf(town.hero(), item, town.items());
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

// Keeps kHealingCarried healing items: the strongest that costs at most a fifth of the money.
void carryHealing(Town& town) {
    while (countCarried(town.hero(), heals) < kHealingCarried) {
        std::optional<StockPlace> best;
        int most = 0;
        for (const StockPlace place : stockOf(ShopStock::Healing)) {
            const Item item = shopItem(town.items(), place.stock, place.button);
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

// Keeps one cure for blindness, the cheapest, once it costs at most a fifth of the money.
void carryBlindnessCure(Town& town) {
    if (countCarried(town.hero(), curesBlindness) > 0) {
        return;
    }
    std::optional<StockPlace> cheapest;
    int price = town.hero().money / 5 + 1;
    for (const StockPlace place : stockOf(ShopStock::Healing)) {
        const Item item = shopItem(town.items(), place.stock, place.button);
        if (curesBlindness(item) && item.price() < price) {
            cheapest = place;
            price = item.price();
        }
    }
    if (cheapest) {
        town.buy(*cheapest);
    }
}

// A shooter tops the ammunition in his hand up to this many pieces before each fight.
constexpr int kShotsCarried = 40;

// The shop's launcher and the ammunition it shoots, if it sells both.
std::optional<std::pair<StockPlace, StockPlace>> shopShooting(const ItemDatabase& items) {
    for (const StockPlace launcher : stockOf(ShopStock::Equipment)) {
        const Item bow = shopItem(items, launcher.stock, launcher.button);
        for (const StockPlace ammunition : stockOf(ShopStock::Equipment)) {
            if (bow.isLauncher() &&
                shopItem(items, ammunition.stock, ammunition.button).isAmmunitionFor(bow)) {
                return std::pair{launcher, ammunition};
            }
        }
    }
    return std::nullopt;
}

// Keeps the ammunition of the launcher worn at kShotsCarried pieces while the money lasts.
void topUpAmmunition(Town& town) {
    const auto shooting = shopShooting(town.items());
    const Character& hero = town.hero();
    const Item launcher =
        shooting ? shopItem(town.items(), shooting->first.stock, shooting->first.button) : Item{};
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

// Takes up the shop's launcher and its ammunition when shooting would beat the blow of the
// weapon worn and both cost at most a fifth of the money.
void shootWhenBetter(Town& town) {
    const auto shooting = shopShooting(town.items());
    if (!shooting) {
        return;
    }
    const Character& hero = town.hero();
    const Item launcher = shopItem(town.items(), shooting->first.stock, shooting->first.button);
    const Item ammunition = shopItem(town.items(), shooting->second.stock, shooting->second.button);
    if (hero.equipment[Slot::LeftHand].name == launcher.name ||
        (launcher.price() + ammunition.price()) * 5 > hero.money) {
        return;
    }
    Character trial = hero;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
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

// The groups from the easiest to the hardest: the Robots and on draw from every entry, the
// Warriors only from the strongest.
constexpr std::array<int, kClimbGroups> kEasiestFirst = {0, 1, 2, 4, 3};

// The Korvo group: the hardest whose latest fights were won at least `movePercent` % of the
// time, with the next harder one tried now and then once the current one is won `tryPercent` %
// of the time.
int climbingGroup(const Climb& climb, int battle, int movePercent, int tryPercent) {
    int qualified = -1;
    int trying = -1;
    for (int rank = 0; rank < kClimbGroups; ++rank) {
        const int group = kEasiestFirst[static_cast<std::size_t>(rank)];
        if (climb.reaches(group, movePercent)) {
            qualified = rank;
        }
        if (climb.reaches(group, tryPercent)) {
            trying = rank;
        }
    }
    if (qualified < 0) {
        qualified = 0;
    }
    const int current = kEasiestFirst[static_cast<std::size_t>(qualified)];
    if (trying < qualified || qualified + 1 >= kClimbGroups) {
        return current;
    }
    const int next = kEasiestFirst[static_cast<std::size_t>(qualified + 1)];
    const int every = climb.fights(next) < kFirstTries ? 2 : kTryNextEvery;
    return battle % every == every - 1 ? next : current;
}

// The mean damage a fire spell of `level` from `caster` does to `target`, before elements.
double meanFireDamage(const Character& caster, const Character& target, int level) {
    const SpellDice dice = SPELL_DICE[static_cast<std::size_t>(level)];
    const double rolled = caster.spellPower() + dice.count * (dice.faces + 1) / 2.0;
    return rolled * (1 - std::clamp(target.magicDefense(), 0, 200) / 200.0);
}

// Drinks the strongest healing item when hp is below a third; false when there is none.
bool drinkWhenLow(Battle& battle) {
    const Character& hero = battle.hero();
    if (hero.hp * 3 >= hero.effectiveMaxHp()) {
        return false;
    }
    const int slot = bestMedicine(hero, heals, &Item::dice);
    return slot >= 0 && battle.useItem(slot) == CommandResult::TurnUsed;
}

// --- The policies ---

// The README's first steps, then: heal to full before each fight, take and sell the spoils
// unless they beat what is worn, buy the best affordable equipment, spend points on HP and Pow
// first, then Spd, climb at 60 %, and in battle attack, drinking a healing item below a third of
// HP.
class PlainPolicy : public Policy {
public:
    void prepare(Town& town) override {
        putOnUpgrades(town);
        sellSurplus(town, keepsMpMedicine(), keepsBlindnessCure());
        cureLastingAilments(town);
        healFully(town);
        restoreMp(town);
        buyUpgrades(town);
        carryHealing(town);
        if (keepsBlindnessCure()) {
            carryBlindnessCure(town);
        }
        spendPoints(town);
    }

    int chooseGroup(const Climb& climb, int battle) const override {
        return climbingGroup(climb, battle, climbPercent(), tryPercent());
    }

    void act(Battle& battle) override {
        if (!drinkWhenLow(battle)) {
            fight(battle);
        }
    }

    int chooseSpoils(const Character& hero, const Character& opponent,
                     const ItemDatabase& items) const override {
        int best = -1;
        double bestGain = 0;
        int bestPrice = 0;
        for (int slot = 0; slot < kSpoilsSlots; ++slot) {
            if (!canTakeSpoils(opponent, slot)) {
                continue;
            }
            const Item& item = spoilsItem(opponent, slot);
            const double gain = isEquipment(item) ? scoreGainOf(hero, item, items) : 0;
            if (gain > bestGain || (bestGain == 0 && gain == 0 && item.price() > bestPrice)) {
                best = slot;
                bestGain = gain;
                bestPrice = item.price();
            }
        }
        return best;
    }

protected:
    virtual int climbPercent() const { return 60; }
    virtual int tryPercent() const { return 60; }
    virtual bool keepsMpMedicine() const { return false; }
    virtual bool keepsBlindnessCure() const { return false; }
    virtual void restoreMp(Town&) {}
    virtual void fight(Battle& battle) { battle.attack(); }

    virtual void spendPoints(Town& town) {
        if (town.hero().pow >= 4) {
            town.learn(Ability::UseShield);
        }
        for (int step = 0; step < 1000 && town.train(nextFighterStep(town.hero())); ++step) {
        }
    }
};

// As plain, but moves up only at 80 % (trying the next group from 60 % on, as plain does),
// carries a cure for blindness and takes it when blinded, and below half HP drinks a healing
// item, parrying when none is left.
class CarefulPolicy final : public PlainPolicy {
protected:
    int climbPercent() const override { return 80; }
    bool keepsBlindnessCure() const override { return true; }
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        if (hero.hp * 2 >= hero.effectiveMaxHp()) {
            const int cure = bestMedicine(hero, curesBlindness, &Item::value);
            if (!hero.hasAilment(Ailment::Blind) || cure < 0 ||
                battle.useItem(cure) != CommandResult::TurnUsed) {
                battle.attack();
            }
            return;
        }
        const int slot = bestMedicine(hero, heals, &Item::dice);
        if (slot < 0 || battle.useItem(slot) != CommandResult::TurnUsed) {
            battle.parry();
        }
    }
};

// Learns Magic and the fire spells, spends on Mag, MP and HP (Spd when it is cheap), and casts
// the fire spell that makes the most of the MP, attacking when there is none.
class SpellcasterPolicy final : public PlainPolicy {
public:
    // A caster's blow is his weapon's dice alone: a sling's shot may beat it.
    void prepare(Town& town) override {
        topUpAmmunition(town);
        PlainPolicy::prepare(town);
        shootWhenBetter(town);
    }

protected:
    bool keepsMpMedicine() const override { return true; }

    void restoreMp(Town& town) override {
        Character& hero = town.hero();
        // The apothecary's price per MP grows with Mag; past it the shop's tea is cheaper.
        const int teaPerMp = 3;
        if (hero.mp >= hero.effectiveMaxMp()) {
            return;
        }
        if (hero.effectiveMag() + 1 <= 2 * teaPerMp && town.cure(Cure::HealMp)) {
            return;
        }
        for (int round = 0; round < 20 && hero.mp < hero.effectiveMaxMp(); ++round) {
            const int missing = hero.effectiveMaxMp() - hero.mp;
            const StockPlace elixir{ShopStock::Healing, 4};
            const StockPlace tea{ShopStock::Healing, 3};
            const Item strong = shopItem(town.items(), elixir.stock, elixir.button);
            if (!town.buyAndUse(missing >= strong.sides ? elixir : tea)) {
                town.cure(Cure::HealMp);
                return;
            }
        }
    }

    // The strongest fire spell that, cast again and again with the MP left, could still finish
    // the opponent; when none could, the one that does the most with all the MP (the cheap
    // Fireball, mostly). An attack when no spell can be cast.
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        const Character& opponent = battle.opponent();
        int chosen = -1;
        double chosenTotal = 0;
        for (int level = 0; level < kSpellLevels; ++level) {
            if (!canChooseSpell(hero, level, 0)) {
                continue;
            }
            const int casts =
                hero.mp / std::max(SPELL_MP_COST[static_cast<std::size_t>(level)][0], 1);
            const double total = std::max(casts, 1) * meanFireDamage(hero, opponent, level);
            if (total >= opponent.hp || total > chosenTotal) {
                chosen = level;
                chosenTotal = total;
            }
        }
        if (chosen < 0 || battle.castSpell(chosen, 0) != CommandResult::TurnUsed) {
            battle.attack();
        }
    }

    void spendPoints(Town& town) override {
        Character& hero = town.hero();
        if (!town.learn(Ability::Magic)) {
            return;
        }
        for (int level = 0; level < kSpellLevels; ++level) {
            if (!hero.hasSpell(level, 0) &&
                hero.effectiveMaxMp() >= SPELL_MP_COST[static_cast<std::size_t>(level)][0] &&
                !town.learnSpell(level, 0)) {
                return;  // saving up for the spell
            }
        }
        for (int step = 0; step < 1000; ++step) {
            const Statistic next = nextCasterStep(hero);
            if (!town.train(next)) {
                return;
            }
        }
    }

private:
    // Mag and HP by their prices, MP when two of its steps cost less than the cheaper of them,
    // Spd when three of its steps do.
    static Statistic nextCasterStep(const Character& hero) {
        const auto price = [&](Statistic s) { return trainingPrice(s, hero.baseStatistic(s)); };
        Statistic best = Statistic::Mag;
        if (price(Statistic::Hp) < price(best)) {
            best = Statistic::Hp;
        }
        if (2 * price(Statistic::Mp) < price(best)) {
            best = Statistic::Mp;
        }
        if (3 * price(Statistic::Spd) < price(best)) {
            best = Statistic::Spd;
        }
        return best;
    }
};

template <typename P>
std::unique_ptr<Policy> make() {
    return std::make_unique<P>();
}

}  // namespace

double fightingScore(const Character& hero) {
    const Item& right = hero.equipment[Slot::RightHand];
    const Item& left = hero.equipment[Slot::LeftHand];
    const bool shoots = right.isRange() && left.isRange();
    const Item& dice = shoots ? left : right;
    const double blow = hero.effectivePow() + dice.dice * (dice.sides + 1) / 2.0;
    const double hits = std::min(hero.accuracy(), 100) / 100.0;
    const double evaded = std::clamp(hero.evasion(), 0, 95) / 100.0;
    const double blocked = std::clamp(hero.defense(), 0, 199) / 200.0;
    const double spellBlocked = std::clamp(hero.magicDefense(), 0, 199) / 400.0;
    const double speed = std::max(hero.effectiveSpd(), 1);
    return blow * hits * speed * hero.effectiveMaxHp() /
           ((1 - evaded) * (1 - blocked) * (1 - spellBlocked));
}

double scoreGainOf(const Character& hero, const Item& item, const ItemDatabase& items) {
    Character trial = hero;
    trial.inventory[0] = item;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    // An item that needs a hand cleared into a full inventory could not go on: room is made.
    for (int slot = 1; slot < kInventorySlots; ++slot) {
        trial.inventory[static_cast<std::size_t>(slot)] = Item{};
    }
    if (!trial.useOrEquip(0, items, prompt)) {
        return 0;
    }
    return fightingScore(trial) - fightingScore(hero);
}

Statistic nextFighterStep(const Character& hero) {
    const auto price = [&](Statistic s) { return trainingPrice(s, hero.baseStatistic(s)); };
    Statistic best = Statistic::Hp;
    if (price(Statistic::Pow) < price(best)) {
        best = Statistic::Pow;
    }
    if (3 * price(Statistic::Spd) < price(best)) {
        best = Statistic::Spd;
    }
    return best;
}

const std::vector<PolicyEntry>& policies() {
    static const std::vector<PolicyEntry> entries = {
        {"plain", "attacks; climbs at 60 %; HP and Pow first, then Spd", make<PlainPolicy>},
        {"careful", "as plain, but moves up at 80 %; below half HP drinks, else parries",
         make<CarefulPolicy>},
        {"spellcaster", "learns Magic and the fire spells, spends on Mag, casts",
         make<SpellcasterPolicy>},
    };
    return entries;
}

const PolicyEntry* findPolicy(std::string_view name) {
    for (const PolicyEntry& entry : policies()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace korvo::sim
