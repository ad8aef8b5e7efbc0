/*
 * Judgements shared by the policies, worked out from a hero's state. The item tests feed
 * countCarried and bestMedicine, which scan the inventory. fightingScore rates a hero, and
 * scoreGainOf rates an item by putting it on a copy of the hero. cheapestStep picks training by
 * price. climbingGroup and groupAboveWon walk kEasiestFirst over a Climb's results, and
 * drinkWhenLow is the one that presses a battle command.
 */
#include "Choices.h"

#include <algorithm>

#include "Prompt.h"

namespace korvo::sim {

namespace {

// A new group is tried every so many fights once its first fights are behind it.
constexpr int kTryNextEvery = 5;
// Until a group has this many fights behind it, every second fight is there.
constexpr int kFirstTries = kRecentFights;

// The groups from the easiest to the hardest: the Robots and on draw from every entry, the
// Warriors only from the strongest.
constexpr std::array<int, kClimbGroups> kEasiestFirst = {0, 1, 2, 4, 3};

}  // namespace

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

int bestMedicine(const Character& hero, bool (*kind)(const Item&), int Item::*amount) {
    int best = -1;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const Item& item = hero.inventory[static_cast<std::size_t>(slot)];
        // Strict > keeps the first of equal amounts, and -1 stays when no slot holds `kind`.
        if (kind(item) &&
            (best < 0 || item.*amount > hero.inventory[static_cast<std::size_t>(best)].*amount)) {
            best = slot;
        }
    }
    return best;
}

double fightingScore(const Character& hero) {
    const Item& right = hero.equipment[Slot::RightHand];
    const Item& left = hero.equipment[Slot::LeftHand];
    // Shooting needs range items in both hands; then the left-hand launcher's dice stand for the
    // blow, otherwise the right-hand weapon's dice do.
    const bool shoots = right.isRange() && left.isRange();
    const Item& dice = shoots ? left : right;
    // The mean of N dice of S sides is N*(S+1)/2, so 2 dice of 6 sides add 7.
    const double blow = hero.effectivePow() + dice.dice * (dice.sides + 1) / 2.0;
    const double hits = std::min(hero.accuracy(), 100) / 100.0;
    // The clamps keep every divisor factor above zero: evasion gives at most 0.95, defence stays
    // below 1 and magic defence below 0.5, while speed is at least 1.
    const double evaded = std::clamp(hero.evasion(), 0, 95) / 100.0;
    const double blocked = std::clamp(hero.defense(), 0, 199) / 200.0;
    const double spellBlocked = std::clamp(hero.magicDefense(), 0, 199) / 400.0;
    const double speed = std::max(hero.effectiveSpd(), 1);
    return blow * hits * speed * hero.effectiveMaxHp() /
           ((1 - evaded) * (1 - blocked) * (1 - spellBlocked));
}

double scoreGainOf(const Character& hero, const Item& item, const ItemDatabase& items) {
    Character trial = hero;
    // The item lies in slot 0 of a copy, so the hero is untouched; the gain can be negative.
    trial.inventory[0] = item;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    // An item that needs a hand cleared into a full inventory could not go on: room is made.
    for (int slot = 1; slot < kInventorySlots; ++slot) {
        trial.inventory[static_cast<std::size_t>(slot)] = Item{};
    }
    if (!trial.useOrEquip(0, items, prompt)) {
        // An item that cannot be used or equipped gains nothing.
        return 0;
    }
    return fightingScore(trial) - fightingScore(hero);
}

Statistic cheapestStep(const Character& hero, std::initializer_list<StepWeight> choices) {
    const auto price = [&](Statistic s) { return trainingPrice(s, hero.baseStatistic(s)); };
    // The first choice starts as best, and with weight 1 it cannot beat itself; a later choice
    // replaces it only when it is strictly cheaper after weighting.
    Statistic best = choices.begin()->statistic;
    for (const StepWeight& choice : choices) {
        // For Spd of weight 3 at price 10, 30 beats a best priced 31 but not one priced 30.
        if (choice.weight * price(choice.statistic) < price(best)) {
            best = choice.statistic;
        }
    }
    return best;
}

Statistic nextFighterStep(const Character& hero) {
    return cheapestStep(hero, {{Statistic::Hp}, {Statistic::Pow}, {Statistic::Spd, 3}});
}

int climbingGroup(const Climb& climb, int battle, int movePercent, int tryPercent) {
    int qualified = -1;
    int trying = -1;
    // Every rank is checked, so the hardest rank that reaches a threshold wins even when an easier
    // rank falls short.
    for (int rank = 0; rank < kClimbGroups; ++rank) {
        const int group = kEasiestFirst[static_cast<std::size_t>(rank)];
        if (climb.reaches(group, movePercent)) {
            qualified = rank;
        }
        if (climb.reaches(group, tryPercent)) {
            trying = rank;
        }
    }
    // When no group is won often enough, the easiest is fought.
    if (qualified < 0) {
        qualified = 0;
    }
    const int current = kEasiestFirst[static_cast<std::size_t>(qualified)];
    // There are no tries when the try threshold is met only below the current rank, or nowhere, or
    // when the current group is the hardest.
    if (trying < qualified || qualified + 1 >= kClimbGroups) {
        return current;
    }
    const int next = kEasiestFirst[static_cast<std::size_t>(qualified + 1)];
    // A next group with fewer than kFirstTries fights is tried on every second fight (battle 1, 3,
    // 5), then on every fifth (battle 4, 9, 14).
    const int every = climb.fights(next) < kFirstTries ? 2 : kTryNextEvery;
    return battle % every == every - 1 ? next : current;
}

int groupAboveWon(const Climb& climb, int percent) {
    int above = 0;
    for (int rank = 0; rank < kClimbGroups; ++rank) {
        if (climb.reaches(kEasiestFirst[static_cast<std::size_t>(rank)], percent)) {
            // One rank above the hardest rank reached, capped at the hardest: ranks 0 and 1
            // reached give rank 2, while rank 4 reached keeps rank 4, which is group 3.
            above = std::min(rank + 1, kClimbGroups - 1);
        }
    }
    return kEasiestFirst[static_cast<std::size_t>(above)];
}

double meanSpellDice(int level) {
    // `level` must index SPELL_DICE.
    const SpellDice dice = SPELL_DICE[static_cast<std::size_t>(level)];
    return dice.count * (dice.faces + 1) / 2.0;
}

double meanFireDamage(const Character& caster, const Character& target, int level) {
    const double rolled = caster.spellPower() + meanSpellDice(level);
    // Magic defence is capped at 200, where the damage falls to zero.
    return rolled * (1 - std::clamp(target.magicDefense(), 0, 200) / 200.0);
}

bool drinkWhenLow(Battle& battle) {
    const Character& hero = battle.hero();
    // Below a third: with a maximum of 30, hp 9 drinks (27 < 30) but hp 10 does not.
    if (hero.hp * 3 >= hero.effectiveMaxHp()) {
        return false;
    }
    const int slot = bestMedicine(hero, heals, &Item::dice);
    // The result is false also when the use does not take the turn, so the caller still fights.
    return slot >= 0 && battle.useItem(slot) == CommandResult::TurnUsed;
}

}  // namespace korvo::sim
