/*
 * Tests the game's random sources: GameRandom, a seeded generator that can skip ahead;
 * ScriptedRandom, which hands out listed rolls and throws RollsExhausted when they run out; and
 * below(), which turns one roll into a die result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Random.h"

namespace korvo {
namespace {

TEST(GameRandom, SeedOneGivesTheClassicSequence) {
    GameRandom random(1);
    std::vector<int> rolls;
    for (int i = 0; i < 6; ++i) {
        rolls.push_back(random.rand());
    }
    // Pins the first six rolls for seed 1, so any change to the generator's arithmetic shows here.
    EXPECT_EQ(rolls, (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
}

TEST(GameRandom, ReseedingRestartsTheSequence) {
    GameRandom random(12345);
    const int first = random.rand();
    random.rand();
    random.seed(12345);
    EXPECT_EQ(random.rand(), first);
}

TEST(GameRandom, StaysWithinTheGamesRange) {
    GameRandom random(0xFFFFFFFFu);
    for (int i = 0; i < 10000; ++i) {
        const int roll = random.rand();
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, Random::kMax);
    }
}

TEST(GameRandom, SkippingLandsWhereRollingWould) {
    // The counts include zero and one past 65536. Two rolls are compared after the skip, so the
    // whole state must match, not just the next value.
    for (const std::uint64_t rolls : {0ULL, 1ULL, 2ULL, 3ULL, 15ULL, 1000ULL, 65537ULL}) {
        GameRandom rolled(77);
        for (std::uint64_t roll = 0; roll < rolls; ++roll) {
            rolled.rand();
        }
        GameRandom skipped(77);
        skipped.skip(rolls);
        EXPECT_EQ(skipped.rand(), rolled.rand()) << rolls;
        EXPECT_EQ(skipped.rand(), rolled.rand()) << rolls;
    }
}

TEST(ScriptedRandom, SkippingTakesTheRolls) {
    ScriptedRandom random({1, 2, 3});
    random.skip(2);
    EXPECT_EQ(random.rand(), 3);
}

TEST(RandomBelow, TakesTheRemainderOfOneRoll) {
    ScriptedRandom random({17, 32767});
    // Each call takes one roll and keeps its remainder: 17 % 5 = 2 and 32767 % 100 = 67.
    EXPECT_EQ(random.below(5), 2);
    EXPECT_EQ(random.below(100), 67);
    EXPECT_EQ(random.used(), 2u);
}

TEST(RandomBelow, ADieWithoutSidesIsNotRolled) {
    ScriptedRandom random;
    for (int sides : {0, -1, -32768}) {
        EXPECT_EQ(random.below(sides), 0) << sides;
    }
    // used() staying 0 shows that no roll was taken for sides of zero or below.
    EXPECT_EQ(random.used(), 0u);
}

TEST(ScriptedRandom, ThrowsWhenItRunsDry) {
    ScriptedRandom random({3});
    EXPECT_EQ(random.rand(), 3);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_THROW(random.rand(), RollsExhausted);
}

}  // namespace
}  // namespace korvo
