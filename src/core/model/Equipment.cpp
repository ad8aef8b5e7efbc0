// The slot rules: which item goes into which hand, two-handed weapons, shields, two weapons,
// launchers with their ammunition, two accessories, and medicine.
#include <algorithm>

#include "Character.h"
#include "Prompt.h"

namespace korvo {

namespace {

// HP and MP that a medicine restores. Kept on purpose: the "Chemist" ability gives the plain
// values, while everyone else gets half as much again.
struct MedicineGain {
    int hp;
    int mp;
};

MedicineGain medicineGain(const Character& character, const Item& medicine) {
    if (character.hasAbility(Ability::Chemist)) {
        return {medicine.dice, medicine.sides};
    }
    return {medicine.dice * 3 / 2, medicine.sides * 3 / 2};
}

}  // namespace

bool Character::unequip(int slot, Prompt& prompt) {
    const auto freeSlot = std::find_if(inventory.begin(), inventory.end(),
                                       [](const Item& item) { return item.isEmpty(); });
    if (freeSlot == inventory.end()) {
        prompt.tell(kNoRoomText, Icon::Stop);
        return false;
    }
    equipment.at(static_cast<std::size_t>(slot)).mergeOrSwap(*freeSlot);
    addHp(0);
    return true;
}

bool Character::useOrEquip(int index, Prompt& prompt) {
    Item& item = inventory.at(static_cast<std::size_t>(index));
    Item& rightHand = equipment[Slot::RightHand];
    Item& leftHand = equipment[Slot::LeftHand];

    // Each case either puts one slot on, after at most one clearing, or refuses.
    int slotToPutOn = -1;
    int slotToClear = -1;
    switch (item.category) {
        case Category::Weapon:
            if (item.isTwoHandedSword()) {
                slotToClear = Slot::LeftHand;
                slotToPutOn = Slot::RightHand;
            } else if (!hasAbility(Ability::TwoWeapons)) {
                if (leftHand.isRange()) {
                    slotToClear = Slot::LeftHand;
                }
                slotToPutOn = Slot::RightHand;
            } else if (rightHand.isWeapon()) {
                slotToPutOn = rightHand.isTwoHandedSword() ? Slot::RightHand : Slot::LeftHand;
            } else {
                slotToClear = Slot::LeftHand;
                slotToPutOn = Slot::RightHand;
            }
            break;
        case Category::Armor:
            if (!item.isShield()) {
                slotToPutOn = Slot::Armor;
            } else if (!hasAbility(Ability::UseShield) || rightHand.isTwoHandedSword()) {
                return false;
            } else {
                if (!rightHand.isWeapon()) {
                    slotToClear = Slot::RightHand;
                }
                slotToPutOn = Slot::LeftHand;
            }
            break;
        case Category::Accessory:
            slotToPutOn = equipment[Slot::FirstAccessory].isEmpty() ? Slot::FirstAccessory
                                                                    : Slot::SecondAccessory;
            break;
        case Category::Range:
            if (item.isLauncher()) {
                if (!rightHand.isAmmunitionFor(item)) {
                    slotToClear = Slot::RightHand;
                }
                slotToPutOn = Slot::LeftHand;
            } else if (item.isAmmunition()) {
                if (!item.isAmmunitionFor(leftHand)) {
                    slotToClear = Slot::LeftHand;
                }
                slotToPutOn = Slot::RightHand;
            } else {
                return false;  // throwing weapons are thrown from the inventory in battle
            }
            break;
        case Category::Medicine: {
            const MedicineGain gain = medicineGain(*this, item);
            addHp(gain.hp);
            addMp(gain.mp);
            cureAilments(item.ailments);
            item.clear();
            break;
        }
        default:
            return false;  // ore, scrolls and empty slots
    }

    if (slotToClear >= 0 && !unequip(slotToClear, prompt)) {
        return false;
    }
    if (slotToPutOn >= 0) {
        equipment[static_cast<std::size_t>(slotToPutOn)].mergeOrSwap(item);
    }
    cureAilments(wornImmunities(Ailment::All));
    addHp(0);
    return true;
}

bool Character::addToInventory(const Item& item) {
    Item incoming = item;
    for (Item& slot : inventory) {
        if (slot.mergeStack(incoming)) {
            return true;
        }
        if (slot.isEmpty()) {
            slot = incoming;
            return true;
        }
    }
    return false;
}

}  // namespace korvo
