// The abilities the hero can use in battle: Steal (with Mug), Sense, Chakra, Concentrate, Osmose
// and Study.
#include <algorithm>
#include <iterator>

#include "Battle.h"
#include "Random.h"
#include "battle/BattleScreen.h"
#include "model/ItemDatabase.h"

namespace korvo {

// Both conditions must hold: the Ability button is enabled and the hero has learned the ability.
// abilityRefused checks the button first to say which one failed.
bool Battle::mayUseAbility(Ability ability) const {
    return isEnabled(Command::Ability) && hero().hasAbility(ability);
}

CommandResult Battle::abilityRefused(Ability ability) const {
    if (!isEnabled(Command::Ability)) {
        return CommandResult::refused(Refusal::CommandsDisabled);
    }
    return CommandResult::refused(hero().hasAbility(ability) ? Refusal::None
                                                             : Refusal::AbilityNotLearned);
}

// Only the six abilities that act at once are dispatched here. Magic and Mimic need a spell or
// skill chosen first, so they, like any value outside the enumeration, come back as NeedsChoice.
CommandResult Battle::useAbility(BattleAbility ability) {
    switch (ability) {
        case BattleAbility::Steal:
            return steal();
        case BattleAbility::Sense:
            return sense();
        case BattleAbility::Chakra:
            return chakra();
        case BattleAbility::Concentrate:
            return concentrate();
        case BattleAbility::Osmose:
            return osmose();
        case BattleAbility::Study:
            return study();
        case BattleAbility::Magic:
        case BattleAbility::Mimic:
            break;
    }
    return CommandResult::refused(Refusal::NeedsChoice);
}

CommandResult Battle::steal() {
    if (!mayUseAbility(Ability::Steal)) {
        return abilityRefused(Ability::Steal);
    }
    // Kept on purpose: the steal goes ahead only when the roll is above the threshold, so the
    // stronger thief fails more often.
    const int threshold = hero().skillPower() + 50 - opponent().skillPower();
    auto& loot = opponent().inventory;
    // The search runs from the back, so the last non-empty slot of the opponent's inventory is the
    // one taken.
    const auto found =
        std::find_if(loot.rbegin(), loot.rend(), [](const Item& item) { return !item.isEmpty(); });
    // The roll of 0..99 comes before the loot is checked, so a failed steal and an opponent with
    // nothing both use exactly one roll. With hero power 30 against 20 the threshold is 60, and
    // only rolls 61..99 steal.
    if (random_.below(100) <= threshold) {
        addLogLine("Couldn't steal.");
    } else if (found == loot.rend()) {
        addLogLine("Nothing to steal.");
    } else {
        if (hero().addToInventory(*found)) {
            addLogLine("Stole an item!");
            *found = items_.emptyItem();
            heroSide_.markChangedItems(BattleSide::kWholeInventory);
            // The reverse iterator becomes a forward index: the last slot, at rbegin, lies size
            // steps from rend, so it gives size - 1.
            opponentSide_.markChangedItems(
                BattleSide::inventoryBit(static_cast<int>(std::distance(found, loot.rend()) - 1)));
        } else {
            addLogLine("Can't carry anymore.");
        }
        // Mug strikes whenever there was something to take, even if the hero could not carry it.
        if (hero().hasAbility(Ability::Mug)) {
            strike(heroSide_, opponentSide_);
        }
    }
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::sense() {
    if (!mayUseAbility(Ability::Sense)) {
        return abilityRefused(Ability::Sense);
    }
    screen_.showStatus(opponent());
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::chakra() {
    if (!mayUseAbility(Ability::Chakra)) {
        return abilityRefused(Ability::Chakra);
    }
    // Skill power 30 gives 25 percent; from 75 on the share stays at 40, so a hero with 200 max hp
    // regains at most 80.
    const int percent = std::min(hero().skillPower() / 3 + 15, 40);
    const int hpGain = hero().effectiveMaxHp() * percent / 100;
    const int mpGain = hero().effectiveMaxMp() * percent / 100;
    addLogLine("You focus on yourself.");
    hero().addHp(hpGain);
    hero().addMp(mpGain);
    hero().clearEnchantments(Enchantment::Concentrate);
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::concentrate() {
    if (!mayUseAbility(Ability::Concentrate)) {
        return abilityRefused(Ability::Concentrate);
    }
    addLogLine("You focus on your enemy.");
    hero().addEnchantments(Enchantment::Concentrate);
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::osmose() {
    if (!mayUseAbility(Ability::Osmose)) {
        return abilityRefused(Ability::Osmose);
    }
    // Hero power 40 against 25 gives 15 percent, so an opponent with 60 max mp loses 9, or all it
    // has if that is less; at 0 mp nothing moves.
    const int percent = std::clamp(hero().skillPower() - opponent().skillPower(), 1, 100);
    int amount = std::max(percent * opponent().effectiveMaxMp() / 100, 1);
    addLogLine("You absorb your enemy's magic.");
    amount = std::min(amount, opponent().mp);
    if (amount != 0) {
        opponent().spendMp(amount);
        hero().addMp(amount);  // what does not fit is lost
    }
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::study() {
    if (!mayUseAbility(Ability::Study)) {
        return abilityRefused(Ability::Study);
    }
    addLogLine("You study the ", opponent().name, ".");
    bool seen = false;
    // There are up to eight rolls, stopping at the first skill the opponent knows, so a study
    // takes one to eight rolls and learns at most one skill.
    for (int attempt = 0; attempt < 8 && !seen; ++attempt) {
        const int skill = random_.below(kMimicSkillCount);
        seen = opponent().hasMimicSkill(skill);
        if (seen) {
            hero().learnMimicSkill(skill);
            addLogLine("You saw something interesting.");
        }
    }
    if (!seen) {
        addLogLine("You didn't see anything.");
    }
    endHeroTurn();
    return CommandResult::TurnUsed;
}

}  // namespace korvo
