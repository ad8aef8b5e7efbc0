/*
 * Implements the Character methods that read and change its learned tables, bit words, effective
 * statistics and balances. Two helpers shape the effective values. forEachWornItem visits the
 * items whose bit words count, and withItemBonuses adds the statBonus of equipped items flagged
 * for a statistic. Maximum HP, maximum MP and Pow depend on effectiveEnchantments, so a worn item
 * with HpUp raises the cap that addHp applies.
 */
#include "Character.h"

namespace korvo {

namespace {

// The items whose enchantments, immunities and elements the character wears.
template <typename Visit>
void forEachWornItem(const Character& character, Visit visit) {
    // Visits the left hand only when it holds an item of the Armor category; the right hand is
    // never visited.
    const Item& leftHand = character.equipment[Slot::LeftHand];
    if (leftHand.category == Category::Armor) {
        visit(leftHand);
    }
    visit(character.equipment[Slot::Armor]);
    visit(character.equipment[Slot::FirstAccessory]);
    visit(character.equipment[Slot::SecondAccessory]);
}

// The base value plus the statBonus of every equipped item flagged for that statistic.
int withItemBonuses(const Character& character, int base, std::uint8_t Item::*flag) {
    int total = base;
    // Unlike the worn items, all five slots count here, the right hand too. An item flagged for
    // two statistics adds its statBonus to each of them.
    for (const Item& item : character.equipment) {
        if (item.*flag != 0) {
            total += item.statBonus;
        }
    }
    return total;
}

bool spend(int& balance, int n) {
    // Example: a balance of 40 and a cost of 50 return false and leave the balance at 40.
    if (balance < n) {
        return false;
    }
    balance -= n;
    return true;
}

}  // namespace

bool Character::hasAbility(Ability ability) const {
    return abilities[static_cast<std::size_t>(abilityIndex(ability))] != 0;
}

// An index outside the table gives false instead of reading past it; learnMimicSkill ignores such
// an index the same way.
bool Character::hasMimicSkill(int index) const {
    return index >= 0 && index < kMimicSkillCount &&
           mimicSkills[static_cast<std::size_t>(index)] != 0;
}

void Character::learnMimicSkill(int index) {
    if (index >= 0 && index < kMimicSkillCount) {
        mimicSkills[static_cast<std::size_t>(index)] = 1;
    }
}

bool Character::hasSpell(int level, int column) const {
    // isSpell is checked before the table is indexed, so a level or column it refuses gives false.
    return isSpell(level, column) &&
           spells[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)] != 0;
}

EnchantmentSet Character::effectiveEnchantments(EnchantmentSet mask) const {
    EnchantmentSet effective = enchantments;
    forEachWornItem(*this, [&](const Item& item) { effective |= item.enchantments; });
    // The mask is applied after the character's own bits and the worn items' bits are merged, so
    // the result holds only the asked bits from both.
    return static_cast<EnchantmentSet>(effective & mask);
}

AilmentSet Character::wornImmunities(AilmentSet mask) const {
    AilmentSet resisted = 0;
    forEachWornItem(*this, [&](const Item& item) { resisted |= item.ailments; });
    return static_cast<AilmentSet>(resisted & mask);
}

ElementSet Character::wornElements() const {
    ElementSet defended = 0;
    forEachWornItem(*this, [&](const Item& item) { defended |= item.elements; });
    return defended;
}

int Character::effectiveMaxHp() const {
    return effectiveEnchantments(Enchantment::HpUp) != 0 ? maxHp * 2 : maxHp;
}

int Character::effectiveMaxMp() const {
    return effectiveEnchantments(Enchantment::MpUp) != 0 ? maxMp * 2 : maxMp;
}

int Character::effectivePow() const {
    const int total = withItemBonuses(*this, pow, &Item::bonusPow);
    // Item bonuses are added before Rage doubles the total. Example: pow 10 with a +2 Pow item
    // gives 12, and 24 under Rage.
    return effectiveEnchantments(Enchantment::Rage) != 0 ? total * 2 : total;
}

int Character::effectiveSpd() const {
    return withItemBonuses(*this, spd, &Item::bonusSpd);
}

int Character::effectiveMag() const {
    return withItemBonuses(*this, mag, &Item::bonusMag);
}

void Character::addHp(int n) {
    hp += n;
    // The cap is applied after adding. Example: maxHp 10 without HpUp, hp 8, addHp(5) leaves hp at
    // 10.
    if (hp > effectiveMaxHp()) {
        hp = effectiveMaxHp();
    }
}

void Character::addMp(int n) {
    mp += n;
    if (mp > effectiveMaxMp()) {
        mp = effectiveMaxMp();
    }
}

bool Character::spendPoints(int n) {
    return spend(points, n);
}

bool Character::spendMoney(int n) {
    return spend(money, n);
}

bool Character::spendMp(int n) {
    return spend(mp, n);
}

}  // namespace korvo
