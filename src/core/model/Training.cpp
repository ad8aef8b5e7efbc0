// Spending points: abilities bought once from a table, statistics trained one step at a time.
#include "Character.h"

namespace korvo {

int trainingPrice(Statistic statistic, int x) {
    switch (statistic) {
        case Statistic::Hp:
            return ((x - 4) * (x - 5)) / 2;
        case Statistic::Mp:
            return ((x + 2) * (x + 2)) / 2;
        case Statistic::Pow:
        case Statistic::Mag:
            return (x + 1) * (x + 1);
        case Statistic::Spd:
            return (x - 1) * (x - 1);
    }
    return 0;
}

bool Character::learnAbility(Ability ability) {
    if (hasAbility(ability)) {
        return true;  // Mended: learning again would charge for nothing
    }
    const int cost = ABILITY_COST[static_cast<std::size_t>(abilityIndex(ability))];
    if (spendPoints(cost)) {
        abilities[static_cast<std::size_t>(abilityIndex(ability))] = 1;
    }
    return hasAbility(ability);
}

int Character::baseStatistic(Statistic statistic) const {
    switch (statistic) {
        case Statistic::Hp:
            return maxHp;
        case Statistic::Mp:
            return maxMp;
        case Statistic::Pow:
            return pow;
        case Statistic::Mag:
            return mag;
        case Statistic::Spd:
            return spd;
    }
    return 0;
}

int Character::effectiveStatistic(Statistic statistic) const {
    switch (statistic) {
        case Statistic::Hp:
            return effectiveMaxHp();
        case Statistic::Mp:
            return effectiveMaxMp();
        case Statistic::Pow:
            return effectivePow();
        case Statistic::Mag:
            return effectiveMag();
        case Statistic::Spd:
            return effectiveSpd();
    }
    return 0;
}

// Kept on purpose: the player is quoted the price from the value the panel shows, while the
// step itself is charged from the base value.
int Character::quotedTrainingPrice(Statistic statistic) const {
    return trainingPrice(statistic, effectiveStatistic(statistic));
}

bool Character::train(Statistic statistic) {
    if (!spendPoints(trainingPrice(statistic, baseStatistic(statistic)))) {
        return false;
    }
    switch (statistic) {
        case Statistic::Hp:
            ++maxHp;
            ++hp;
            break;
        case Statistic::Mp:
            ++maxMp;
            ++mp;
            break;
        case Statistic::Pow:
            ++pow;
            break;
        case Statistic::Mag:
            ++mag;
            break;
        case Statistic::Spd:
            ++spd;
            break;
    }
    return true;
}

}  // namespace korvo
