// The items the hero can use in battle: throwing weapons and medicine.
#include "Battle.h"
#include "Prompt.h"
#include "battle/BattleTexts.h"
#include "info/ItemDescription.h"

namespace korvo {

CommandResult Battle::useItem(int slot) {
    // With the commands enabled but Item off, Bind is what disables it, hence ItemDisabled; once
    // the battle has ended both buttons are off and the answer is CommandsDisabled.
    if (!isEnabled(Command::Item)) {
        return CommandResult::refused(isEnabled(Command::Attack) ? Refusal::ItemDisabled
                                                                 : Refusal::CommandsDisabled);
    }
    if (const Refusal why = itemRefusal(hero(), slot); why != Refusal::None) {
        return CommandResult::refused(why);
    }
    const Item& item = hero().inventory[static_cast<std::size_t>(slot)];
    if (item.category == Category::Medicine) {
        heroSide_.useMedicine(slot, prompt_);
        addLogLine("You applied the medicine.");
    } else if (isUsableInBattle(item)) {
        // The name is logged before throwItem, which may leave the empty item in the slot that
        // `item` refers to.
        addLogLine("You throw a ", item.displayName(), ".");
        AttackResult result = heroSide_.throwItem(slot);
        opponentSide_.receive(result);
        reportResult(result);
    } else {
        // The turn is kept without endHeroTurn, so the gauge stays full and the commands stay
        // enabled.
        prompt_.tellWithDetail(kCannotUseText, scrollPurpose(item), Icon::Stop);
        return CommandResult::TurnKept;
    }
    endHeroTurn();
    return CommandResult::TurnUsed;
}

}  // namespace korvo
