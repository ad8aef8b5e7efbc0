// The combat values. They are never stored: each is worked out from the effective statistics,
// the equipped items and the effective enchantments whenever it is needed.
#include "Character.h"

namespace korvo {

namespace {

// The left hand counts toward Defense and the like only when it holds a shield.
bool leftHandCounts(const Character& character) {
    return character.equipment[Slot::LeftHand].category == Category::Armor;
}

const Item& rightHand(const Character& c) {
    return c.equipment[Slot::RightHand];
}
const Item& leftHand(const Character& c) {
    return c.equipment[Slot::LeftHand];
}

// Sums `part` over the armor, both accessories and, when it counts, the left hand.
template <typename Part>
int sumOverDefensiveSlots(const Character& character, Part part) {
    // The left hand is added only when it holds a shield; the armor slot and both accessory slots
    // always count.
    int total = leftHandCounts(character) ? part(leftHand(character)) : 0;
    for (int slot : {Slot::Armor, Slot::FirstAccessory, Slot::SecondAccessory}) {
        total += part(character.equipment[static_cast<std::size_t>(slot)]);
    }
    return total;
}

int baseDamage(const Character& character) {
    // Example: effective Pow 12 gives 12 / 5 + 1 = 3. With neither a weapon nor a launcher in the
    // right hand, this is the whole damage.
    return character.effectivePow() / 5 + 1;
}

}  // namespace

int Character::damageMin() const {
    const Item& right = rightHand(*this);
    const Item& left = leftHand(*this);
    if (right.isWeapon()) {
        // A weapon adds its dice once, as if every die rolled 1, plus its plus.
        return baseDamage(*this) + right.dice + right.plus;
    }
    if (right.isRange()) {
        // A launcher in the right hand adds its dice and plus, then the left hand adds its own
        // dice and plus, whatever the left hand holds.
        return baseDamage(*this) + right.dice + right.plus + left.dice + left.plus;
    }
    return baseDamage(*this);
}

int Character::damageMax() const {
    const Item& right = rightHand(*this);
    const Item& left = leftHand(*this);
    if (right.isWeapon()) {
        // Example: base 3 with a weapon of dice 2, sides 6 and plus 1 gives 3 + 12 + 1 = 16,
        // against 3 + 2 + 1 = 6 for damageMin.
        return baseDamage(*this) + right.dice * right.sides + right.plus;
    }
    if (right.isRange()) {
        // Only the left hand's dice are multiplied by its sides; the launcher's dice count once in
        // both bounds.
        return baseDamage(*this) + right.dice + right.plus + left.dice * left.sides + left.plus;
    }
    return baseDamage(*this);
}

int Character::defense() const {
    return sumOverDefensiveSlots(*this, [](const Item& item) { return item.dice + item.plus; });
}

int Character::magicDefense() const {
    return sumOverDefensiveSlots(*this, [](const Item& item) { return item.sides + item.plus; });
}

int Character::accuracy() const {
    const Item& right = rightHand(*this);
    // Without a weapon in the right hand, the left hand's plus is added as well.
    const int weaponPlus = right.isWeapon() ? right.plus : right.plus + leftHand(*this).plus;
    // Example: plus 0 with effective Spd 6 and Pow 9 gives 0 + 3 + 3 + 45 = 51. Concentrate makes
    // it 76, Rage then 60, and Blind then 30. The steps run in this order and each one truncates,
    // so swapping them can change the result.
    int a = weaponPlus + effectiveSpd() / 2 + effectivePow() / 3 + 45;
    if (effectiveEnchantments(Enchantment::Concentrate) != 0) {
        a = a * 3 / 2;
    }
    if (effectiveEnchantments(Enchantment::Rage) != 0) {
        a = a * 4 / 5;
    }
    if (hasAilment(Ailment::Blind)) {
        a = a / 2;
    }
    return a;
}

int Character::evasion() const {
    return effectiveSpd() +
           sumOverDefensiveSlots(*this, [](const Item& item) { return item.plus; }) + 1;
}

int Character::spellPower() const {
    const int power = effectiveMag() * 2 + effectivePow() / 10 + effectiveMaxMp() / 10;
    return effectiveEnchantments(Enchantment::Concentrate) != 0 ? power * 2 : power;
}

int Character::spellFail() const {
    const int m = effectiveMag();
    // Example: effective Mag 10 gives 5 + 3 + 2 + 1 = 11, so the failure chance is 25 - 11 = 14%.
    // From a sum of 22 the chance is 3%, so it moves from 4 at 21 to 3 with no jump.
    int s = m / 2 + m / 3 + m / 5 + m / 7;
    if (effectiveEnchantments(Enchantment::Concentrate) != 0) {
        s = s * 3 / 2;
    }
    return s >= 22 ? 3 : 25 - s;
}

int Character::spellDodge() const {
    // Each item's sides are halved on their own before summing, so two items with 3 sides add 2,
    // not 3.
    return effectiveSpd() / 3 + effectiveMag() +
           sumOverDefensiveSlots(*this, [](const Item& item) { return item.sides / 2; }) + 3;
}

int Character::skillPower() const {
    return effectivePow() + effectiveSpd() + effectiveMag();
}

int Character::reputation() const {
    // Money counts one per 100 and points one per 20. Example: 250 money and 45 points add 2 + 2.
    return effectiveSpd() + effectiveMag() + effectivePow() + money / 100 + points / 20;
}

}  // namespace korvo
