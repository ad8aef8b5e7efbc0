/*
 * Tests BattleLog's eight-line screen window, its history of every line written, reading back
 * through that history, and the three LogHistory modes. The first tests fill a bare log and
 * compare lines(), history(), linesBack() and mostBack(). The last two run a whole seeded battle
 * once with a kept history and once with a dropped history or with no lines at all. They require
 * the same end, the same fighters and the same next random roll, so the chosen mode may change
 * only what the log holds and never how the battle goes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Fighters.h"
#include "Prompt.h"
#include "Random.h"
#include "battle/Battle.h"
#include "battle/BattleLog.h"
#include "battle/BattleScreen.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

TEST(BattleLog, StartsWithEightEmptyLines) {
    const BattleLog log;
    // A new log shows eight blank places and has no history yet.
    EXPECT_EQ(log.lines(), (std::array<std::string, 8>{}));
    EXPECT_TRUE(log.history().empty());
}

TEST(BattleLog, NewLinesComeInAtTheBottom) {
    BattleLog log;
    log.add("one");
    log.add("two");
    // Lines enter at the bottom and older ones move up, so two lines leave the top six places
    // blank.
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
    // With a dropped history the screen still scrolls: after 17 lines it shows 10 to 17, and
    // nothing is kept behind it.
    BattleLog log(LogHistory::Dropped);
    for (int i = 1; i <= 17; ++i) {
        log.add(std::to_string(i));
    }
    EXPECT_EQ(log.lines(),
              (std::array<std::string, 8>{"10", "11", "12", "13", "14", "15", "16", "17"}));
    EXPECT_TRUE(log.history().empty());
}

// Columns: how many lines were written (1, 2, ...), how far back the log is read, and the top and
// bottom lines then shown.
TEST(BattleLog, ReadsBackThroughItsHistory) {
    struct Case {
        int written;
        std::size_t back;
        std::string top;
        std::string bottom;
    };
    // Worked example: with 20 lines written the screen shows 13 to 20; reading back 1 shows 12 to
    // 19, and reading back 12 reaches 1 to 8. Any larger amount is held there. With 9 lines the
    // most is 1, and with 8 lines there is nothing older. With 3 lines, reading back 2 still shows
    // the screen, with a blank top and "3" at the bottom.
    const Case cases[] = {
        {20, 0, "13", "20"},                                           // the screen's lines
        {20, 1, "12", "19"},  {20, 8, "5", "12"}, {20, 12, "1", "8"},  // the oldest eight
        {20, 13, "1", "8"},                                            // and no further
        {20, 1000, "1", "8"}, {9, 1, "1", "8"},   {8, 1, "1", "8"},    // nothing older to read
        {3, 2, "", "3"},
    };
    for (const Case& c : cases) {
        BattleLog log;
        for (int i = 1; i <= c.written; ++i) {
            log.add(std::to_string(i));
        }
        // The window comes back top first, so front() is the top line and back() is the bottom
        // line.
        const auto shown = log.linesBack(c.back);
        EXPECT_EQ(shown.front(), c.top) << c.written << " back " << c.back;
        EXPECT_EQ(shown.back(), c.bottom) << c.written << " back " << c.back;
    }
}

TEST(BattleLog, WithoutHistoryReadsNothingBack) {
    BattleLog log(LogHistory::Dropped);
    for (int i = 1; i <= 12; ++i) {
        log.add(std::to_string(i));
    }
    // Without a history there is nothing to read back, so any amount gives the screen's own lines.
    EXPECT_EQ(log.mostBack(), 0u);
    EXPECT_EQ(log.linesBack(3), log.lines());
}

// What a battle came to, for comparing two runs of it.
struct Outcome {
    Character hero;
    Character opponent;
    std::array<std::string, BattleLog::kLines> lines;
    BattleEnd end = BattleEnd::None;
    // The roll taken after the battle: it matches between two runs only if both drew the same
    // number of rolls from the same seed.
    int nextRoll = 0;
};

// A whole battle from one seed, the hero attacking whenever he can.
Outcome fightFromSeed(LogHistory history) {
    Outcome outcome{.hero = test::fighter("Hero", 30), .opponent = test::fighter("Brute", 40)};
    // A fixed seed makes each run roll the same numbers, so runs with different log modes can be
    // compared.
    GameRandom random(2024);
    ScriptedPrompt prompt;
    HeadlessScreen screen;
    const ItemDatabase items;
    Battle battle(outcome.hero, outcome.opponent, items, random, prompt, screen, history);
    // The 10,000-tick cap bounds the loop in case the battle never ends. Each tick is followed by
    // an attack attempt.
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
    // The battle must have ended, or the comparisons below would say nothing about a finished
    // fight.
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
    // An unwritten log leaves every screen place blank, yet the fight must come out as it does
    // when every line is kept.
    EXPECT_EQ(unwritten.lines, (std::array<std::string, BattleLog::kLines>{}));
    EXPECT_EQ(unwritten.hero, kept.hero);
    EXPECT_EQ(unwritten.opponent, kept.opponent);
    EXPECT_EQ(unwritten.nextRoll, kept.nextRoll);
}

}  // namespace
}  // namespace korvo
