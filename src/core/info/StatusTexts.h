#pragma once

#include <array>
#include <string>

#include "model/Character.h"

namespace korvo {

// The ten texts of the status screen's comprehensive page: the left column (damage, Defense,
// M Defense, Spell Power, Spell Fail) then the right column (Accuracy, Evasion, Spell Dodge,
// Skill power, Reputation).
std::array<std::string, 10> comprehensiveTexts(const Character& character);

}  // namespace korvo
