#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Prompt.h"
#include "Random.h"

// The seams a battle runs on in the simulator: a generator that counts what it hands out and a
// prompt that records every message box.
namespace korvo::sim {

// Thrown when a run has taken more rolls than it may.
class RollLimitReached : public std::runtime_error {
public:
    explicit RollLimitReached(std::uint64_t limit)
        : std::runtime_error("took more than " + std::to_string(limit) + " rolls") {}
};

// Passes on the rolls of another generator and counts them; a run that asks for more than
// `limit` is stopped with RollLimitReached, so that no data, however absurd its dice, can keep
// the simulator rolling for hours.
class CountingRandom final : public Random {
public:
    CountingRandom(Random& source, std::uint64_t limit) : source_(source), limit_(limit) {}

    int rand() override {
        if (used_ >= limit_) {
            throw RollLimitReached(limit_);
        }
        const int value = source_.rand();
        ++used_;
        return value;
    }
    std::uint64_t used() const { return used_; }

private:
    Random& source_;
    std::uint64_t limit_;
    std::uint64_t used_ = 0;
};

// Records the text of every message box. The battle shows only boxes with an OK button; should
// it ever ask a question, the answer is the game's default button, Yes (OK on OK/Cancel).
class RecordingPrompt final : public Prompt {
public:
    Answer ask(std::string_view text, Buttons buttons, Icon) override {
        texts_.emplace_back(text);
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                            : Answer::Ok;
    }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
};

// Shows nothing and answers every question with the game's default button: a battle fought many
// times over has no one to read its messages.
class SilentPrompt final : public Prompt {
public:
    Answer ask(std::string_view, Buttons buttons, Icon) override {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                            : Answer::Ok;
    }
};

}  // namespace korvo::sim
