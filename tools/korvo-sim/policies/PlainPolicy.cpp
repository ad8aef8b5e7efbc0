/*
 * The plain player's steps in town, in battle and over the spoils; the other policies change its
 * protected hooks.
 */
#include "PlainPolicy.h"

#include "Choices.h"
#include "TownHabits.h"
#include "battle/Visit.h"

namespace korvo::sim {

const PolicyEntry kPlainPolicy{
    "plain",
    "the README's first steps, then: heals to full before each fight, sells the spoils unless "
    "they beat what is worn, buys the best equipment affordable and carries two healing items, "
    "trains HP and Pow first, then Spd, fights the hardest group won 60 % of its latest 20 "
    "fights (trying the next one now and then; from the easiest: Ruffians, Fighters, Beasts, "
    "the Robots and on, Warriors), attacks, and drinks a healing item below a third of HP",
    makePolicy<PlainPolicy>};

void PlainPolicy::prepare(Town& town) {
    // Upgrades go on before selling, because sellSurplus sells every inventory item it does not
    // keep, unworn equipment included.
    putOnUpgrades(town);
    sellSurplus(town, keepsMpMedicine(), keepsBlindnessCure());
    cureLastingAilments(town);
    heal(town);
    restoreMp(town);
    // Buying comes after curing and healing, so those are paid for first.
    buyUpgrades(town);
    carryHealing(town);
    if (keepsBlindnessCure()) {
        carryBlindnessCure(town);
    }
    spendPoints(town);
}

void PlainPolicy::heal(Town& town) {
    healFully(town);
}

int PlainPolicy::chooseGroup(const Climb& climb, int battle) const {
    return climbingGroup(climb, battle, climbPercent(), tryPercent());
}

void PlainPolicy::act(Battle& battle) {
    // A healing draught that takes the turn replaces the fight command.
    if (!drinkWhenLow(battle)) {
        fight(battle);
    }
}

// The spoils that raise the fighting score the most, else the dearest, to sell.
int PlainPolicy::chooseSpoils(const Character& hero, const Character& opponent,
                              const ItemDatabase& items) const {
    int best = -1;
    double bestGain = 0;
    int bestPrice = 0;
    for (int slot = 0; slot < kSpoilsSlots; ++slot) {
        if (!canTakeSpoils(opponent, slot)) {
            continue;
        }
        const Item& item = spoilsItem(opponent, slot);
        const double gain = isEquipment(item) ? scoreGainOf(hero, item, items) : 0;
        // A positive gain always beats price. The dearest counts only while no slot gains, and a
        // price of 0 never qualifies, so -1 can come back.
        if (gain > bestGain || (bestGain == 0 && gain == 0 && item.price() > bestPrice)) {
            best = slot;
            bestGain = gain;
            bestPrice = item.price();
        }
    }
    return best;
}

void PlainPolicy::spendPoints(Town& town) {
    // The result of learn is ignored, and training follows either way.
    if (town.hero().pow >= 4) {
        town.learn(Ability::UseShield);
    }
    trainAsFighter(town);
}

}  // namespace korvo::sim
