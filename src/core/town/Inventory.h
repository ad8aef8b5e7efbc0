#pragma once

#include <string_view>

#include "model/Character.h"

namespace korvo {

class Prompt;

// Asks "Really get rid of %s?" for inventory slot `slot` and empties the slot on Yes. An empty
// slot asks nothing. Returns whether the slot was emptied.
bool offerDrop(Character& hero, int slot, Prompt& prompt);

// The question before a medicine that would restore nothing and cure nothing the hero has, or
// an empty text when it would do some good.
std::string_view wastedMedicineQuestion(const Character& hero, const Item& medicine);

// The inventory screen's "Use/equip" on inventory slot `slot`. An item that cannot be used here
// says "You can't use that now."; a medicine that would be wasted asks first (default No). An
// empty slot does nothing. Returns whether the hero changed.
bool useInTown(Character& hero, int slot, Prompt& prompt);

}  // namespace korvo
