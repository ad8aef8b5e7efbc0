#include "Choosers.h"

namespace korvo {

bool canChooseAbility(const Character& hero, BattleAbility ability) {
    const auto index = static_cast<std::size_t>(ability);
    return index < ABILITY_BUTTONS.size() && hero.hasAbility(ABILITY_BUTTONS[index].needs);
}

bool canChooseSpell(const Character& hero, int level, int column) {
    return hero.hasSpell(level, column) &&
           hero.mp >=
               SPELL_MP_COST[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
}

std::string spellButtonLabel(int level, int column) {
    if (!isSpell(level, column)) {
        return {};
    }
    const int cost =
        SPELL_MP_COST[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
    return std::string(spellName(level, column)) + " - " + std::to_string(cost);
}

bool canChooseMimicSkill(const Character& hero, int index) {
    return hero.hasMimicSkill(index);
}

bool canChooseItem(const Character& hero, int slot) {
    return slot >= 0 && slot < kInventorySlots &&
           !hero.inventory[static_cast<std::size_t>(slot)].isEmpty();
}

bool isUsableInBattle(const Item& item) {
    return item.category == Category::Medicine ||
           (item.isRange() && item.subtype == Subtype::ThrowingWeapon);
}

}  // namespace korvo
