#pragma once

#include <string_view>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class Prompt;
class Random;

inline constexpr std::string_view kNotEnoughMpText = "You don't have enough MP.";
inline constexpr std::string_view kHealingWastedText = "Your HP is full. Use it anyway?";

// The button beside a learned healing spell on the spell screen: casts the spell of `level` on
// the hero at its full MP cost, or tells kNotEnoughMpText (stop icon) and rolls nothing when the
// MP do not reach. Done when the spell was cast, its amount the MP spent.
TownAnswer castHealingInTown(Character& hero, int level, Random& random, Prompt& prompt);

}  // namespace korvo
