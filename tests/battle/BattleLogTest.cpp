#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Fighters.h"
#include "Prompt.h"
#include "Random.h"
#include "battle/Battle.h"
#include "battle/BattleLog.h"
#include "battle/BattleScreen.h"

namespace korvo {
namespace {

TEST(BattleLog, StartsWithEightEmptyLines) {
    const BattleLog log;
    EXPECT_EQ(log.lines(), (std::array<std::string, 8>{}));
    EXPECT_TRUE(log.history().empty());
}

TEST(BattleLog, NewLinesComeInAtTheBottom) {
    BattleLog log;
    log.add("one");
    log.add("two");
    EXPECT_EQ(log.lines(), (std::array<std::string, 8>{"", "", "", "", "", "", "one", "two"}));
}

TEST(BattleLog, TheNinthLinePushesTheFirstOutButHistoryKeepsIt) {
    BattleLog log;
    for (int i = 1; i <= 9; ++i) {
        log.add(std::to_string(i));
    }
    EXPECT_EQ(log.lines(), (std::array<std::string, 8>{"2", "3", "4", "5", "6", "7", "8", "9"}));
    ASSERT_EQ(log.history().size(), 9u);
    EXPECT_EQ(log.history().front(), "1");
}

TEST(BattleLog, ADroppedHistoryKeepsTheScreenLinesAlone) {
    BattleLog log(LogHistory::Dropped);
    for (int i = 1; i <= 17; ++i) {
        log.add(std::to_string(i));
    }
    EXPECT_EQ(log.lines(),
              (std::array<std::string, 8>{"10", "11", "12", "13", "14", "15", "16", "17"}));
    EXPECT_TRUE(log.history().empty());
}

// What a battle came to, for comparing two runs of it.
struct Outcome {
    Character hero;
    Character opponent;
    std::array<std::string, BattleLog::kLines> lines;
    BattleEnd end = BattleEnd::None;
    int nextRoll = 0;
};

// A whole battle from one seed, the hero attacking whenever he can.
Outcome fightFromSeed(LogHistory history) {
    Outcome outcome{.hero = test::fighter("Hero", 30), .opponent = test::fighter("Brute", 40)};
    GameRandom random(2024);
    ScriptedPrompt prompt;
    HeadlessScreen screen;
    Battle battle(outcome.hero, outcome.opponent, random, prompt, screen, history);
    for (int tick = 0; tick < 10'000 && battle.ended() == BattleEnd::None; ++tick) {
        battle.tick();
        battle.attack();
    }
    outcome.lines = battle.log().lines();
    outcome.end = battle.ended();
    outcome.nextRoll = random.rand();  // the same next roll: the same rolls were taken
    return outcome;
}

TEST(BattleLog, ABattleWithoutItsHistoryGoesTheSameWay) {
    const Outcome kept = fightFromSeed(LogHistory::Kept);
    const Outcome dropped = fightFromSeed(LogHistory::Dropped);
    ASSERT_NE(kept.end, BattleEnd::None);
    EXPECT_EQ(dropped.end, kept.end);
    EXPECT_EQ(dropped.lines, kept.lines);
    EXPECT_EQ(dropped.hero, kept.hero);
    EXPECT_EQ(dropped.opponent, kept.opponent);
    EXPECT_EQ(dropped.nextRoll, kept.nextRoll);
}

TEST(BattleLog, ABattleWithoutAnyLineGoesTheSameWay) {
    const Outcome kept = fightFromSeed(LogHistory::Kept);
    const Outcome unwritten = fightFromSeed(LogHistory::Unwritten);
    ASSERT_NE(kept.end, BattleEnd::None);
    EXPECT_EQ(unwritten.end, kept.end);
    EXPECT_EQ(unwritten.lines, (std::array<std::string, BattleLog::kLines>{}));
    EXPECT_EQ(unwritten.hero, kept.hero);
    EXPECT_EQ(unwritten.opponent, kept.opponent);
    EXPECT_EQ(unwritten.nextRoll, kept.nextRoll);
}

}  // namespace
}  // namespace korvo
