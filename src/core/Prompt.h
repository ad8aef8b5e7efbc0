#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvo {

// A message box: the player reads a fixed text and presses one of its buttons.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Exclamation, Stop };
enum class Answer { Ok, Cancel, Yes, No };

// How the core tells the player something or asks a question. The game shows real message
// boxes; tests and the battle simulator record the texts and answer from a script.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual Answer ask(std::string_view text, Buttons buttons, Icon icon) = 0;

    // A question whose box opens with `preset` as the button Enter presses: No for a question
    // that throws something away, so a hasty Enter keeps it. Without a box to show, it is asked
    // like any other question.
    virtual Answer askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                                  Answer preset) {
        static_cast<void>(preset);
        return ask(text, buttons, icon);
    }

    // A box with a second line under its text, `detail`: what the player needs to know to
    // answer, or why nothing happened. Without a box to show, only the text is asked.
    virtual Answer askWithDetail(std::string_view text, std::string_view detail, Buttons buttons,
                                 Icon icon) {
        static_cast<void>(detail);
        return ask(text, buttons, icon);
    }

    // A box with only an OK button.
    void tell(std::string_view text, Icon icon) { ask(text, Buttons::Ok, icon); }
    void tellWithDetail(std::string_view text, std::string_view detail, Icon icon) {
        askWithDetail(text, detail, Buttons::Ok, icon);
    }
};

// Thrown by a ScriptedPrompt that must answer a question but has no answer left.
class AnswersExhausted : public std::runtime_error {
public:
    explicit AnswersExhausted(std::string_view question);
};

// What a ScriptedPrompt does with a question when no scripted answer is left: throw
// AnswersExhausted (a test's script ran dry), or press the game's default button, Yes (OK on
// OK/Cancel), as a battle fought without a window does.
enum class Unscripted { Refused, DefaultButton };
// Whether a ScriptedPrompt keeps what it shows: a battle fought many times over drops it.
enum class Recording { Kept, Dropped };

// Records every box shown. Boxes with only OK need no answer; every other box takes the next
// scripted answer.
class ScriptedPrompt final : public Prompt {
public:
    struct Shown {
        std::string text;
        Buttons buttons;
        Icon icon;
        // The button Enter presses when it is not the box's first.
        std::optional<Answer> preset = std::nullopt;
        // The second line under the text, when the box has one.
        std::string detail = {};
    };

    explicit ScriptedPrompt(std::vector<Answer> answers = {},
                            Unscripted unscripted = Unscripted::Refused,
                            Recording recording = Recording::Kept)
        : answers_(std::move(answers)), unscripted_(unscripted), recording_(recording) {}

    Answer ask(std::string_view text, Buttons buttons, Icon icon) override;
    Answer askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                          Answer preset) override;
    Answer askWithDetail(std::string_view text, std::string_view detail, Buttons buttons,
                         Icon icon) override;

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    std::size_t answersLeft() const { return answers_.size() - next_; }

private:
    std::vector<Answer> answers_;
    Unscripted unscripted_;
    Recording recording_;
    std::size_t next_ = 0;
    std::vector<Shown> shown_;
};

}  // namespace korvo
