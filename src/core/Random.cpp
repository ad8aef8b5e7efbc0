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
