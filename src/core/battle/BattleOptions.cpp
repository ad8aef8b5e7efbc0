/*
 * Maps the battle pace options to and from the words they are stored under, using one small pair
 * table per enum that is searched linearly in both directions, and turns a speed into the clock's
 * period. battleOptionsFrom joins the two lookups, giving each word its own default when it names
 * nothing.
 */
#include "BattleOptions.h"

#include <array>
#include <utility>

namespace korvo {

namespace {

// Each value and each word appears once, so a lookup in either direction has at most one answer.
constexpr std::array<std::pair<ClockMode, std::string_view>, 2> kClockWords = {{
    {ClockMode::Active, "active"},
    {ClockMode::Wait, "wait"},
}};

constexpr std::array<std::pair<BattleSpeed, std::string_view>, 3> kSpeedWords = {{
    {BattleSpeed::Slow, "slow"},
    {BattleSpeed::Normal, "normal"},
    {BattleSpeed::Fast, "fast"},
}};

// A value absent from the table gives an empty view.
template <typename Value, std::size_t N>
std::string_view wordOf(const std::array<std::pair<Value, std::string_view>, N>& words,
                        Value value) {
    for (const auto& [candidate, word] : words) {
        if (candidate == value) {
            return word;
        }
    }
    return {};
}

// Matching is exact and case-sensitive, so "Wait" names nothing.
template <typename Value, std::size_t N>
std::optional<Value> valueNamed(const std::array<std::pair<Value, std::string_view>, N>& words,
                                std::string_view word) {
    for (const auto& [value, candidate] : words) {
        if (candidate == word) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

// Any speed but Slow or Fast, Normal included, gives 100 ms.
int tickMilliseconds(BattleSpeed speed) {
    switch (speed) {
        case BattleSpeed::Slow:
            return 200;
        case BattleSpeed::Fast:
            return 50;
        default:
            return 100;
    }
}

std::string_view optionWord(ClockMode mode) {
    return wordOf(kClockWords, mode);
}

std::string_view optionWord(BattleSpeed speed) {
    return wordOf(kSpeedWords, speed);
}

std::optional<ClockMode> clockModeNamed(std::string_view word) {
    return valueNamed(kClockWords, word);
}

std::optional<BattleSpeed> battleSpeedNamed(std::string_view word) {
    return valueNamed(kSpeedWords, word);
}

BattleOptions battleOptionsFrom(std::string_view clockWord, std::string_view speedWord,
                                bool assistiveTechnology) {
    // A player who hears the log line by line cannot keep up with a running clock.
    const ClockMode fallback = assistiveTechnology ? ClockMode::Wait : ClockMode::Active;
    // Each word falls back on its own: "wait" with "turbo" and no assistive technology gives Wait
    // at Normal speed.
    return {clockModeNamed(clockWord).value_or(fallback),
            battleSpeedNamed(speedWord).value_or(BattleSpeed::Normal)};
}

}  // namespace korvo
