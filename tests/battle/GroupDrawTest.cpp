/*
 * Checks how a group number maps to the opponent entries it may draw, each with an equal one-in-N
 * chance, and how that draw reads as a sentence. groupDrawChances is compared entry by entry in
 * order. groupDescription is given a list of names indexed by entry; when that list is empty or
 * does not cover every entry drawn, the sentence falls back to a count of opponents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GroupDraw.h"

namespace korvo {
namespace {

// Fifteen opponents named A to O, by entry.
std::vector<std::string> lettered() {
    std::vector<std::string> names;
    // Entry n gets the letter 'A' + n, so group 1's entries 4 to 7 read E to H.
    for (char letter = 'A'; letter <= 'O'; ++letter) {
        names.emplace_back(1, letter);
    }
    return names;
}

// Every entry gets the same 1-in-oneIn chance, and vector equality also checks their order.
std::vector<DrawChance> eachOneIn(int oneIn, std::vector<int> entries) {
    std::vector<DrawChance> chances;
    for (int entry : entries) {
        chances.push_back({entry, oneIn});
    }
    return chances;
}

TEST(GroupDraw, CountsWhatTheDrawGives) {
    EXPECT_EQ(groupDrawChances(0), eachOneIn(4, {0, 1, 2, 3}));
    EXPECT_EQ(groupDrawChances(2), eachOneIn(4, {8, 9, 10, 11}));
    // The Warriors meet the Fighters' entry 7 in place of entry 11.
    EXPECT_EQ(groupDrawChances(3), eachOneIn(4, {7, 12, 13, 14}));
    for (int group = 4; group < 10; ++group) {
        EXPECT_EQ(groupDrawChances(group),
                  eachOneIn(15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
            << "group " << group;
    }
    // Groups past either end draw nothing at all.
    EXPECT_TRUE(groupDrawChances(10).empty());
    EXPECT_TRUE(groupDrawChances(-1).empty());
}

// Columns: the group, the names known, the description.
struct DescriptionCase {
    int group;
    std::vector<std::string> names;
    const char* description;
};

class GroupDescriptions : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(GroupDescriptions, NameWhomTheGroupMayDraw) {
    EXPECT_EQ(groupDescription(GetParam().group, GetParam().names), GetParam().description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GroupDraw, GroupDescriptions, ::testing::Values(
    DescriptionCase{1, lettered(), "May draw E, F, G or H, each 1 in 4."},
    DescriptionCase{3, lettered(), "May draw H, M, N or O, each 1 in 4."},
    DescriptionCase{9, lettered(), "May draw A, B, C, D, E, F, G, H, I, J, K, L, M, N or O, each 1 in 15."},
    DescriptionCase{0, {},         "May draw one of 4 opponents, each 1 in 4."},
    DescriptionCase{4, {"A", "B"}, "May draw one of 15 opponents, each 1 in 15."}));
// clang-format on

}  // namespace
}  // namespace korvo
