#include "Inventory.h"

#include <string>

#include "Prompt.h"

namespace korvo {

bool offerDrop(Character& hero, int slot, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return false;
    }
    Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (item.isEmpty()) {
        return false;
    }
    const std::string question = "Really get rid of " + item.displayName() + "?";
    // Mended: the box defaults to No, so a double Enter throws nothing away.
    if (prompt.askWithDefault(question, Buttons::YesNo, Icon::Question, Answer::No) !=
        Answer::Yes) {
        return false;
    }
    item.clear();
    return true;
}

}  // namespace korvo
