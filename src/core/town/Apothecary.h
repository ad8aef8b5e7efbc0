#pragma once

#include <array>
#include <string_view>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class Prompt;

// The apothecary's five services, top to bottom.
enum class Cure { HealHp, HealMp, CureToxins, LiftAilments, Transform };
inline constexpr int kCures = 5;

inline constexpr std::array<std::string_view, kCures> CURE_LABELS = {
    "Heal HP", "Heal MP", "Cure toxins", "Lift ailments", "Transform"};

// What a service costs the hero now. It grows with what there is to mend and with the hero's
// skill power; a service with nothing to mend costs 0.
int curePrice(const Character& hero, Cure cure);

// Buys a service at once, or refuses with the game's message when the money is short. Done,
// its amount the price paid, also for a service with nothing to mend (it costs 0).
TownAnswer buyCure(Character& hero, Cure cure, Prompt& prompt);

}  // namespace korvo
