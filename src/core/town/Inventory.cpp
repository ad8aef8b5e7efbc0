#include "Inventory.h"

#include <string>

#include "Prompt.h"
#include "battle/BattleTexts.h"
#include "info/ItemDescription.h"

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

std::string_view wastedMedicineQuestion(const Character& hero, const Item& medicine) {
    const MedicineGain gain = medicineGain(hero, medicine);
    const bool restoresHp = gain.hp > 0 && hero.hp < hero.effectiveMaxHp();
    const bool restoresMp = gain.mp > 0 && hero.mp < hero.effectiveMaxMp();
    if (restoresHp || restoresMp || hero.hasAilment(medicine.ailments)) {
        return {};
    }
    if (gain.hp > 0) {
        return "Your HP is full. Use it anyway?";
    }
    if (gain.mp > 0) {
        return "Your MP is full. Use it anyway?";
    }
    return "It cures nothing you have. Use it anyway?";
}

bool useInTown(Character& hero, int slot, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return false;
    }
    const Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (item.isEmpty()) {
        return false;
    }
    // Mended: an item that could not be used here did nothing without a word.
    if (!hero.canUseOrEquip(slot)) {
        prompt.tellWithDetail(kCannotUseText, scrollPurpose(item), Icon::Stop);
        return false;
    }
    // Mended: a medicine taken at full HP was gone without doing anything.
    if (item.category == Category::Medicine) {
        const std::string_view question = wastedMedicineQuestion(hero, item);
        if (!question.empty() && prompt.askWithDefault(question, Buttons::YesNo, Icon::Question,
                                                       Answer::No) != Answer::Yes) {
            return false;
        }
    }
    return hero.useOrEquip(slot, prompt);
}

}  // namespace korvo
