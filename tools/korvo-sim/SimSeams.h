#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Random.h"

// The seams a battle runs through in the simulator: a generator that counts what it hands out,
// and the clock. Message boxes go to a ScriptedPrompt that presses the default button.
namespace korvo::sim {

// How the simulator runs a battle's clock: straight to the next tick on which anything can happen
// (Battle::tickToNextEvent, its own way), or one tick at a time as the game's screen does, to
// check that both go the same way.
enum class Ticking { ToNextEvent, OneByOne };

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
    CountingRandom(Random& source, std::uint64_t limit)
        : source_(source), game_(dynamic_cast<GameRandom*>(&source)), limit_(limit) {}

    int rand() override {
        if (used_ >= limit_) {
            throw RollLimitReached(limit_);
        }
        // The game's generator is called directly: most rolls of the tools come from it.
        const int value = game_ != nullptr ? game_->rand() : source_.rand();
        ++used_;
        return value;
    }
    std::uint64_t used() const { return used_; }

private:
    Random& source_;
    GameRandom* game_;
    std::uint64_t limit_;
    std::uint64_t used_ = 0;
};

}  // namespace korvo::sim
