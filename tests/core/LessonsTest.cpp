/*
 * Tests the town lessons: offerStatisticStep, offerAbility and offerSpell. Each shows at most one
 * message through a ScriptedPrompt, which hands out the scripted answers in order and records what
 * was shown. An affordable offer is a Yes/No question with the price, and points are charged only
 * on Yes. An unaffordable one is an OK-only message, and something already learned shows nothing.
 * A default Character has 40 points, which the refusal and already-learned tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "TestItems.h"
#include "town/Lessons.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

// Columns: statistic, points, the answer, the text shown, its icon, points afterwards.
struct StepCase {
    const char* what;
    Statistic statistic;
    int points;
    // An empty list means a refusal is expected: no answer is needed and the message has only an
    // OK button.
    std::vector<Answer> answers;
    std::string text;
    Icon icon;
    int pointsAfter;
};

// Prints only the case name when a parameterized case fails, instead of the whole struct.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.what;
}

class StatisticSteps : public ::testing::TestWithParam<StepCase> {};

// answersLeft() of 0 shows that a question consumed its one scripted answer and a refusal consumed
// none. Points fall only when a question was answered Yes.
TEST_P(StatisticSteps, AskOrRefuseWithTheQuotedPrice) {
    const StepCase& c = GetParam();
    Character hero;  // maxHp 5, maxMp 0, Pow 0, Mag 0, Spd 2
    hero.points = c.points;
    ScriptedPrompt prompt(c.answers);

    offerStatisticStep(hero, c.statistic, prompt);

    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, c.text);
    EXPECT_EQ(prompt.shown()[0].icon, c.icon);
    EXPECT_EQ(prompt.shown()[0].buttons, c.answers.empty() ? Buttons::Ok : Buttons::YesNo);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    EXPECT_EQ(hero.points, c.pointsAfter);
}

// From a default hero: a step of HP costs 0 and succeeds with 0 points. MP needs 2 points, so 1
// point gets a refusal with an exclamation icon. Pow declined keeps all 5 points. Mag and Spd each
// cost 1 (1 → 0, 9 → 8).
INSTANTIATE_TEST_SUITE_P(Lessons, StatisticSteps,
                         ::testing::Values(StepCase{"HpForNothing",
                                                    Statistic::Hp,
                                                    0,
                                                    {Answer::Yes},
                                                    "Use 0 points to gain 1 HP?",
                                                    Icon::Question,
                                                    0},
                                           StepCase{"MpRefused",
                                                    Statistic::Mp,
                                                    1,
                                                    {},
                                                    "You need 2 points to gain MP.",
                                                    Icon::Exclamation,
                                                    1},
                                           StepCase{"PowDeclined",
                                                    Statistic::Pow,
                                                    5,
                                                    {Answer::No},
                                                    "Use 1 points to gain 1 Pow?",
                                                    Icon::Question,
                                                    5},
                                           StepCase{"MagBought",
                                                    Statistic::Mag,
                                                    1,
                                                    {Answer::Yes},
                                                    "Use 1 points to gain 1 Mag?",
                                                    Icon::Question,
                                                    0},
                                           StepCase{"SpdBought",
                                                    Statistic::Spd,
                                                    9,
                                                    {Answer::Yes},
                                                    "Use 1 points to gain 1 Spd?",
                                                    Icon::Question,
                                                    8}),
                         test::CaseName{});

// The question prices the Pow shown with equipment, 5 (base 2 plus the sword's bonus 3), and
// quotes 36. The charge is priced from the base Pow of 2, which is 9. The Pow numbers in these
// tests all fit (Pow + 1)²: base 0 → 1, base 2 → 9, shown 5 → 36, base 10 → 121. The hero pays 40
// − 9 = 31 and base Pow rises to 3.
TEST(Lessons, QuotedPriceFromTheShownPowChargedFromTheBase) {
    Character hero;
    hero.pow = 2;
    hero.points = 40;
    Item sword = test::weapon("Power Sword");
    sword.statBonus = 3;
    sword.bonusPow = 1;
    hero.equipment[Slot::RightHand] = sword;
    ScriptedPrompt prompt({Answer::Yes});

    const TownAnswer answer = offerStatisticStep(hero, Statistic::Pow, prompt);

    EXPECT_EQ(prompt.texts(), Texts{"Use 36 points to gain 1 Pow?"});
    EXPECT_TRUE(answer.isDone());
    EXPECT_EQ(answer.amount, 9);  // what was charged, not what was quoted
    EXPECT_EQ(hero.points, 31);
    EXPECT_EQ(hero.pow, 3);
}

// The quote of 9 from the cursed shown Pow of 2 is within 100 points, so the question is asked and
// answered Yes. The real charge of 121 from base Pow 10 is not, so the answer is NotEnoughPoints
// and neither points nor Pow change.
TEST(Lessons, AQuoteWithinReachButABaseStepBeyondItChangesNothing) {
    Character hero;
    hero.pow = 10;  // a step from the base costs 121
    hero.points = 100;
    Item cursedRing = test::accessory("Cursed Ring");
    cursedRing.statBonus = -8;  // shows Pow 2: quoted 9
    cursedRing.bonusPow = 1;
    hero.equipment[Slot::FirstAccessory] = cursedRing;
    ScriptedPrompt prompt({Answer::Yes});

    EXPECT_EQ(offerStatisticStep(hero, Statistic::Pow, prompt).refusal,
              TownRefusal::NotEnoughPoints);

    EXPECT_EQ(prompt.texts(), Texts{"Use 9 points to gain 1 Pow?"});
    EXPECT_EQ(hero.points, 100);
    EXPECT_EQ(hero.pow, 10);
}

// The default 40 points are exactly Magic's price: the hero is asked, learns Magic and is left
// with 0. The returned amount is the price paid.
TEST(Lessons, AbilityAtExactCostAskedThenLearned) {
    Character hero;
    ScriptedPrompt prompt({Answer::Yes});
    EXPECT_EQ(offerAbility(hero, Ability::Magic, prompt).amount, 40);
    EXPECT_EQ(prompt.texts(), Texts{"Use 40 points to learn Magic?"});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    EXPECT_TRUE(hero.hasAbility(Ability::Magic));
    EXPECT_EQ(hero.points, 0);
}

// Chemist's 350 points exceed the default 40. The refusal text is both returned and shown, with no
// icon, unlike the statistic refusal's exclamation icon.
TEST(Lessons, AbilityRefusedWithoutIcon) {
    Character hero;
    ScriptedPrompt prompt;
    const TownAnswer answer = offerAbility(hero, Ability::Chemist, prompt);
    EXPECT_EQ(answer.refusal, TownRefusal::NotEnoughPoints);
    EXPECT_EQ(answer.text, "You need 350 points to learn Chemist.");
    EXPECT_EQ(prompt.texts(), Texts{"You need 350 points to learn Chemist."});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_FALSE(hero.hasAbility(Ability::Chemist));
    EXPECT_EQ(hero.points, 40);
}

// Already learned abilities and spells return AlreadyLearned without any prompt or charge.
TEST(Lessons, LearnedThingsAskNothing) {
    Character hero;
    hero.abilities[abilityIndex(Ability::Sense)] = 1;
    hero.spells[0][4] = 1;
    ScriptedPrompt prompt;
    EXPECT_EQ(offerAbility(hero, Ability::Sense, prompt).refusal, TownRefusal::AlreadyLearned);
    EXPECT_EQ(offerSpell(hero, 0, 4, prompt).refusal, TownRefusal::AlreadyLearned);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(hero.points, 40);
}

// The one scripted No is unused by the two refusals (800 and 200 points against 100), so it
// answers Fireball's 20-point question. The only text ending in a question is the last; nothing is
// charged or learned.
TEST(Lessons, SpellsAskWithTheirNames) {
    Character hero;
    hero.points = 100;
    ScriptedPrompt prompt({Answer::No});
    offerSpell(hero, 3, 3, prompt);                                            // 800 points
    offerSpell(hero, 1, 7, prompt);                                            // 200 points
    EXPECT_EQ(offerSpell(hero, 0, 0, prompt).refusal, TownRefusal::Declined);  // 20 points
    EXPECT_EQ(prompt.texts(),
              (Texts{"You need 800 points to learn Tectonic Slam.",
                     "You need 200 points to learn Meteor.", "Use 20 points to learn Fireball?"}));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_EQ(hero.points, 100);
    EXPECT_FALSE(hero.hasSpell(0, 0));
}

}  // namespace
}  // namespace korvo
