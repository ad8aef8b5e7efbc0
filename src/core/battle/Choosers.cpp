/*
 * Answers what the battle's choosers may offer. Each canChoose function is its refusal function
 * compared with None, and each refusal function checks the index's range first, then learning,
 * then cost or content, returning the first reason found. The empty-chooser texts scan every index
 * with those same checks. confirmBattleItem runs the item chooser's OK, asking through the Prompt
 * before a medicine that would be wasted is used.
 */
#include "Choosers.h"

#include "Prompt.h"
#include "battle/BattleTexts.h"
#include "info/ItemDescription.h"
#include "town/Inventory.h"

namespace korvo {

bool canChooseAbility(const Character& hero, BattleAbility ability) {
    const auto index = static_cast<std::size_t>(ability);
    // The range check comes first, so a BattleAbility cast from an out-of-range integer never
    // indexes the array.
    return index < ABILITY_BUTTONS.size() && hero.hasAbility(ABILITY_BUTTONS[index].needs);
}

bool canChooseSpell(const Character& hero, int level, int column) {
    return spellRefusal(hero, level, column) == Refusal::None;
}

Refusal spellRefusal(const Character& hero, int level, int column) {
    // isSpell goes first so that hasSpell and the cost table only ever see a real spell; a spell
    // neither learned nor affordable reports SpellNotLearned.
    if (!isSpell(level, column)) {
        return Refusal::NoSuchChoice;
    }
    if (!hero.hasSpell(level, column)) {
        return Refusal::SpellNotLearned;
    }
    const int cost =
        SPELL_MP_COST[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
    // The full table cost is compared, so a hero with 3 mp is refused a spell of cost 4 even when
    // Half MP would make it cheaper.
    return hero.mp >= cost ? Refusal::None : Refusal::TooLittleMp;
}

std::string spellButtonLabel(int level, int column) {
    if (!isSpell(level, column)) {
        // No spell gives an empty label rather than indexing the cost table out of range.
        return {};
    }
    const int cost =
        SPELL_MP_COST[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
    return std::string(spellName(level, column)) + " - " + std::to_string(cost);
}

bool canChooseMimicSkill(const Character& hero, int index) {
    return mimicSkillRefusal(hero, index) == Refusal::None;
}

Refusal mimicSkillRefusal(const Character& hero, int index) {
    if (index < 0 || index >= kMimicSkillCount) {
        return Refusal::NoSuchChoice;
    }
    return hero.hasMimicSkill(index) ? Refusal::None : Refusal::SkillNotAcquired;
}

bool canChooseItem(const Character& hero, int slot) {
    return itemRefusal(hero, slot) == Refusal::None;
}

Refusal itemRefusal(const Character& hero, int slot) {
    if (slot < 0 || slot >= kInventorySlots) {
        return Refusal::NoSuchChoice;
    }
    // Only emptiness is checked; whether the item works in battle is asked later by
    // confirmBattleItem.
    return hero.inventory[static_cast<std::size_t>(slot)].isEmpty() ? Refusal::EmptySlot
                                                                    : Refusal::None;
}

bool isUsableInBattle(const Item& item) {
    // A range item counts only when it is a throwing weapon; any other range item is refused.
    return item.category == Category::Medicine ||
           (item.isRange() && item.subtype == Subtype::ThrowingWeapon);
}

std::string_view emptyMimicChooserText(const Character& hero) {
    for (int skill = 0; skill < kMimicSkillCount; ++skill) {
        if (canChooseMimicSkill(hero, skill)) {
            return {};
        }
    }
    // Returned only when no index passes; one acquired skill gives the empty view.
    return "You have no mimic skill yet: Study copies one from an opponent who has it.";
}

std::string_view emptyItemChooserText(const Character& hero) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (canChooseItem(hero, slot)) {
            return {};
        }
    }
    return "You carry nothing: medicine and throwing weapons can be used in battle.";
}

bool confirmBattleItem(const Character& hero, int slot, Prompt& prompt) {
    if (!canChooseItem(hero, slot)) {
        // true closes the chooser without a question; the battle's own itemRefusal then refuses
        // the slot.
        return true;
    }
    const Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (!isUsableInBattle(item)) {
        prompt.tellWithDetail(kCannotUseText, scrollPurpose(item), Icon::Stop);
        return false;
    }
    // Mended: a medicine taken in battle at full HP was gone without the town's question.
    const std::string_view question =
        item.category == Category::Medicine ? wastedMedicineQuestion(hero, item) : "";
    // Any answer but Yes keeps the chooser open; an empty question closes it at once.
    return question.empty() || prompt.askWithDefault(question, Buttons::YesNo, Icon::Question,
                                                     Answer::No) == Answer::Yes;
}

}  // namespace korvo
