/*
 * Answers questions from a fixed list, optionally keeping each one shown so tests can read them
 * back. Only ask() answers; the two variants call it first, then annotate the record it just
 * appended.
 */
#include "Prompt.h"

namespace korvo {

AnswersExhausted::AnswersExhausted(std::string_view question)
    : std::runtime_error("no scripted answer left for \"" + std::string(question) + "\"") {}

Answer ScriptedPrompt::ask(std::string_view text, Buttons buttons, Icon icon) {
    if (recording_ == Recording::Kept) {
        shown_.push_back({std::string(text), buttons, icon});
    }
    // A box with only Ok takes no scripted answer, so scripts list only real choices.
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    if (next_ < answers_.size()) {
        return answers_[next_++];
    }
    // Once answers run out, OkCancel gets Ok and other choices get Yes; otherwise the question's
    // text goes into the thrown error.
    if (unscripted_ == Unscripted::DefaultButton) {
        return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    throw AnswersExhausted(text);
}

Answer ScriptedPrompt::askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                                      Answer preset) {
    const Answer answer = ask(text, buttons, icon);
    // Mended: a prompt that drops what it shows has no record to mark.
    if (recording_ == Recording::Kept) {
        shown_.back().preset = preset;
    }
    return answer;
}

Answer ScriptedPrompt::askWithDetail(std::string_view text, std::string_view detail,
                                     Buttons buttons, Icon icon) {
    const Answer answer = ask(text, buttons, icon);
    if (recording_ == Recording::Kept) {
        shown_.back().detail = std::string(detail);
    }
    return answer;
}

std::vector<std::string> ScriptedPrompt::texts() const {
    std::vector<std::string> result;
    result.reserve(shown_.size());
    for (const Shown& box : shown_) {
        result.push_back(box.text);
    }
    return result;
}

}  // namespace korvo
