#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Character.h"

namespace korvo {

// The ten texts of the status screen's comprehensive page: the left column (damage, Defense,
// M Defense, Spell Power, Spell Fail) then the right column (Accuracy, Evasion, Spell Dodge,
// Skill power, Reputation).
std::array<std::string, 10> comprehensiveTexts(const Character& character);

// The names of the ailments in `ailments`, in bit order.
std::vector<std::string_view> ailmentNames(AilmentSet ailments);

// What Sense showed of `character`, kept for the rest of the battle: "Sense showed Dockside
// Bully: HP 12 of 20; Poison, Sleep." or "...; no ailments.".
std::string senseTrace(const Character& character);

}  // namespace korvo
