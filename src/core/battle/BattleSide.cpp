// A battle side's life and its weapon attacks.
#include "BattleSide.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Random.h"
#include "Visit.h"
#include "model/ItemDatabase.h"

namespace korvo {

BattleSide::BattleSide(Character& character, const ItemDatabase& items, Random& random)
    : character_(character), items_(items), random_(random) {
    character_.enchantments = 0;
}

void BattleSide::release() {
    character_.cureAilments(kBattleOnlyAilments);
    character_.enchantments = 0;
}

bool BattleSide::isDefeated() const {
    return hasFallen(character_);
}

void BattleSide::takeDamage(int n) {
    character_.hp -= n;
    if (character_.hp < 0) {
        character_.hp = 0;
    }
}

int BattleSide::rollDice(int count, int sides) {
    // Mended: a die without sides is not rolled, so no remainder by 0 is taken (Random::below).
    if (sides < 1) {
        return 0;
    }
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += random_.below(sides);
    }
    return sum;
}

DamageRange attackDamage(const Character& character) {
    const Item& right = character.equipment[Slot::RightHand];
    const Item& left = character.equipment[Slot::LeftHand];
    // A shot rolls the launcher's dice from 1, a blow adds the right hand's dice once and rolls
    // them from 0: either way the power, the dice, and up to sides - 1 more for each die.
    const Item& rolled = right.isRange() && left.isRange() ? left : right;
    const std::int64_t least = std::int64_t{character.effectivePow()} + rolled.dice;
    const std::int64_t faces =
        rolled.sides >= 1 && rolled.dice > 0 ? std::int64_t{rolled.dice} * (rolled.sides - 1) : 0;
    const auto clamp = [](std::int64_t n) {
        return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX));
    };
    return {clamp(least), clamp(least + faces)};
}

AttackResult BattleSide::prepareAttack() {
    AttackResult result;
    const Item& right = character_.equipment[Slot::RightHand];
    const Item& left = character_.equipment[Slot::LeftHand];
    if (right.isRange() && left.isRange()) {
        // A shot: the launcher's dice, each counting 1 to sides, and both items' elements and
        // ailments. The piece is used up before the hit roll, so a miss costs it too.
        result.damage = character_.effectivePow();
        result.damage += rollDice(left.dice, left.sides);
        result.damage += left.dice;
        result.elements = static_cast<ElementSet>(right.elements | left.elements);
        result.effects = static_cast<AilmentSet>(right.ailments | left.ailments);
        useAmmunition();
    } else {
        // A blow with whatever the right hand holds; an empty hand has no dice.
        result.damage = character_.effectivePow() + right.dice;
        result.elements = right.elements;
        result.effects = right.ailments;
        result.damage += rollDice(right.dice, right.sides);
    }
    if (!(character_.accuracy() > random_.below(100))) {
        result.reset();
        result.missed = true;
    }
    return result;
}

void BattleSide::useAmmunition() {
    Item& right = character_.equipment[Slot::RightHand];
    if (right.isRange()) {
        right.consumeOne(items_.emptyItem());
        markChangedItems(equipmentBit(Slot::RightHand));
    }
}

}  // namespace korvo
