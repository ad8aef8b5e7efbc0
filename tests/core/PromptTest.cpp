/*
 * Tests ScriptedPrompt, which answers message boxes from a list of scripted answers taken in order
 * and records the text of each box it shows. When the list runs out, a prompt built with
 * Unscripted::DefaultButton presses the box's default button. One built with the answers alone
 * throws AnswersExhausted instead. Recording::Dropped keeps nothing in shown().
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "Prompt.h"

namespace korvo {
namespace {

// Columns: the buttons of a box asked with no scripted answer left, and the answer of a prompt
// that presses the default button.
struct DefaultCase {
    const char* what;
    Buttons buttons;
    Answer answer;
};

class DefaultButton : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultButton, AnswersAnUnscriptedQuestion) {
    // An empty script with the default-button fallback, so every ask gets the table's expected
    // button: Ok for Ok and OkCancel, Yes for YesNo and YesNoCancel.
    ScriptedPrompt prompt({}, Unscripted::DefaultButton);
    EXPECT_EQ(prompt.ask("Sure?", GetParam().buttons, Icon::Question), GetParam().answer);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Sure?"});
}

INSTANTIATE_TEST_SUITE_P(Prompt, DefaultButton,
                         ::testing::Values(DefaultCase{"Ok", Buttons::Ok, Answer::Ok},
                                           DefaultCase{"OkCancel", Buttons::OkCancel, Answer::Ok},
                                           DefaultCase{"YesNo", Buttons::YesNo, Answer::Yes},
                                           DefaultCase{"YesNoCancel", Buttons::YesNoCancel,
                                                       Answer::Yes}),
                         test::CaseName{});

TEST(Prompt, ScriptedAnswersComeFirstThenARunDryScriptThrows) {
    ScriptedPrompt strict({Answer::No});
    EXPECT_EQ(strict.ask("Quit?", Buttons::YesNo, Icon::Question), Answer::No);
    // The one scripted No was spent by the first ask, so this ask finds the script dry.
    EXPECT_THROW(strict.ask("Quit?", Buttons::YesNo, Icon::Question), AnswersExhausted);

    ScriptedPrompt lenient({Answer::Cancel}, Unscripted::DefaultButton);
    EXPECT_EQ(lenient.ask("Save?", Buttons::YesNoCancel, Icon::Question), Answer::Cancel);
    // Cancel was spent by the ask above, so this one falls back to YesNoCancel's default, Yes.
    EXPECT_EQ(lenient.ask("Save?", Buttons::YesNoCancel, Icon::Question), Answer::Yes);
}

TEST(Prompt, ADroppingPromptKeepsNothing) {
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    prompt.tell("You won!", Icon::Exclamation);
    EXPECT_EQ(prompt.ask("Again?", Buttons::YesNo, Icon::Question), Answer::Yes);
    // A question with a preset button has no record to mark either.
    EXPECT_EQ(prompt.askWithDefault("Waste it?", Buttons::YesNo, Icon::Question, Answer::No),
              Answer::Yes);
    EXPECT_TRUE(prompt.shown().empty());
}

}  // namespace
}  // namespace korvo
