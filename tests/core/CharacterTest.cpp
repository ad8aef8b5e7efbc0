/*
 * Checks the Character model: starting values, the three spend functions, HP and MP capped by
 * effective maxima, which equipment counts as worn, how own and worn enchantments combine, ailment
 * masks, stat bonuses from items and value copying. Effective values are computed from the raw
 * fields plus equipment and enchantments, while the raw fields such as maxHp and enchantments are
 * left unchanged.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "TestItems.h"
#include "model/Character.h"

namespace korvo {
namespace {

using test::accessory;
using test::armor;
using test::shield;
using test::weapon;

TEST(Character, NewHeroHasTheStartingValues) {
    const Character hero;
    EXPECT_EQ(hero.hp, 5);
    EXPECT_EQ(hero.effectiveMaxHp(), 5);
    EXPECT_EQ(hero.mp, 0);
    EXPECT_EQ(hero.effectiveMaxMp(), 0);
    EXPECT_EQ(hero.effectivePow(), 0);
    EXPECT_EQ(hero.effectiveSpd(), 2);
    EXPECT_EQ(hero.effectiveMag(), 0);
    EXPECT_EQ(hero.points, 40);
    EXPECT_EQ(hero.money, 50);
    EXPECT_EQ(hero.enchantments, 0);
    EXPECT_EQ(hero.ailments, 0);
    // The same count bounds both the abilities and the mimic skills checked here.
    for (int i = 0; i < kAbilityCount; ++i) {
        EXPECT_FALSE(hero.hasAbility(Ability(i))) << i;
        EXPECT_FALSE(hero.hasMimicSkill(i)) << i;
    }
    for (int level = 0; level < kSpellLevels; ++level) {
        for (int column = 0; column < kSpellColumns; ++column) {
            EXPECT_FALSE(hero.hasSpell(level, column));
        }
    }
    for (const Item& item : hero.equipment) {
        EXPECT_TRUE(item.isEmpty());
    }
    for (const Item& item : hero.inventory) {
        EXPECT_TRUE(item.isEmpty());
    }
    EXPECT_TRUE(hero.name.empty());
}

// Columns: balance, amount asked, whether it is paid, balance afterwards.
struct SpendCase {
    int balance;
    int amount;
    bool paid;
    int after;
};

class Spending : public ::testing::TestWithParam<SpendCase> {};

// Points, money and MP share one balance and one rule: an amount is paid and subtracted only when
// the balance is at least the amount.
TEST_P(Spending, PaysOnlyWhatTheBalanceCovers) {
    const SpendCase c = GetParam();
    Character hero;
    hero.points = c.balance;
    hero.money = c.balance;
    hero.mp = c.balance;
    EXPECT_EQ(hero.spendPoints(c.amount), c.paid);
    EXPECT_EQ(hero.spendMoney(c.amount), c.paid);
    EXPECT_EQ(hero.spendMp(c.amount), c.paid);
    EXPECT_EQ(hero.points, c.after);
    EXPECT_EQ(hero.money, c.after);
    EXPECT_EQ(hero.mp, c.after);
}

// Balance 0 against -5 pays and raises the balance to 5, and balance -3 cannot pay even 0.
INSTANTIATE_TEST_SUITE_P(Character, Spending,
                         ::testing::Values(SpendCase{40, 40, true, 0},  // exactly enough
                                           SpendCase{40, 41, false, 40}, SpendCase{40, 0, true, 40},
                                           SpendCase{0, -5, true, 5},  // signed comparison
                                           SpendCase{-3, 0, false, -3}));

// HpUp on the armour doubles the cap from 20 to 40 without touching maxHp; once the armour is
// gone, even addHp(0) clamps the 40 back down to 20.
TEST(Character, AddHpCapsAtTheMaximumWithHpUp) {
    Character hero;
    hero.maxHp = 20;
    hero.hp = 20;
    Item blessedMail = armor("Blessed Mail");
    blessedMail.enchantments = Enchantment::HpUp;
    hero.equipment[Slot::Armor] = blessedMail;

    hero.addHp(1000);
    EXPECT_EQ(hero.hp, 40);
    EXPECT_EQ(hero.maxHp, 20);

    hero.equipment[Slot::Armor] = Item{};
    hero.addHp(0);
    EXPECT_EQ(hero.hp, 20);
}

// A new hero's 5 HP minus 9 leaves -4, with nothing stopping at 0.
TEST(Character, AddHpHasNoLowerBound) {
    Character hero;
    hero.addHp(-9);
    EXPECT_EQ(hero.hp, -4);
}

// The cap follows effectiveMaxMp, and an own MpUp doubles 7 to 14 just as a worn one would.
TEST(Character, AddMpCapsAtTheMaximumWithMpUp) {
    Character hero;
    hero.maxMp = 7;
    hero.addMp(100);
    EXPECT_EQ(hero.mp, 7);
    hero.addEnchantments(Enchantment::MpUp);
    hero.addMp(100);
    EXPECT_EQ(hero.mp, 14);
}

// Which equipment slot an item with every bit set is in, and whether the character wears it.
struct WornCase {
    const char* what;
    int slot;
    Item item;
    bool worn;
};

class WornItems : public ::testing::TestWithParam<WornCase> {};

// Only a left-hand shield, the armour and the two accessories count as worn; a shield in the right
// hand and any weapon or launcher add no enchantment, immunity or element.
TEST_P(WornItems, OnlyArmorAccessoriesAndShieldsCount) {
    WornCase c = GetParam();
    c.item.enchantments = Enchantment::Regen;
    c.item.ailments = Ailment::Poison;
    c.item.elements = Element::Fire;
    Character hero;
    hero.equipment[static_cast<std::size_t>(c.slot)] = c.item;

    EXPECT_EQ(hero.effectiveEnchantments(Enchantment::Regen) != 0, c.worn);
    EXPECT_EQ(hero.wornImmunities(Ailment::All), c.worn ? Ailment::Poison : 0);
    EXPECT_EQ(hero.hasWornElement(Element::Fire), c.worn);
    // Ice is never set on the item, so it must not be reported whatever the slot.
    EXPECT_FALSE(hero.hasWornElement(Element::Ice));
}

INSTANTIATE_TEST_SUITE_P(
    Character, WornItems,
    ::testing::Values(WornCase{"RightHandWeapon", Slot::RightHand, weapon("Sword"), false},
                      WornCase{"RightHandShield", Slot::RightHand, shield(), false},
                      WornCase{"LeftHandWeapon", Slot::LeftHand, weapon("Dagger"), false},
                      WornCase{"LeftHandLauncher", Slot::LeftHand, test::launcher(1), false},
                      WornCase{"LeftHandShield", Slot::LeftHand, shield(), true},
                      WornCase{"Armor", Slot::Armor, armor("Mail"), true},
                      WornCase{"FirstAccessory", Slot::FirstAccessory, accessory("Ring"), true},
                      WornCase{"SecondAccessory", Slot::SecondAccessory, accessory("Ring"), true}),
    test::CaseName{});

// effectiveEnchantments merges the hero's own bits with the worn ring's, while the enchantments
// field keeps only the own bits left after Armor is cleared.
TEST(Character, OwnEnchantmentsCountWithTheWornOnes) {
    Character hero;
    hero.addEnchantments(Enchantment::Haste | Enchantment::Armor);
    hero.clearEnchantments(Enchantment::Armor);
    Item ring = accessory("Ring");
    ring.enchantments = Enchantment::Invisible;
    hero.equipment[Slot::FirstAccessory] = ring;

    EXPECT_EQ(hero.effectiveEnchantments(Enchantment::All),
              Enchantment::Haste | Enchantment::Invisible);
    EXPECT_EQ(hero.enchantments, Enchantment::Haste);
}

// Sleep is in the mask but not on the hero, so clearing it changes nothing.
TEST(Character, CureAilmentsClearsOnlyTheMask) {
    Character hero;
    hero.ailments = Ailment::Poison | Ailment::Blind | Ailment::Undead;
    hero.cureAilments(Ailment::Poison | Ailment::Sleep);
    EXPECT_EQ(hero.ailments, Ailment::Blind | Ailment::Undead);
    EXPECT_TRUE(hero.hasAilment(Ailment::Blind));
    EXPECT_FALSE(hero.hasAilment(Ailment::Poison));
}

// statBonus is added to each stat whose bonus flag is set, in any slot: Pow 2 + 3 = 5, Spd 2 - 4 =
// -2 and Mag 1 - 4 + 2 = -1.
TEST(Character, ItemBonusesCountInEveryEquipmentSlot) {
    Character hero;
    hero.pow = 2;
    hero.spd = 2;
    hero.mag = 1;
    Item sword = weapon("Power Sword");
    sword.statBonus = 3;
    sword.bonusPow = 1;
    Item boots = accessory("Boots");
    boots.statBonus = -4;
    boots.bonusSpd = 1;
    boots.bonusMag = 1;
    Item bow = test::launcher(1);
    bow.statBonus = 2;
    bow.bonusMag = 1;
    hero.equipment[Slot::RightHand] = sword;
    hero.equipment[Slot::LeftHand] = bow;  // a hand item still gives its bonus
    hero.equipment[Slot::SecondAccessory] = boots;

    EXPECT_EQ(hero.effectivePow(), 5);
    EXPECT_EQ(hero.effectiveSpd(), -2);
    EXPECT_EQ(hero.effectiveMag(), -1);

    hero.addEnchantments(Enchantment::Rage);
    // Rage doubles the whole of Pow, so (2 + 3) × 2 = 10.
    EXPECT_EQ(hero.effectivePow(), 10);  // the bonus is doubled too
}

// Indices 16 and -1 fall outside the table, so learning 16 leaves no bit set and both read as
// unlearned.
TEST(Character, MimicSkillsAreLearnedByIndex) {
    Character hero;
    hero.learnMimicSkill(15);
    EXPECT_TRUE(hero.hasMimicSkill(15));
    EXPECT_FALSE(hero.hasMimicSkill(14));
    hero.learnMimicSkill(16);  // outside the table: ignored
    EXPECT_FALSE(hero.hasMimicSkill(16));
    EXPECT_FALSE(hero.hasMimicSkill(-1));
}

// Name and inventory are values, so changing the copy leaves the original's strings as they were.
TEST(Character, CopiesAreIndependent) {
    Character hero;
    hero.name = "Ann";
    hero.inventory[0] = weapon("Sword");
    Character copy = hero;
    copy.inventory[0].name = "Blunt Sword";
    copy.name = "Bob";
    EXPECT_EQ(hero.inventory[0].name, "Sword");
    EXPECT_EQ(hero.name, "Ann");
}

}  // namespace
}  // namespace korvo
