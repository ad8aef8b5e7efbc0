#include "Inventory.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "Prompt.h"
#include "battle/BattleTexts.h"
#include "info/ItemDescription.h"
#include "model/ItemDatabase.h"

namespace korvo {

TownAnswer offerDrop(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return TownAnswer::refused(TownRefusal::NoSuchOffer);
    }
    Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (item.isEmpty()) {
        return TownAnswer::refused(TownRefusal::EmptySlot);
    }
    const std::string question = "Really get rid of " + item.displayName() + "?";
    // Mended: the box defaults to No, so a double Enter throws nothing away.
    if (prompt.askWithDefault(question, Buttons::YesNo, Icon::Question, Answer::No) !=
        Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    item = items.emptyItem();
    return TownAnswer::done();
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

std::string curedText(AilmentSet cured) {
    std::vector<std::string> names;
    for (std::size_t bit = 0; bit < AILMENT_NAMES.size(); ++bit) {
        if ((cured & (1U << bit)) != 0) {
            std::string name(AILMENT_NAMES[bit]);
            for (char& c : name) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            names.push_back(std::move(name));
        }
    }
    if (names.empty()) {
        return {};
    }
    std::string list = names.back();
    if (names.size() > 1) {
        list = names[names.size() - 2] + " and " + list;
        for (std::size_t i = names.size() - 2; i-- > 0;) {
            list = names[i] + ", " + list;
        }
    }
    return "You are cured of " + list + ".";
}

TownAnswer useInTown(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return TownAnswer::refused(TownRefusal::NoSuchOffer);
    }
    const Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (item.isEmpty()) {
        return TownAnswer::refused(TownRefusal::EmptySlot);
    }
    // Mended: an item that could not be used here did nothing without a word.
    if (!hero.canUseOrEquip(slot)) {
        const TownAnswer refusal =
            TownAnswer::refused(TownRefusal::CannotUse, kCannotUseText, Icon::Stop);
        prompt.tellWithDetail(refusal.text, scrollPurpose(item), refusal.icon);
        return refusal;
    }
    AilmentSet cured = 0;
    // Mended: a medicine taken at full HP was gone without doing anything.
    if (item.category == Category::Medicine) {
        const std::string_view question = wastedMedicineQuestion(hero, item);
        if (!question.empty() && prompt.askWithDefault(question, Buttons::YesNo, Icon::Question,
                                                       Answer::No) != Answer::Yes) {
            return TownAnswer::refused(TownRefusal::Declined);
        }
        cured = static_cast<AilmentSet>(hero.ailments & item.ailments);
    }
    if (!hero.useOrEquip(slot, items, prompt)) {
        // Only a hand that must be cleared into a full inventory stops a usable item; the
        // refusal has been told already.
        return TownAnswer::refused(TownRefusal::NoRoom, kNoRoomText, Icon::Stop);
    }
    // Mended: a cure taken in town said nothing of what it cured.
    return tell(prompt, TownAnswer::done(0, curedText(cured)));
}

}  // namespace korvo
