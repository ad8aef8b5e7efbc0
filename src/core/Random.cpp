#include "Random.h"

#include <string>

namespace korvo {

RollsExhausted::RollsExhausted(std::size_t given)
    : std::runtime_error("ran out of scripted rolls after " + std::to_string(given)) {}

int Random::below(int n) {
    if (n < 1) {
        return 0;
    }
    return rand() % n;
}

void Random::skip(std::uint64_t rolls) {
    for (; rolls > 0; --rolls) {
        rand();
    }
}

void GameRandom::skip(std::uint64_t rolls) {
    // One roll maps the state by s -> s * a + c; n rolls are that map composed n times, built
    // from its squares.
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;
    std::uint32_t a = 214013u;
    std::uint32_t c = 2531011u;
    for (; rolls > 0; rolls >>= 1) {
        if ((rolls & 1u) != 0) {
            multiplier *= a;
            increment = increment * a + c;
        }
        c = (a + 1u) * c;
        a *= a;
    }
    state_ = state_ * multiplier + increment;
}

int GameRandom::rand() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

int ScriptedRandom::rand() {
    if (next_ >= values_.size()) {
        throw RollsExhausted(values_.size());
    }
    return values_[next_++];
}

}  // namespace korvo
