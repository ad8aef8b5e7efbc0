#include "Visit.h"

#include "Random.h"

namespace korvo {

int drawOpponentEntry(int group, Random& random) {
    switch (group) {
        case 0:  // "Ruffians"
        case 1:  // "Fighters"
        case 2:  // "Beasts"
            return random.below(4) + group * 4;
        case 3: {  // "Warriors"
            // Kept on purpose: entry 11 is never met here; entry 7 of the Fighters takes its place.
            const int entry = random.below(4) + 11;
            return entry == 11 ? 7 : entry;
        }
        default:
            break;
    }
    if (group < 0 || group >= kOpponentGroups) {
        return -1;
    }
    // From the "Robots" on, every group draws from the same fifteen entries.
    return random.below(15);
}

bool opponentBeaten(const Character& opponent) {
    return opponent.hp == 0;
}

int payPoints(Character& hero, const Character& opponent) {
    // Kept on purpose: an ill hero wins no points.
    if (hero.hasAilment(Ailment::Illness)) {
        return opponent.points;
    }
    hero.addPoints(opponent.points);
    return 0;
}

std::string pointsWithheldText(int points) {
    return "You are ill: the " + std::to_string(points) + " points of this victory are lost.";
}

const Item& spoilsItem(const Character& opponent, int slot) {
    if (slot < kEquipmentSlots) {
        return opponent.equipment.at(static_cast<std::size_t>(slot));
    }
    return opponent.inventory.at(static_cast<std::size_t>(slot - kEquipmentSlots));
}

bool canTakeSpoils(const Character& opponent, int slot) {
    return slot >= 0 && slot < kSpoilsSlots && spoilsItem(opponent, slot).price() != 0;
}

SpoilsPlace takeSpoils(Character& hero, const Character& opponent, int slot) {
    if (slot < 0 || slot >= kSpoilsSlots) {
        return SpoilsPlace::Nothing;
    }
    const Item& item = spoilsItem(opponent, slot);
    if (hero.addToInventory(item)) {
        return SpoilsPlace::Inventory;
    }
    hero.addMoney(item.price());
    return SpoilsPlace::Money;
}

std::string spoilsPaidText(const Item& item) {
    return "You have no room for " + item.displayName() + ", so you get " +
           std::to_string(item.price()) + " for it.";
}

}  // namespace korvo
