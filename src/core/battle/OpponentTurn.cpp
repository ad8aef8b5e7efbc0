// The opponent's turn: it attacks or parries by its own dice, and never uses anything else.
#include "Battle.h"
#include "Random.h"

namespace korvo {

void Battle::opponentTurn() {
    sufferTurnEffects(opponentSide_);
    if (opponent().hasAilment(Ailment::Sleep)) {
        if (random_.below(3) == 0) {
            addLogLine("Your opponent is sound asleep.");
            opponentGauge_ = 0;
            return;
        }
        addLogLine("Your opponent awakens!");
        opponent().cureAilments(Ailment::Sleep);
    }
    const bool attacks = random_.below(2) == 0;
    if (attacks) {
        if (opponent().hasAilment(Ailment::Curse)) {
            opponentFightsCurse();
            return;
        }
        opponentSide_.setParrying(false);
        strike(opponentSide_, heroSide_);
        if (opponent().effectiveEnchantments(Enchantment::DoubleAttack) != 0) {
            strike(opponentSide_, heroSide_);
        }
    }
    if (!attacks || opponent().effectiveEnchantments(Enchantment::AutoParry) != 0) {
        opponentSide_.setParrying(true);
        addLogLine("The ", opponent().name, " awaits attack.");
    }
    opponentGauge_ = 0;
}

void Battle::opponentFightsCurse() {
    // Kept on purpose: a cursed opponent keeps its full gauge and tries again on a later tick,
    // suffering its Poison and Regen again on every try.
    addLogLine("The ", opponent().name, " is cursed!");
    if (random_.below(5) == 0) {
        addLogLine("The ", opponent().name, " broke the curse!");
        opponent().cureAilments(Ailment::Curse);
    }
}

}  // namespace korvo
