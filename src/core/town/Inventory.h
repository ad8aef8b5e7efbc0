#pragma once

#include <string>
#include <string_view>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class ItemDatabase;
class Prompt;

// Asks "Really get rid of %s?" for inventory slot `slot` and empties the slot on Yes: it holds
// the empty item of `items`. An empty slot asks nothing. Done when the slot was emptied.
TownAnswer offerDrop(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt);

// The question before a medicine that would restore nothing and cure nothing the hero has, or
// an empty text when it would do some good.
std::string_view wastedMedicineQuestion(const Character& hero, const Item& medicine);

// The line told after a medicine cured `cured` ("You are cured of poison."), or an empty text
// when it cured nothing.
std::string curedText(AilmentSet cured);

// The inventory screen's "Use/equip" on inventory slot `slot`. An item that cannot be used here
// says "You can't use that now."; a medicine that would be wasted asks first (default No), and
// one that cures an ailment says which. An empty slot does nothing. Done when the hero changed.
// A slot emptied holds the empty item of `items`.
TownAnswer useInTown(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt);

}  // namespace korvo
