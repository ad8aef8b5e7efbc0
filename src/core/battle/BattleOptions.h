#pragma once

#include <optional>
#include <string_view>

namespace korvo {

// Whether the battle clock runs while the hero's turn is ready (the game's own way) or stops
// until the hero has acted.
enum class ClockMode { Active, Wait };

// How fast the battle clock ticks.
enum class BattleSpeed { Slow, Normal, Fast };

// The player's choice of pace. The defaults are the game's own: an active clock at 100 ms.
struct BattleOptions {
    ClockMode clock = ClockMode::Active;
    BattleSpeed speed = BattleSpeed::Normal;

    friend bool operator==(const BattleOptions&, const BattleOptions&) = default;
};

// The clock's period: Slow 200 ms, Normal 100 ms, Fast 50 ms.
int tickMilliseconds(BattleSpeed speed);

// The words the options are kept under ("active", "wait"; "slow", "normal", "fast"), and back.
// A word that is none of them names nothing.
std::string_view optionWord(ClockMode mode);
std::string_view optionWord(BattleSpeed speed);
std::optional<ClockMode> clockModeNamed(std::string_view word);
std::optional<BattleSpeed> battleSpeedNamed(std::string_view word);

// The options from their kept words. A word that is missing or means nothing gives its default:
// Active, or Wait when an assistive technology is at work; Normal speed.
BattleOptions battleOptionsFrom(std::string_view clockWord, std::string_view speedWord,
                                bool assistiveTechnology);

}  // namespace korvo
