// Spells and mimic skills cast by the hero.
#include "Battle.h"
#include "battle/BattleTexts.h"

namespace korvo {

// The ability is checked before the spell, and the hero side pays and builds only once both pass,
// so a refusal changes nothing.
CommandResult Battle::castSpell(int level, int column) {
    if (!mayUseAbility(Ability::Magic)) {
        return abilityRefused(Ability::Magic);
    }
    if (const Refusal why = spellRefusal(hero(), level, column); why != Refusal::None) {
        return CommandResult::refused(why);
    }
    AttackResult result = heroSide_.castSpell(level, column);
    // The line is written also when the spell then fails.
    addLogLine(SPELL_LINES[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)]);
    // The opponent receives the result before it is reported, so the report reads what receive
    // left in it.
    opponentSide_.receive(result);
    reportResult(result);
    // The turn ends even when the spell failed or missed; a cast that gets this far always returns
    // TurnUsed.
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::useMimicSkill(int index) {
    if (!mayUseAbility(Ability::Mimic)) {
        return abilityRefused(Ability::Mimic);
    }
    if (const Refusal why = mimicSkillRefusal(hero(), index); why != Refusal::None) {
        return CommandResult::refused(why);
    }
    AttackResult result = heroSide_.useMimicSkill(index);
    addLogLine(MIMIC_SKILL_LINES[static_cast<std::size_t>(index)]);
    // Life Switch exchanges hp before the opponent receives the result, so whatever it receives
    // acts on the hp it got in the exchange.
    if (index == kLifeSwitch) {
        heroSide_.switchHp(opponentSide_);
    }
    opponentSide_.receive(result);
    reportResult(result);
    endHeroTurn();
    return CommandResult::TurnUsed;
}

}  // namespace korvo
