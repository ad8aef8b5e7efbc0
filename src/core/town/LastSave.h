#pragma once

#include <string>

#include "model/Character.h"

namespace korvo {

class Prompt;

// What a savegame brings back after a fall, and what the game says about it so that no save
// leaves the hero without a way back to a victory.

// The hero as its savegame brings it back: without enchantments and ailments, which a savegame
// does not keep.
Character asSaved(const Character& hero);

// Whether the saved hero would come back hurt.
bool savedHurt(const Character& hero);

// Whether the saved hero would come back hurt and unable to pay the apothecary's full heal.
bool saveInDanger(const Character& hero);

// The question before the main menu's save of a hero who would come back hurt: that a fall
// brings the hero back with these HP, what a full heal costs and the money, then "Save anyway?".
// Empty for a hero who would come back whole.
std::string saveQuestion(const Character& hero);

// Asks saveQuestion, when there is one, with No as the default (Escape is No too). True when the
// save should go ahead: a healthy hero, or Yes.
bool saveConfirmed(const Character& hero, Prompt& prompt);

// The lines the window after a fall adds when the last save, `saved` as read back, is in
// danger: how to get back on one's feet. Empty otherwise.
std::string wayBackText(const Character& saved);

}  // namespace korvo
