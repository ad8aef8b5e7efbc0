#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/BattleLog.h"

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

}  // namespace
}  // namespace korvo
