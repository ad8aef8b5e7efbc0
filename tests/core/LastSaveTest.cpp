#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prompt.h"
#include "town/LastSave.h"

namespace korvo {
namespace {

// Columns: HP of 31 and money of a hero with skill power 50 (a full heal from 1 HP costs 375),
// the ailments and enchantments, the question before a save, and the way back the window after
// a fall shows when this is the last save.
struct SaveCase {
    const char* name;
    int hp, money;
    AilmentSet ailments;
    EnchantmentSet enchantments;
    std::string question;
    std::string wayBack;
};

class SavingHurt : public ::testing::TestWithParam<SaveCase> {};

Character hero(const SaveCase& c) {
    Character hero;
    hero.pow = 48;  // Spd 2, Mag 0
    hero.maxHp = 31;
    hero.hp = c.hp;
    hero.money = c.money;
    hero.ailments = c.ailments;
    hero.enchantments = c.enchantments;
    return hero;
}

TEST_P(SavingHurt, AsksFirstAndShowsTheWayBack) {
    const SaveCase& c = GetParam();
    EXPECT_EQ(saveQuestion(hero(c)), c.question);
    EXPECT_EQ(wayBackText(hero(c)), c.wayBack);
    EXPECT_EQ(saveInDanger(hero(c)), !c.wayBack.empty());

    for (const Answer answer : {Answer::Yes, Answer::No}) {
        ScriptedPrompt prompt({answer});
        const bool saves = saveConfirmed(hero(c), prompt);
        if (c.question.empty()) {
            EXPECT_TRUE(saves);
            EXPECT_TRUE(prompt.shown().empty());
            continue;
        }
        EXPECT_EQ(saves, answer == Answer::Yes);
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, c.question);
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
        EXPECT_EQ(prompt.shown()[0].preset, Answer::No);
    }
}

const std::string kWayBack =
    " a full heal costs. Sell equipment or spoils at the shop, and heal what your money buys at "
    "the apothecary.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(LastSave, SavingHurt, ::testing::Values(
    SaveCase{"Affordable", 1, 375, 0, 0,
             "A fall in the Korvo brings you back to this save, with 1 of 31 HP. A full heal at "
             "the apothecary costs 375; you have 375 money.\n\nSave anyway?", ""},
    SaveCase{"Short", 1, 252, 0, 0,
             "A fall in the Korvo brings you back to this save, with 1 of 31 HP. A full heal at "
             "the apothecary costs 375; you have 252 money.\n\nSave anyway?",
             "The last save has 1 of 31 HP and 252 money, less than the 375" + kWayBack},
    SaveCase{"NoMoney", 30, 0, 0, 0,
             "A fall in the Korvo brings you back to this save, with 30 of 31 HP. A full heal at "
             "the apothecary costs 12; you have 0 money.\n\nSave anyway?",
             "The last save has 30 of 31 HP and 0 money, less than the 12" + kWayBack},
    SaveCase{"FullHp", 31, 0, 0, 0, "", ""},
    // A savegame keeps no ailments and no enchantments: a poisoned hero comes back whole, and
    // one whose HpUp doubled the maximum comes back at the savegame's own maximum.
    SaveCase{"FullHpPoisoned", 31, 0, Ailment::Poison | Ailment::Toad, 0, "", ""},
    SaveCase{"FullHpWithHpUp", 31, 0, 0, Enchantment::HpUp, "", ""}),
    [](const ::testing::TestParamInfo<SaveCase>& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace korvo
