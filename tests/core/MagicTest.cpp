/*
 * Tests castHealingSpell, learnSpell, hasSpell and spellName against the SPELL_MP_COST and
 * SPELL_COST tables. ScriptedRandom supplies rolls in order and counts what is left. The healing
 * tests show MP is checked first, and a refusal draws no roll. After that, every die is rolled and
 * the level's ailments are cured, but HP rises only if the hero is not Undead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Random.h"
#include "model/Character.h"

namespace korvo {
namespace {

// Current MP starts at its maximum, so the MP after a cast reads as the maximum minus the cost.
Character healer(int hp, int maxHp, int mp) {
    Character hero;
    hero.maxHp = maxHp;
    hero.hp = hp;
    hero.maxMp = mp;
    hero.mp = mp;
    return hero;
}

// Columns: level, number of rolls and their remainder, MP cost, ailments cured, greatest amount.
struct HealingCase {
    int level;
    int rolls;
    int faces;
    int mpCost;
    AilmentSet cures;
    int greatestAmount;
};

class HealingSpells : public ::testing::TestWithParam<HealingCase> {};

// Each roll is faces × 1000 − 1, whose remainder by `faces` is faces − 1 (for example 3999 % 4 =
// 3). The heal is therefore rolls × (faces − 1): 5 × 3 = 15, 10 × 5 = 50, 20 × 7 = 140 and 50 × 3
// = 150. The maximum HP of 1000 keeps the heal from being capped.
TEST_P(HealingSpells, RollEveryDieThenCureThenHeal) {
    const HealingCase c = GetParam();
    Character hero = healer(1, 1000, 100);
    // Undead is left out because it stops the heal that this test measures.
    hero.ailments = Ailment::All & ~Ailment::Undead;
    // Every roll is a value just below a multiple of the faces, the greatest remainder.
    ScriptedRandom random(std::vector<int>(static_cast<std::size_t>(c.rolls), c.faces * 1000 - 1));

    ASSERT_TRUE(hero.castHealingSpell(c.level, random));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(hero.hp, 1 + c.greatestAmount);
    EXPECT_EQ(hero.mp, 100 - c.mpCost);
    EXPECT_EQ(hero.ailments, (Ailment::All & ~Ailment::Undead) & ~c.cures);
    EXPECT_EQ(SPELL_MP_COST[static_cast<std::size_t>(c.level)][kHealingColumn], c.mpCost);
}

INSTANTIATE_TEST_SUITE_P(
    Magic, HealingSpells,
    ::testing::Values(HealingCase{0, 5, 4, 2, Ailment::Poison | Ailment::Venom, 15},
                      HealingCase{1, 10, 6, 6, Ailment::Curse | Ailment::Slow, 50},
                      HealingCase{2, 20, 8, 20, Ailment::Bind | Ailment::Blind, 140},
                      HealingCase{3, 50, 4, 32, Ailment::Illness | Ailment::Toad, 150}));

// Level 0 takes five rolls, summed by remainder mod 4: 3 + 3 + 1 + 2 + 2 = 11, so HP goes 10 → 21.
// Its cost of 2 MP leaves 0.
TEST(Magic, HealingAddsEachRollsRemainderInOrder) {
    Character hero = healer(10, 30, 2);
    ScriptedRandom random({3, 7, 1, 2, 32766});  // 3 + 3 + 1 + 2 + 2
    ASSERT_TRUE(hero.castHealingSpell(0, random));
    EXPECT_EQ(hero.hp, 21);
    EXPECT_EQ(hero.mp, 0);
}

// With 1 MP against a cost of 2, the cast fails before any roll, and nothing in the hero changes.
TEST(Magic, TooLittleMpRollsNothingAndChangesNothing) {
    Character hero = healer(1, 30, 1);
    hero.ailments = Ailment::Poison;
    const Character before = hero;
    ScriptedRandom random;  // any roll would throw
    EXPECT_FALSE(hero.castHealingSpell(0, random));
    EXPECT_EQ(hero, before);
}

// Level 1 costs 6 MP. With HalfMp learned, 6 MP still fall to 0 outside battle.
TEST(Magic, HalfMpDoesNotLowerTheCostOutsideBattle) {
    Character hero = healer(1, 30, 6);
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::HalfMp))] = 1;
    ScriptedRandom random(std::vector<int>(10, 0));
    ASSERT_TRUE(hero.castHealingSpell(1, random));
    EXPECT_EQ(hero.mp, 0);
}

// Level 3 cures Illness and Toad but not Poison. All 50 rolls are still drawn, yet the Undead
// hero's HP stays at 3.
TEST(Magic, TheUndeadAreCuredButNotHealed) {
    Character hero = healer(3, 30, 32);
    hero.ailments = Ailment::Undead | Ailment::Illness | Ailment::Toad | Ailment::Poison;
    ScriptedRandom random(std::vector<int>(50, 3));
    ASSERT_TRUE(hero.castHealingSpell(3, random));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(hero.hp, 3);
    EXPECT_EQ(hero.mp, 0);
    EXPECT_EQ(hero.ailments, Ailment::Undead | Ailment::Poison);
}

// At full HP the heal is capped at 30, but the 2 MP are still spent and Venom is still cured.
TEST(Magic, HealingAtFullHpStillCostsAndCures) {
    Character hero = healer(30, 30, 10);
    hero.ailments = Ailment::Venom;
    ScriptedRandom random(std::vector<int>(5, 1));
    ASSERT_TRUE(hero.castHealingSpell(0, random));
    EXPECT_EQ(hero.hp, 30);
    EXPECT_EQ(hero.mp, 8);
    EXPECT_EQ(hero.ailments, 0);
}

// A second learnSpell on a known spell returns true and charges nothing.
TEST(Magic, ExactlyEnoughPointsLearnASpellOnce) {
    Character hero;
    hero.points = SPELL_COST[3][7];
    ASSERT_TRUE(hero.learnSpell(3, 7));
    EXPECT_EQ(hero.points, 0);
    EXPECT_TRUE(hero.hasSpell(3, 7));
    EXPECT_TRUE(hero.learnSpell(3, 7));  // already learned: nothing more to pay
    EXPECT_EQ(hero.points, 0);
}

// 49 points are below the price of level 0's healing spell, so nothing is charged or learned.
TEST(Magic, TooFewPointsLearnNoSpell) {
    Character hero;
    hero.points = 49;
    EXPECT_FALSE(hero.learnSpell(0, kHealingColumn));
    EXPECT_EQ(hero.points, 49);
    EXPECT_FALSE(hero.hasSpell(0, kHealingColumn));
}

// The table spans levels 0–3 and columns 0–7. Outside it, learning fails without charging, nothing
// is held and the name is empty.
TEST(Magic, PlacesOutsideTheSpellTableHoldNoSpell) {
    Character hero;
    hero.points = 100000;
    for (const auto& [level, column] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 8}}) {
        EXPECT_FALSE(hero.learnSpell(level, column));
        EXPECT_FALSE(hero.hasSpell(level, column));
        EXPECT_EQ(spellName(level, column), "");
    }
    EXPECT_EQ(hero.points, 100000);
    EXPECT_EQ(spellName(3, 3), "Tectonic Slam");
}

}  // namespace
}  // namespace korvo
