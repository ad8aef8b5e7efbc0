#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "Random.h"
#include "town/Healing.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

// Columns: the level of the healing spell, the hero's MP, the rolls the cast takes, the texts
// shown, whether it was cast, MP afterwards. The hero has 10 of 30 HP and knows every healing
// spell.
struct TownCastCase {
    const char* what;
    int level;
    int mp;
    std::vector<int> rolls;
    Texts texts;
    bool cast;
    int mpAfter;
};

class TownCasts : public ::testing::TestWithParam<TownCastCase> {};

TEST_P(TownCasts, CastOrSayTheMpDoNotReach) {
    const TownCastCase& c = GetParam();
    Character hero;
    hero.maxHp = 30;
    hero.hp = 10;
    hero.maxMp = 40;
    hero.mp = c.mp;
    ScriptedRandom random(c.rolls);
    ScriptedPrompt prompt;

    EXPECT_EQ(castHealingInTown(hero, c.level, random, prompt).isDone(), c.cast);

    EXPECT_EQ(prompt.texts(), c.texts);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        EXPECT_EQ(shown.icon, Icon::Stop);
    }
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(hero.mp, c.mpAfter);
    EXPECT_EQ(hero.hp, c.cast ? 15 : 10);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Healing, TownCasts, ::testing::Values(
    TownCastCase{"ExactlyEnoughMp",       0, 2,  {1, 1, 1, 1, 1}, {},                            true,  0},
    TownCastCase{"OneMpShort",            0, 1,  {},              {"You don't have enough MP."}, false, 1},
    TownCastCase{"LevelTwoCostsSix",      1, 3,  {},              {"You don't have enough MP."}, false, 3}),
    korvo::test::CaseName{});
// clang-format on

// Columns: the level, the hero's HP (of 30) and ailments, the answers, the rolls the cast takes,
// the texts shown, whether it was cast, the hero's MP (of 40) before.
struct WastedCastCase {
    const char* what;
    int level;
    int hp;
    AilmentSet ailments;
    std::vector<Answer> answers;
    std::vector<int> rolls;
    Texts texts;
    bool cast;
    int mp;
};

class WastedCasts : public ::testing::TestWithParam<WastedCastCase> {};

TEST_P(WastedCasts, AskFirstWhenTheSpellWouldMendNothing) {
    const WastedCastCase& c = GetParam();
    Character hero;
    hero.maxHp = 30;
    hero.hp = c.hp;
    hero.ailments = c.ailments;
    hero.maxMp = 40;
    hero.mp = c.mp;
    ScriptedRandom random(c.rolls);
    ScriptedPrompt prompt(c.answers);

    EXPECT_EQ(castHealingInTown(hero, c.level, random, prompt).isDone(), c.cast);

    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    EXPECT_EQ(random.remaining(), 0u);
    if (!prompt.shown().empty() && prompt.shown()[0].buttons == Buttons::YesNo) {
        EXPECT_EQ(prompt.shown()[0].preset, Answer::No);
    }
    EXPECT_EQ(hero.mp, c.cast ? c.mp - 2 : c.mp);
}

constexpr const char* kHpFull = "Your HP is full. Use it anyway?";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Healing, WastedCasts, ::testing::Values(
    WastedCastCase{"FullHpAsks",               0, 30, 0,                {Answer::No},  {},              {kHpFull}, false, 10},
    WastedCastCase{"YesCastsAnyway",           0, 30, 0,                {Answer::Yes}, {0, 0, 0, 0, 0}, {kHpFull}, true,  10},
    WastedCastCase{"FullHpButPoisoned",        0, 30, Ailment::Poison,  {},            {0, 0, 0, 0, 0}, {},        true,  10},
    WastedCastCase{"AnAilmentItDoesNotCure",   0, 30, Ailment::Curse,   {Answer::No},  {},              {kHpFull}, false, 10},
    WastedCastCase{"TooLittleMpAsksNothing",   0, 30, 0,                {},            {},              {"You don't have enough MP."}, false, 1}),
    korvo::test::CaseName{});
// clang-format on

}  // namespace
}  // namespace korvo
