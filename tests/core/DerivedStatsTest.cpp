/*
 * Compares each derived combat value of a Character at once. combatValues reads all eleven
 * accessors into a struct with memberwise equality, and operator<< prints that struct so a failed
 * comparison shows every value. The single-value tests trace how Pow, Spd, Mag, equipment,
 * ailments and enchantments feed each formula.
 */
#include <gtest/gtest.h>

#include "TestItems.h"
#include "model/Character.h"

namespace korvo {
namespace {

// Every combat value of one character, so a case states them all at once.
struct CombatValues {
    int damageMin, damageMax, defense, magicDefense, accuracy, evasion, spellPower, spellFail,
        spellDodge, skillPower, reputation;
    // The defaulted comparison checks the members in declaration order, so combatValues must list
    // the accessors in that same order.
    bool operator==(const CombatValues&) const = default;
};

CombatValues combatValues(const Character& c) {
    return {c.damageMin(),  c.damageMax(),  c.defense(),    c.magicDefense(),
            c.accuracy(),   c.evasion(),    c.spellPower(), c.spellFail(),
            c.spellDodge(), c.skillPower(), c.reputation()};
}

// Google Test uses this operator to print both sides when an EXPECT_EQ on CombatValues fails.
std::ostream& operator<<(std::ostream& out, const CombatValues& v) {
    return out << "Damage " << v.damageMin << "-" << v.damageMax << ", Defense " << v.defense
               << ", M Defense " << v.magicDefense << ", Accuracy " << v.accuracy << ", Evasion "
               << v.evasion << ", Spell Power " << v.spellPower << ", Spell Fail " << v.spellFail
               << ", Spell Dodge " << v.spellDodge << ", Skill power " << v.skillPower
               << ", Reputation " << v.reputation;
}

TEST(DerivedStats, NewHero) {
    EXPECT_EQ(combatValues(Character{}), (CombatValues{1, 1, 0, 0, 46, 3, 0, 25, 3, 2, 4}));
}

// The base damage is Pow / 5 + 1 = 3; with 2 dice of 6 sides and plus 1, the minimum is 3 + 2 + 1
// = 6 and the maximum is 3 + 12 + 1 = 16.
TEST(DerivedStats, WeaponDamageAddsDiceAndPlusToTheBase) {
    Character hero;
    hero.pow = 10;
    hero.equipment[Slot::RightHand] = test::weapon("Sword", 0, 2, 6, 1);
    EXPECT_EQ(hero.damageMin(), 6);
    EXPECT_EQ(hero.damageMax(), 16);
}

// With ammunition in the right hand and a launcher in the left, both items' values and pluses add
// to the base of 1; the launcher's 2 dice of 4 sides give 2 at the minimum and 8 at the maximum.
TEST(DerivedStats, ShotDamageAddsAmmunitionAndLauncher) {
    Character hero;
    hero.equipment[Slot::RightHand] = test::ammunition(7, 12, 2, 3);
    hero.equipment[Slot::RightHand].plus = 1;
    hero.equipment[Slot::LeftHand] = test::launcher(1, 2, 4);
    hero.equipment[Slot::LeftHand].plus = 2;
    EXPECT_EQ(hero.damageMin(), 1 + 3 + 1 + 2 + 2);
    EXPECT_EQ(hero.damageMax(), 1 + 3 + 1 + 8 + 2);
}

// Columns: the ailment Blind, the enchantments Concentrate and Rage, the accuracy of a new hero.
struct AccuracyCase {
    bool blind;
    EnchantmentSet enchantments;
    int accuracy;
};

class Accuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, AppliesTheFactorsInOrder) {
    Character hero;
    if (GetParam().blind) {
        hero.ailments = Ailment::Blind;
    }
    hero.enchantments = GetParam().enchantments;
    EXPECT_EQ(hero.accuracy(), GetParam().accuracy);
}

// Concentrate (× 3 / 2) applies before Rage (× 4 / 5): 69 × 4 / 5 truncates to 55, whereas the
// other order would give 54; Rage alone turns 46 into 36.
INSTANTIATE_TEST_SUITE_P(
    DerivedStats, Accuracy,
    ::testing::Values(AccuracyCase{false, 0, 46}, AccuracyCase{true, 0, 23},
                      AccuracyCase{true, Enchantment::Concentrate, 34},  // 69, then halved
                      AccuracyCase{false, Enchantment::Concentrate, 69},
                      AccuracyCase{false, Enchantment::Rage, 36},  // 46 * 4 / 5
                      AccuracyCase{false, Enchantment::Concentrate | Enchantment::Rage, 55}));

// Columns: Mag, with Concentrate, the spell fail chance.
struct SpellFailCase {
    int mag;
    bool concentrate;
    int spellFail;
};

class SpellFail : public ::testing::TestWithParam<SpellFailCase> {};

TEST_P(SpellFail, NeverFallsBelowThree) {
    Character hero;
    hero.mag = GetParam().mag;
    if (GetParam().concentrate) {
        hero.enchantments = Enchantment::Concentrate;
    }
    EXPECT_EQ(hero.spellFail(), GetParam().spellFail);
}

// Mag 20 and 21 both hit the floor of 3, and a negative Mag of -7 raises the chance to 32.
INSTANTIATE_TEST_SUITE_P(DerivedStats, SpellFail,
                         ::testing::Values(SpellFailCase{0, false, 25},
                                           SpellFailCase{19, false, 5},  // s = 20
                                           SpellFailCase{20, false, 3},  // s = 22
                                           SpellFailCase{21, false, 3},  // s = 24
                                           SpellFailCase{10, true, 9},   // 11 * 3 / 2 = 16
                                           SpellFailCase{-7, false, 32}));

// The left hand adds defense, magic defense, evasion and spell dodge only when it holds a shield;
// the dagger adds none of these, but its plus 1 still reaches accuracy while the right hand is
// empty.
TEST(DerivedStats, AShieldCountsWhereASecondWeaponDoesNot) {
    Character withShield;
    Item buckler = test::shield("Buckler", 2, 5);
    buckler.plus = 1;
    withShield.equipment[Slot::LeftHand] = buckler;
    // Defense 2 + 1, M Defense 5 + 1, Evasion 2 + 1 + 1, Spell Dodge 0 + 0 + 5 / 2 + 3;
    // the shield's plus adds to accuracy as well, because the right hand holds no weapon.
    EXPECT_EQ(combatValues(withShield), (CombatValues{1, 1, 3, 6, 47, 4, 0, 25, 5, 2, 4}));

    Character withTwoWeapons;
    withTwoWeapons.equipment[Slot::LeftHand] = test::weapon("Dagger", 0, 1, 4, 1);
    EXPECT_EQ(combatValues(withTwoWeapons), (CombatValues{1, 1, 0, 0, 47, 3, 0, 25, 3, 2, 4}));

    withTwoWeapons.equipment[Slot::RightHand] = test::weapon("Sword", 0, 1, 6, 2);
    // Once the right hand holds the sword, only its plus 2 counts: 46 + 2 = 48.
    EXPECT_EQ(withTwoWeapons.accuracy(), 48);  // only the right-hand weapon's plus now
}

// Armour and an accessory count even with both hands empty; the mail's plus 2 adds to defense,
// magic defense and evasion alike.
TEST(DerivedStats, ArmorAndAccessoriesCountEvenBesideAnEmptyHand) {
    Character hero;
    Item mail = test::armor("Mail", 4, 3);
    mail.plus = 2;
    hero.equipment[Slot::Armor] = mail;
    hero.equipment[Slot::SecondAccessory] = test::accessory("Ring", 1, 3);
    EXPECT_EQ(hero.defense(), 4 + 2 + 1);
    EXPECT_EQ(hero.magicDefense(), 3 + 2 + 3);
    EXPECT_EQ(hero.evasion(), 2 + 2 + 1);
    EXPECT_EQ(hero.spellDodge(), 0 + 0 + 1 + 1 + 3);  // each half taken separately
}

// Mag 7 gives 14, Pow 25 gives 2 and maxMp 30 gives 3; MpUp doubles the MP share to 6, and
// Concentrate then doubles the sum.
TEST(DerivedStats, SpellPowerUsesMagPowAndMaximumMp) {
    Character hero;
    hero.mag = 7;
    hero.pow = 25;
    hero.maxMp = 30;
    EXPECT_EQ(hero.spellPower(), 14 + 2 + 3);
    hero.addEnchantments(Enchantment::MpUp | Enchantment::Concentrate);
    EXPECT_EQ(hero.spellPower(), (14 + 2 + 6) * 2);
}

// C++ integer division truncates toward zero, so -7 / 5 + 1 = 0; skill power is -7 + -5 + 0 = -12.
TEST(DerivedStats, NegativeStatisticsRoundTowardZero) {
    Character hero;
    hero.pow = -7;
    hero.spd = -5;
    EXPECT_EQ(hero.damageMin(), 0);  // -7 / 5 + 1
    EXPECT_EQ(hero.damageMax(), 0);
    EXPECT_EQ(hero.accuracy(), -2 - 2 + 45);
    EXPECT_EQ(hero.spellDodge(), -1 + 0 + 3);
    EXPECT_EQ(hero.skillPower(), -12);
}

// Money and points both feed reputation alongside the stats, which gives 4 for a new hero.
TEST(DerivedStats, ReputationCountsMoneyAndPoints) {
    Character hero;
    hero.money = 250;
    hero.points = 59;
    hero.pow = 3;
    EXPECT_EQ(hero.reputation(), 2 + 0 + 3 + 2 + 2);
}

}  // namespace
}  // namespace korvo
