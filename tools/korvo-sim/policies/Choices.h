#pragma once

#include <array>
#include <initializer_list>

#include "Climb.h"
#include "battle/Battle.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

// The judgements every policy shares: what an item is good for, how strong the hero is, which
// group to fight, and what to drink in battle.
namespace korvo::sim {

bool isEquipment(const Item& item);
// Medicine that restores HP, or MP; and medicine that cures blindness.
bool heals(const Item& item);
bool restoresMp(const Item& item);
bool curesBlindness(const Item& item);

int countCarried(const Character& hero, bool (*kind)(const Item&));
// The inventory slot of the medicine of `kind` that restores the most, or -1.
int bestMedicine(const Character& hero, bool (*kind)(const Item&), int Item::*amount);

// How strong the hero is in a fight, as a policy judges equipment: the mean blow times the
// accuracy, defence, magic defence and speed, weighted.
double fightingScore(const Character& hero);
// How much putting on `item` (as if it lay in the inventory) would raise the score.
double scoreGainOf(const Character& hero, const Item& item, const ItemDatabase& items);
// A statistic a player trains, and how many of its steps must cost less than the step chosen so
// far for it to be chosen instead.
struct StepWeight {
    Statistic statistic;
    int weight = 1;
};
// The training step to take next: the first of `choices`, unless a later one's price times its
// weight is below the price of the one chosen so far.
Statistic cheapestStep(const Character& hero, std::initializer_list<StepWeight> choices);
// The training a policy that spends on HP and Pow first, then Spd, takes next.
Statistic nextFighterStep(const Character& hero);

// The Korvo group: the hardest whose latest fights were won at least `movePercent` % of the
// time, with the next harder one tried now and then once the current one is won `tryPercent` %
// of the time. The groups climb from the easiest: Ruffians, Fighters, Beasts, the Robots and on
// (every entry), Warriors (the strongest entries).
int climbingGroup(const Climb& climb, int battle, int movePercent, int tryPercent);
// The group next harder than the hardest whose latest fights were won at least `percent` % of
// the time, in the same order: the easiest while none is, the hardest once it is.
int groupAboveWon(const Climb& climb, int percent);

// The mean of the dice a spell of `level` rolls.
double meanSpellDice(int level);
// The mean damage a fire spell of `level` from `caster` does to `target`, before elements.
double meanFireDamage(const Character& caster, const Character& target, int level);

// Drinks the strongest healing item when hp is below a third; false when there is none.
bool drinkWhenLow(Battle& battle);

}  // namespace korvo::sim
