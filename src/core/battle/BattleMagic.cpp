// Spells and mimic skills cast by the hero.
#include "Battle.h"
#include "battle/BattleTexts.h"

namespace korvo {

CommandResult Battle::castSpell(int level, int column) {
    if (!mayUseAbility(Ability::Magic) || !canChooseSpell(hero(), level, column)) {
        return CommandResult::Refused;
    }
    AttackResult result = heroSide_.castSpell(level, column);
    // The line is written also when the spell then fails.
    addLogLine(std::string(
        SPELL_LINES[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)]));
    opponentSide_.receive(result);
    reportResult(result);
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::useMimicSkill(int index) {
    if (!mayUseAbility(Ability::Mimic) || !canChooseMimicSkill(hero(), index)) {
        return CommandResult::Refused;
    }
    AttackResult result = heroSide_.useMimicSkill(index);
    addLogLine(std::string(MIMIC_SKILL_LINES[static_cast<std::size_t>(index)]));
    if (index == kLifeSwitch) {
        heroSide_.switchHp(opponentSide_);
    }
    opponentSide_.receive(result);
    reportResult(result);
    endHeroTurn();
    return CommandResult::TurnUsed;
}

}  // namespace korvo
