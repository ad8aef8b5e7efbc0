#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "TestItems.h"
#include "town/Inventory.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

// Columns: the slot dropped, the answers, the texts shown, whether slot 4 is emptied.
// Slot 4 holds 12 Arrows; every other slot is empty.
struct DropCase {
    const char* what;
    int slot;
    std::vector<Answer> answers;
    Texts texts;
    bool dropped;
};

class Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drops, AskOnlyForAnItemAndEmptyTheSlotOnYes) {
    const DropCase& c = GetParam();
    Character hero;
    hero.inventory[4] = korvo::test::ammunition(7, 12);
    hero.inventory[4].name = "Arrows";
    const Character before = hero;
    ScriptedPrompt prompt(c.answers);

    EXPECT_EQ(offerDrop(hero, c.slot, prompt), c.dropped);

    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        EXPECT_EQ(shown.buttons, Buttons::YesNo);
        EXPECT_EQ(shown.icon, Icon::Question);
        EXPECT_EQ(shown.preset, Answer::No);  // a hasty Enter keeps the item
    }
    Character expected = before;
    if (c.dropped) {
        expected.inventory[4] = Item{};
    }
    EXPECT_EQ(hero, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inventory, Drops, ::testing::Values(
    DropCase{"YesEmptiesTheSlot",   4,  {Answer::Yes}, {"Really get rid of 12 Arrows?"}, true},
    DropCase{"NoKeepsTheItem",      4,  {Answer::No},  {"Really get rid of 12 Arrows?"}, false},
    DropCase{"AnEmptySlotAsksNothing", 0, {},          {},                               false},
    DropCase{"NoSlotBelowTheFirst", -1, {},            {},                               false},
    DropCase{"NoSlotPastTheTenth",  10, {},            {},                               false}),
    korvo::test::CaseName{});
// clang-format on

}  // namespace
}  // namespace korvo
