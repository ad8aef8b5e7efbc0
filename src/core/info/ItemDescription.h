#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Item.h"

namespace korvo {

// The words the game uses for an item's properties, as the item information screen shows them.
struct ItemDescription {
    std::string_view categoryWord;  // "Weapon", "Armor", ...
    std::string_view subtypeWord;   // "Long Sword", "Shield", "Arrow(s)", ... or empty
    std::string_view firstLabel;    // what `dice` means: "Hit Dice", "Defense", "HP", ...
    std::string_view secondLabel;   // what `sides` means: "Sides", "M Def", "Number", ...
    std::string bonusLine;          // "+2 to Pow Mag", or empty without a bonus
    std::string purposeLine;        // what a scroll is for (scrollPurpose), empty for the rest
    // The titles of the pages of ailments, enchantments and elements the item has, in order.
    std::vector<std::string_view> bitPageTitles;
};

ItemDescription describeItem(const Item& item);

// What a scroll is good for, since nothing reads one: "Scrolls cannot be read; the shop buys this
// one for $20." Empty for any other item. Said on the scroll's card and under "You can't use that
// now.".
std::string scrollPurpose(const Item& item);

// The word for a subtype of a category, or empty when the category has no such subtype.
std::string_view subtypeWord(int category, int subtype);

// The word for a category, or empty for a value outside 0..7.
std::string_view categoryWord(int category);

}  // namespace korvo
