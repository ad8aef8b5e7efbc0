// The slot rules: which item goes into which hand, two-handed weapons, shields, two weapons,
// launchers with their ammunition, two accessories, and medicine.
#include <algorithm>
#include <optional>

#include "Character.h"
#include "ItemDatabase.h"
#include "Prompt.h"

namespace korvo {

// A Chemist gains the medicine's dice as HP and its sides as MP unchanged; anyone else gains each
// times 3/2, rounded down, so 5 dice and 3 sides give 7 HP and 4 MP.
MedicineGain medicineGain(const Character& character, const Item& medicine) {
    if (character.hasAbility(Ability::Chemist)) {
        return {medicine.dice, medicine.sides};
    }
    return {medicine.dice * 3 / 2, medicine.sides * 3 / 2};
}

namespace {

// The whole inventory slot becomes the empty item, so taking the medicine uses it up at once,
// after its ailments are cured.
void takeMedicine(Character& character, Item& medicine, const Item& empty) {
    const MedicineGain gain = medicineGain(character, medicine);
    character.addHp(gain.hp);
    character.addMp(gain.mp);
    character.cureAilments(medicine.ailments);
    medicine = empty;
}

// Where an item goes when it is put on: the slot it takes, after clearing at most one other slot
// into the inventory (kNoSlot when none needs clearing).
constexpr int kNoSlot = -1;

// useOrEquip first moves the item in `clear` to the inventory through unequip, then puts the new
// item into `putOn`, where mergeOrSwap sends the item that held that slot back to the inventory
// slot the new one came from.
struct Placement {
    int putOn;
    int clear = kNoSlot;
};

// A two-handed sword takes the right hand and empties the left. Without TwoWeapons, a weapon takes
// the right hand and empties the left only when it holds a range item. With TwoWeapons, a second
// weapon goes to the left hand, unless the right holds a two-handed sword, which it then replaces.
// With no weapon in the right hand, it goes there and the left hand is emptied.
Placement weaponPlacement(const Character& character, const Item& weapon) {
    const Item& rightHand = character.equipment[Slot::RightHand];
    if (weapon.isTwoHandedSword()) {
        return {Slot::RightHand, Slot::LeftHand};
    }
    if (!character.hasAbility(Ability::TwoWeapons)) {
        const bool launcherInLeftHand = character.equipment[Slot::LeftHand].isRange();
        return {Slot::RightHand, launcherInLeftHand ? Slot::LeftHand : kNoSlot};
    }
    if (rightHand.isWeapon()) {
        return {rightHand.isTwoHandedSword() ? Slot::RightHand : Slot::LeftHand};
    }
    return {Slot::RightHand, Slot::LeftHand};
}

// Body armor always swaps into the Armor slot. A shield needs UseShield and no two-handed sword;
// it goes to the left hand and empties the right hand unless that holds a weapon, so ammunition
// there is taken off.
std::optional<Placement> armorPlacement(const Character& character, const Item& armor) {
    const Item& rightHand = character.equipment[Slot::RightHand];
    if (!armor.isShield()) {
        return Placement{Slot::Armor};
    }
    if (!character.hasAbility(Ability::UseShield) || rightHand.isTwoHandedSword()) {
        return std::nullopt;
    }
    return Placement{Slot::LeftHand, rightHand.isWeapon() ? kNoSlot : Slot::RightHand};
}

// A launcher and its ammunition pair across the hands: a launcher of subtype 2 in the left hand
// keeps ammunition of subtype 8 in the right, and any other right-hand item is taken off;
// ammunition treats the left hand the same way.
std::optional<Placement> rangePlacement(const Character& character, const Item& item) {
    if (item.isLauncher()) {
        const bool ammunitionReady = character.equipment[Slot::RightHand].isAmmunitionFor(item);
        return Placement{Slot::LeftHand, ammunitionReady ? kNoSlot : Slot::RightHand};
    }
    if (item.isAmmunition()) {
        const bool launcherReady = item.isAmmunitionFor(character.equipment[Slot::LeftHand]);
        return Placement{Slot::RightHand, launcherReady ? kNoSlot : Slot::LeftHand};
    }
    return std::nullopt;  // throwing weapons are thrown from the inventory in battle
}

// The slot decision for everything that is worn; nothing for what cannot be put on (ore,
// scrolls, medicine, empty slots, and a shield the character may not carry).
std::optional<Placement> placementOf(const Character& character, const Item& item) {
    switch (item.category) {
        case Category::Weapon:
            return weaponPlacement(character, item);
        case Category::Armor:
            return armorPlacement(character, item);
        case Category::Accessory:
            // The new accessory replaces the second accessory whenever the first slot is taken,
            // and that replaced item swaps into the inventory.
            return Placement{character.equipment[Slot::FirstAccessory].isEmpty()
                                 ? Slot::FirstAccessory
                                 : Slot::SecondAccessory};
        case Category::Range:
            return rangePlacement(character, item);
        default:
            return std::nullopt;
    }
}

}  // namespace

// The item goes to the first empty inventory slot and that slot's empty item comes back into the
// equipment slot; a full inventory leaves the equipment as it was and tells the player.
bool Character::unequip(int slot, const ItemDatabase& items, Prompt& prompt) {
    const auto freeSlot = std::find_if(inventory.begin(), inventory.end(),
                                       [](const Item& item) { return item.isEmpty(); });
    if (freeSlot == inventory.end()) {
        prompt.tell(kNoRoomText, Icon::Stop);
        return false;
    }
    equipment.at(static_cast<std::size_t>(slot)).mergeOrSwap(*freeSlot, items.emptyItem());
    addHp(0);
    return true;
}

// The slot named by `clear` is emptied before the new item is put on, so a failed unequip returns
// false with nothing changed. Ammunition equal to the worn stack merges into it and empties the
// inventory slot. Afterwards the character is cured of the ailments that wornImmunities reports.
bool Character::useOrEquip(int index, const ItemDatabase& items, Prompt& prompt) {
    Item& item = inventory.at(static_cast<std::size_t>(index));
    if (item.category == Category::Medicine) {
        takeMedicine(*this, item, items.emptyItem());
    } else {
        const std::optional<Placement> placement = placementOf(*this, item);
        if (!placement ||
            (placement->clear != kNoSlot && !unequip(placement->clear, items, prompt))) {
            return false;
        }
        equipment[static_cast<std::size_t>(placement->putOn)].mergeOrSwap(item, items.emptyItem());
    }
    cureAilments(wornImmunities(Ailment::All));
    addHp(0);
    return true;
}

// The same decision as useOrEquip without the room check, so it can be true where useOrEquip still
// fails because the inventory has no free slot for the cleared item.
bool Character::canUseOrEquip(int index) const {
    if (index < 0 || index >= kInventorySlots) {
        return false;
    }
    const Item& item = inventory[static_cast<std::size_t>(index)];
    return item.category == Category::Medicine || placementOf(*this, item).has_value();
}

// Slots are scanned in order and the first empty slot takes the item, so a matching stack that
// lies after an empty slot is not joined. False, with the item stored nowhere, when no slot stacks
// and none is empty.
bool Character::addToInventory(const Item& item) {
    for (Item& slot : inventory) {
        if (slot.joinStack(item)) {
            return true;
        }
        if (slot.isEmpty()) {
            slot = item;
            return true;
        }
    }
    return false;
}

}  // namespace korvo
