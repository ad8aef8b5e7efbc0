#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Random.h"

// The seam a battle's rolls run through in the simulator: a generator that counts what it hands
// out. Message boxes go to a ScriptedPrompt that presses the default button.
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

}  // namespace korvo::sim
