#pragma once

#include <string_view>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class Prompt;

// The player's ways of spending points, each asked and answered through the prompter: the price
// is quoted, too few points are refused with the game's message, and a Yes pays and learns.

// The statistic's label on the hero's panel and in the training question ("HP", "Pow").
std::string_view statisticLabel(Statistic statistic);

// One step of a statistic, clicked on the hero's status panel. The price quoted is the one from
// the value the panel shows; the step charges its own price from the base value.
TownAnswer offerStatisticStep(Character& hero, Statistic statistic, Prompt& prompt);

// An ability, clicked on the abilities screen. An ability already learned asks nothing.
TownAnswer offerAbility(Character& hero, Ability ability, Prompt& prompt);

// A spell, clicked on the spell screen. A spell already learned asks nothing.
TownAnswer offerSpell(Character& hero, int level, int column, Prompt& prompt);

}  // namespace korvo
