#pragma once

#include "model/Character.h"

namespace korvo {

class Prompt;

// Asks "Really get rid of %s?" for inventory slot `slot` and empties the slot on Yes. An empty
// slot asks nothing. Returns whether the slot was emptied.
bool offerDrop(Character& hero, int slot, Prompt& prompt);

}  // namespace korvo
