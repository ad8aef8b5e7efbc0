// Throwing weapons and medicine as a side uses them from its inventory.
#include "BattleSide.h"
#include "Random.h"
#include "model/ItemDatabase.h"

namespace korvo {

AttackResult BattleSide::throwItem(int slot) {
    AttackResult result;
    Item& item = character_.inventory.at(static_cast<std::size_t>(slot));
    if (!item.isRange()) {
        return result;
    }
    if (!(character_.accuracy() > random_.below(100))) {
        result.missed = true;  // the weapon stays in the inventory
        return result;
    }
    // Each die counts 1 to sides; the thrower's Pow is not added.
    result.damage = item.dice;
    result.elements = item.elements;
    result.effects = item.ailments;
    result.damage += rollDice(item.dice, item.sides);
    item = items_.emptyItem();  // thrown, it is gone whatever the target does
    markChangedItems(inventoryBit(slot));
    return result;
}

void BattleSide::useMedicine(int slot, Prompt& prompt) {
    if (character_.inventory.at(static_cast<std::size_t>(slot)).category == Category::Medicine) {
        character_.useOrEquip(slot, items_, prompt);
        markChangedItems(inventoryBit(slot));
    }
}

}  // namespace korvo
