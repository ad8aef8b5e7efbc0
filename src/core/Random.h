#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvo {

// The one source of every roll in the game. rand() returns 0..32767; each roll is a fresh call,
// so the order in which a rule calls it is part of the rule.
class Random {
public:
    static constexpr int kMax = 32767;

    virtual ~Random() = default;
    virtual int rand() = 0;

    // rand() % n, the game's way of rolling a number below n. A die with fewer than one side
    // cannot be rolled: it gives 0 and takes no roll, so no remainder by 0 is ever computed.
    int below(int n);

    // Takes `rolls` rolls and looks at none of them: the next roll is the one after them.
    virtual void skip(std::uint64_t rolls);
};

// The game's generator: the classic linear congruential one, so that a seed gives the same
// sequence on every platform.
class GameRandom final : public Random {
public:
    explicit GameRandom(std::uint32_t seed = 1) : state_(seed) {}

    void seed(std::uint32_t seed) { state_ = seed; }
    int rand() override;
    // Jumps over the rolls at once, in a few steps however many there are.
    void skip(std::uint64_t rolls) override;

private:
    std::uint32_t state_;
};

// Thrown by a ScriptedRandom asked for more rolls than it was given.
class RollsExhausted : public std::runtime_error {
public:
    explicit RollsExhausted(std::size_t given);
};

// Returns the listed values in order; running dry throws RollsExhausted. Tests use it to pin
// down the number and order of rolls, and the battle simulator to replay them.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int> values = {}) : values_(std::move(values)) {}

    int rand() override;

    std::size_t used() const { return next_; }
    std::size_t remaining() const { return values_.size() - next_; }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace korvo
