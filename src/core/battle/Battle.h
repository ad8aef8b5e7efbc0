#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/AttackResult.h"
#include "battle/BattleLog.h"
#include "battle/BattleSide.h"
#include "battle/Choosers.h"
#include "battle/CommandResult.h"

namespace korvo {

class BattleScreen;
class ItemDatabase;
class Prompt;
class Random;

// The five command buttons of the battle screen.
enum class Command { Attack, Parry, Ability, Item, Panic };

inline constexpr int kCommandCount = 5;
inline constexpr std::array<std::string_view, kCommandCount> COMMAND_LABELS = {
    "Attack", "Parry", "Ability...", "Item...", "Panic!"};

// How a battle ended, if it has.
enum class BattleEnd { None, Defeat, Victory, Mercy, Closed };

// One battle between the hero and an opponent, without a window. Whoever drives it calls tick()
// every 100 milliseconds (the screen stops its clock while a chooser is open) and the hero's
// commands when the player chooses them, and shows the gauges, the log and the enabled commands
// as the battle reports them. A driver without a clock to show, as the tools are, may call
// tickToNextEvent() instead and skip the ticks on which nothing can happen.
//
// Every item the battle empties (a steal, a throw, a shot, a medicine) leaves the empty item of
// `items`, which must outlive the battle. Every roll goes through `random`, in the order the
// rules make them. Message boxes go through
// `prompt`, the status screen of Sense through `screen`. When the battle ends, by a fallen side,
// by mercy or by a close request, both sides are released (the end-of-battle clean-up) and
// ended() says how; after that every call does nothing.
class Battle {
public:
    static constexpr int kFullGauge = 3600;

    Battle(Character& hero, Character& opponent, const ItemDatabase& items, Random& random,
           Prompt& prompt, BattleScreen& screen, LogHistory history = LogHistory::Kept);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // --- The turn cycle (Battle.cpp) ---

    // One clock tick: both gauges fill, a full hero gauge enables the commands (or the hero
    // sleeps on), a full opponent gauge lets the opponent act on one tick in three, and then a
    // fallen side ends the battle.
    void tick();
    // Ticks up to and including the next tick on which the battle changes beyond its gauges and
    // rolls: one that fills the hero's gauge (he is readied, or sleeps on), on which the opponent
    // takes its turn, or that finds a side fallen (the battle ends). The ticks before it only add
    // each side's gain, which nothing changes while no one acts, and roll for a full opponent
    // gauge that goes on waiting; the gains of a stretch without rolls are added at once. Runs at
    // most `maxTicks` ticks and returns how many it ran (0 once the battle has ended): every
    // roll, log line, gauge and ending is what as many calls of tick() give.
    int tickToNextEvent(int maxTicks);
    // Poison and Regen on the hero, an empty gauge and disabled commands. Every command that
    // uses up the turn calls it.
    void endHeroTurn();
    // A close request from the window system: the battle ends with both sides standing.
    void requestClose();

    // The ticks the battle has run to their end, by either way.
    int ticks() const { return ticks_; }
    int fillFactor() const { return fillFactor_; }
    int heroGauge() const { return heroGauge_; }
    int opponentGauge() const { return opponentGauge_; }
    const BattleLog& log() const { return log_; }
    BattleEnd ended() const { return ended_; }
    // Whether the button is enabled. Enabled commands stay so until the next tick.
    bool isEnabled(Command command) const;

    Character& hero() { return heroSide_.character(); }
    const Character& hero() const { return heroSide_.character(); }
    Character& opponent() { return opponentSide_.character(); }
    const Character& opponent() const { return opponentSide_.character(); }
    const BattleSide& heroSide() const { return heroSide_; }
    const BattleSide& opponentSide() const { return opponentSide_; }

    // --- The hero's commands (HeroCommands.cpp) ---

    CommandResult attack();
    CommandResult parry();
    CommandResult panic();

    // --- Abilities (BattleAbilities.cpp) ---

    // Steal, Sense, Chakra, Concentrate, Osmose or Study; Magic and Mimic need a choice and are
    // castSpell and useMimicSkill. Refused unless the commands are enabled and the hero has it.
    CommandResult useAbility(BattleAbility ability);
    CommandResult steal();
    CommandResult sense();
    CommandResult chakra();
    CommandResult concentrate();
    CommandResult osmose();
    CommandResult study();

    // --- Magic and mimic skills (BattleMagic.cpp) ---

    // Refused unless the commands are enabled, the hero has "Magic" and the spell can be chosen.
    CommandResult castSpell(int level, int column);
    // Refused unless the commands are enabled, the hero has "Mimic" and the skill.
    CommandResult useMimicSkill(int index);

    // --- Items (BattleItems.cpp) ---

    // Throws or applies the item of inventory `slot`. Any other item: "You can't use that now."
    // and the turn is kept (the chooser stays open). Refused while "Item..." is disabled or for
    // an empty slot.
    CommandResult useItem(int slot);

private:
    // The clock tick with both sides' gains worked out. Returns whether anything happened but the
    // gains and a full opponent gauge's roll to wait on.
    bool tick(int heroGain, int opponentGain);
    // Writes a line joined from `pieces`; a log that writes nothing never joins them.
    template <typename... Pieces>
    void addLogLine(const Pieces&... pieces) {
        if (log_.writes()) {
            log_.add(joinLogPieces({std::string_view(pieces)...}));
        }
    }
    void enableCommands(bool on);
    void readyHero();
    void finishBattle();
    void close(BattleEnd end);
    // Poison, then Regen, each by a twelfth of the current hp (at least 1).
    void sufferTurnEffects(BattleSide& side);
    bool mayUseAbility(Ability ability) const;
    // Why mayUseAbility says no.
    CommandResult abilityRefused(Ability ability) const;

    // One attack of `attacker` on `target`, announced ("You attack." or "The %s attacks."), and
    // its report.
    void strike(BattleSide& attacker, BattleSide& target);
    void reportResult(const AttackResult& result);

    // The opponent's turn (OpponentTurn.cpp).
    void opponentTurn();
    void opponentFightsCurse();

    const ItemDatabase& items_;
    BattleSide heroSide_;
    BattleSide opponentSide_;
    Random& random_;
    Prompt& prompt_;
    BattleScreen& screen_;
    int fillFactor_ = 1;
    int ticks_ = 0;
    int heroGauge_ = 0;
    int opponentGauge_ = 0;
    bool commandsEnabled_ = false;
    bool itemEnabled_ = false;
    BattleEnd ended_ = BattleEnd::None;
    BattleLog log_;
};

}  // namespace korvo
