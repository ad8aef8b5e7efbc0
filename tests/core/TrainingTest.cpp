/*
 * Checks what raising a hero's statistics and learning abilities costs in points. Two
 * parameterized suites check the charges made one after another from a new Character and the
 * single-step price at chosen values, where division truncates toward zero. The plain tests check
 * that each step raises its statistic and that a step the hero can't afford leaves the whole
 * Character unchanged. They also check that the quote uses the value equipment and enchantments
 * show while the charge uses the base value, and what learning an ability costs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestItems.h"
#include "model/Character.h"

namespace korvo {
namespace {

// Columns: the statistic, the prices of the first steps of a new hero.
struct PriceSequence {
    Statistic statistic;
    std::vector<int> prices;
};

class TrainingPrices : public ::testing::TestWithParam<PriceSequence> {};

TEST_P(TrainingPrices, GrowWithEachStepFromANewHero) {
    Character hero;
    hero.points = 1000;
    std::vector<int> charged;
    // One training step per listed price; the 1000 points cover every listed sequence, the largest
    // being Mp's 44.
    for (std::size_t step = 0; step < GetParam().prices.size(); ++step) {
        const int before = hero.points;
        ASSERT_TRUE(hero.train(GetParam().statistic));
        // The charge is read as the fall in points, so a free step records 0, as the first Hp step
        // from a new hero's 5 does.
        charged.push_back(before - hero.points);
    }
    EXPECT_EQ(charged, GetParam().prices);
}

INSTANTIATE_TEST_SUITE_P(Training, TrainingPrices,
                         ::testing::Values(PriceSequence{Statistic::Hp, {0, 1, 3, 6, 10}},
                                           PriceSequence{Statistic::Mp, {2, 4, 8, 12, 18}},
                                           PriceSequence{Statistic::Pow, {1, 4, 9, 16}},
                                           PriceSequence{Statistic::Mag, {1, 4, 9, 16}},
                                           PriceSequence{Statistic::Spd, {1, 4, 9, 16}}));

// Columns: the statistic, its value, the price of one step from it.
struct PriceCase {
    Statistic statistic;
    int x;
    int price;
};

class TrainingPrice : public ::testing::TestWithParam<PriceCase> {};

// Hp from 4 or 5 costs 0, which is why the first Hp step of a new hero is free in the sequence
// table.
TEST_P(TrainingPrice, TruncatesTowardZero) {
    EXPECT_EQ(trainingPrice(GetParam().statistic, GetParam().x), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Training, TrainingPrice,
                         ::testing::Values(PriceCase{Statistic::Hp, 4, 0},
                                           PriceCase{Statistic::Hp, 5, 0},
                                           PriceCase{Statistic::Hp, 3, 1},  // (-1 x -2) / 2
                                           PriceCase{Statistic::Mp, 1, 4},  // 9 / 2
                                           PriceCase{Statistic::Spd, 1, 0},
                                           PriceCase{Statistic::Spd, 0, 1},
                                           PriceCase{Statistic::Pow, -1, 0}));

// A new hero has maxHp 5, maxMp 0 and spd 2, so one step each gives 6, 1 and 3; current hp and mp
// follow their maxima.
TEST(Training, EachStepRaisesItsStatistic) {
    Character hero;
    hero.points = 1000;
    ASSERT_TRUE(hero.trainHp());
    EXPECT_EQ(hero.maxHp, 6);
    EXPECT_EQ(hero.hp, 6);
    ASSERT_TRUE(hero.trainMp());
    EXPECT_EQ(hero.maxMp, 1);
    EXPECT_EQ(hero.mp, 1);
    ASSERT_TRUE(hero.trainPow());
    ASSERT_TRUE(hero.trainMag());
    ASSERT_TRUE(hero.trainSpd());
    EXPECT_EQ(hero.pow, 1);
    EXPECT_EQ(hero.mag, 1);
    EXPECT_EQ(hero.spd, 3);
}

TEST(Training, TooFewPointsChangeNothing) {
    Character hero;
    hero.points = 3;
    hero.pow = 1;  // a step costs 4
    const Character before = hero;
    EXPECT_FALSE(hero.trainPow());
    // The whole Character is compared, so a refused step may change neither points nor pow nor
    // anything else.
    EXPECT_EQ(hero, before);
}

TEST(Training, QuotesTheShownValueButChargesTheBaseOne) {
    Character hero;
    hero.pow = 2;
    hero.points = 100;
    Item sword = test::weapon("Power Sword");
    sword.statBonus = 3;
    sword.bonusPow = 1;
    hero.equipment[Slot::RightHand] = sword;

    // The sword lifts the shown pow above 2 and the quote of 36 comes from that value, while the 9
    // charged is the Pow step from base 2, the table's third price.
    EXPECT_EQ(hero.quotedTrainingPrice(Statistic::Pow), 36);
    ASSERT_TRUE(hero.trainPow());
    EXPECT_EQ(hero.points, 91);
    EXPECT_EQ(hero.pow, 3);
}

TEST(Training, HpUpDoublesTheQuotedHp) {
    Character hero;
    hero.maxHp = 20;
    // HpUp doubles the shown maximum from 20 to 40, so the quote is (40 - 4) x (40 - 5) / 2 = 630,
    // while the base stays 20.
    hero.addEnchantments(Enchantment::HpUp);
    EXPECT_EQ(hero.effectiveStatistic(Statistic::Hp), 40);
    EXPECT_EQ(hero.quotedTrainingPrice(Statistic::Hp), (36 * 35) / 2);
    EXPECT_EQ(hero.baseStatistic(Statistic::Hp), 20);
}

TEST(Abilities, ExactlyEnoughPointsBuyAnAbility) {
    Character hero;
    hero.points = 40;
    // Magic costs exactly 40, so having exactly the price is enough and leaves 0.
    EXPECT_TRUE(hero.learnAbility(Ability::Magic));
    EXPECT_EQ(hero.points, 0);
    EXPECT_TRUE(hero.hasAbility(Ability::Magic));
}

TEST(Abilities, TooFewPointsLearnNothing) {
    Character hero;
    hero.points = 4999;
    EXPECT_FALSE(hero.learnAbility(Ability::TwoWeapons));
    EXPECT_EQ(hero.points, 4999);
    EXPECT_FALSE(hero.hasAbility(Ability::TwoWeapons));
}

TEST(Abilities, ALearnedAbilityIsNotPaidForAgain) {
    Character hero;
    ASSERT_TRUE(hero.learnAbility(Ability::Sense));
    EXPECT_EQ(hero.points, 30);
    // Learning a held ability again still returns true but charges nothing.
    EXPECT_TRUE(hero.learnAbility(Ability::Sense));
    EXPECT_EQ(hero.points, 30);
}

}  // namespace
}  // namespace korvo
