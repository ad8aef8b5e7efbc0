// "Attack", "Parry" and "Panic!", and how the log reports an attack.
#include <array>
#include <string_view>

#include "Battle.h"
#include "Prompt.h"
#include "Random.h"
#include "battle/BattleTexts.h"

namespace korvo {

namespace {

// The ailments the report names, in the order it names them. The others take hold silently.
struct EffectLine {
    // The ailment bit this line stands for; reportResult tests it against the result's effects
    // with a bitwise and.
    AilmentSet ailment;
    std::string_view text;
};

// reportResult walks this array in order, so the lines always come in this order (Poison before
// Death, say). An ailment bit set in the effects but absent here produces no line at all.
constexpr std::array<EffectLine, 9> EFFECT_LINES = {{
    {Ailment::Poison, "Poisonous attack!"},
    {Ailment::Curse, "Cursed attack!"},
    {Ailment::Bind, "Binding effect!"},
    {Ailment::Illness, "Contracted illness!"},
    {Ailment::Slow, "Slowed down!"},
    {Ailment::Sleep, "Fast asleep!"},
    {Ailment::Blind, "Blinded!"},
    {Ailment::Undead, "Turned undead!"},
    {Ailment::Death, "Deadly attack!"},
}};

// Missed is tested before blocked, so a result that carries both reads as a miss. A hit whose
// damage was cut to 0 still says "dealt 0."
std::string outcomeLine(const AttackResult& result) {
    const std::string what = result.isSpell ? "The spell" : "The attack";
    if (result.missed) {
        return what + " missed.";
    }
    if (result.blocked) {
        return what + (result.isSpell ? " was blocked." : " was parried.");
    }
    return what + " dealt " + std::to_string(result.damage) + ".";
}

}  // namespace

// Runs only after target.receive, so it reports the result as receive rewrote it: a miss, a block,
// or the doubled or halved damage. The elemental line then the ailment lines follow the outcome
// line.
void Battle::reportResult(const AttackResult& result) {
    if (!log_.writes()) {
        return;  // the report only writes lines
    }
    addLogLine(outcomeLine(result));
    if (result.elementalEffect < 0) {
        addLogLine("Damage resisted!");
    } else if (result.elementalEffect > 0) {
        addLogLine("Extra effective!");
    }
    for (const EffectLine& effect : EFFECT_LINES) {
        if ((result.effects & effect.ailment) != 0) {
            addLogLine(effect.text);
        }
    }
}

// The attacker is identified by address: only heroSide_ gets "You attack." The order matters,
// because receive changes the result that reportResult then prints.
void Battle::strike(BattleSide& attacker, BattleSide& target) {
    AttackResult result = attacker.prepareAttack();
    if (&attacker == &heroSide_) {
        addLogLine("You attack.");
    } else {
        addLogLine("The ", opponent().name, " attacks.");
    }
    target.receive(result);
    reportResult(result);
}

// Parrying is cleared first so that a parry from an earlier turn does not outlast this attack.
// With DoubleAttack, the second strike prepares and rolls its own result. AutoParry sets parrying
// again after the strikes.
CommandResult Battle::attack() {
    if (!isEnabled(Command::Attack)) {
        return CommandResult::refused(Refusal::CommandsDisabled);
    }
    heroSide_.setParrying(false);
    if (hero().hasAilment(Ailment::Curse)) {
        // The turn is not used up: the player may try again at once.
        addLogLine("You're cursed!");
        // The curse breaks on a roll of 0 out of five. Either way the command returns TurnKept and
        // endHeroTurn is not called.
        if (random_.below(5) == 0) {
            addLogLine("You broke the curse!");
            hero().cureAilments(Ailment::Curse);
        }
        return CommandResult::TurnKept;
    }
    strike(heroSide_, opponentSide_);
    if (hero().effectiveEnchantments(Enchantment::DoubleAttack) != 0) {
        strike(heroSide_, opponentSide_);
    }
    if (hero().effectiveEnchantments(Enchantment::AutoParry) != 0) {
        heroSide_.setParrying(true);
        addLogLine("You are awaiting attack.");
    }
    endHeroTurn();
    return CommandResult::TurnUsed;
}

// The flag set here lets BattleSide::receive block a weapon hit on a coin flip; spells ignore it.
// It lasts until attack or panic clears it.
CommandResult Battle::parry() {
    if (!isEnabled(Command::Parry)) {
        return CommandResult::refused(Refusal::CommandsDisabled);
    }
    heroSide_.setParrying(true);
    addLogLine("You are awaiting attack.");
    endHeroTurn();
    return CommandResult::TurnUsed;
}

CommandResult Battle::panic() {
    if (!isEnabled(Command::Panic)) {
        return CommandResult::refused(Refusal::CommandsDisabled);
    }
    heroSide_.setParrying(false);
    addLogLine("You panic in terror!");
    // A difference of 5 or less, negatives included, becomes 2, so the roll can never exceed 5.
    // For a difference of 10, rolls 6 to 9 from below(10) let the hero escape.
    int difference = hero().skillPower() - opponent().skillPower();
    if (difference <= 5) {
        difference = 2;
    }
    // Only a hero whose skill power exceeds the opponent's by 7 or more can get away.
    if (random_.below(difference) > 5) {
        // An escape closes the battle as Mercy without ending the hero's turn; both branches still
        // return TurnUsed.
        prompt_.tell(kMercyText, Icon::None);
        close(BattleEnd::Mercy);
    } else {
        endHeroTurn();
    }
    return CommandResult::TurnUsed;
}

}  // namespace korvo
