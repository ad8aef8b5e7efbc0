// The turn cycle: the clock, the gauges, the log, the command buttons and the end of a battle.
#include "Battle.h"

#include <algorithm>
#include <cstdint>

#include "Prompt.h"
#include "Random.h"
#include "battle/BattleTexts.h"

namespace korvo {

namespace {

// The gauge gained per point of speed and tick, fixed for the battle.
int fillFactorFor(const Character& hero, const Character& opponent) {
    const int meanSpeed = (opponent.effectiveSpd() + hero.effectiveSpd()) / 2;
    // Mended: a mean below 1 would divide by 0 and one above 180 would stop both gauges.
    return std::max(1, 180 / std::max(1, meanSpeed));
}

// What a side's gauge gains in one tick: doubled by Haste, then halved by Slow.
int gaugeGain(int fillFactor, const Character& character) {
    // Mended: a speed below 1 counts as 1, so that every side moves; and the gain is worked out
    // without wrapping round, so that a huge speed fills the gauge instead of stopping it.
    std::int64_t gain = std::int64_t{fillFactor} * std::max(1, character.effectiveSpd());
    if (character.effectiveEnchantments(Enchantment::Haste) != 0) {
        gain *= 2;
    }
    if (character.hasAilment(Ailment::Slow)) {
        // Mended: a gain of 1 halves to 0 and would never fill the gauge; a Slowed side still
        // gains at least 1.
        gain = std::max<std::int64_t>(1, gain / 2);
    }
    return static_cast<int>(std::min<std::int64_t>(gain, Battle::kFullGauge));
}

int filled(int gauge, int gain) {
    return std::min(gauge + gain, Battle::kFullGauge);
}

// How many ticks of `gain` leave `gauge` short of full.
int ticksShortOfFull(int gauge, int gain) {
    return gauge >= Battle::kFullGauge ? 0 : (Battle::kFullGauge - 1 - gauge) / gain;
}

int startingGauge(const Character& character) {
    return character.hasAbility(Ability::Quick) ? Battle::kFullGauge / 2 : 0;
}

}  // namespace

Battle::Battle(Character& hero, Character& opponent, const ItemDatabase& items, Random& random,
               Prompt& prompt, BattleScreen& screen, LogHistory history)
    : items_(items),
      heroSide_(hero, items, random),
      opponentSide_(opponent, items, random),
      random_(random),
      prompt_(prompt),
      screen_(screen),
      fillFactor_(fillFactorFor(hero, opponent)),
      heroGauge_(startingGauge(hero)),
      opponentGauge_(startingGauge(opponent)),
      log_(history) {}

void Battle::tick() {
    if (ended_ != BattleEnd::None) {
        return;
    }
    tick(gaugeGain(fillFactor_, hero()), gaugeGain(fillFactor_, opponent()));
    ++ticks_;
}

int Battle::tickToNextEvent(int maxTicks) {
    if (ended_ != BattleEnd::None) {
        return 0;
    }
    // Nothing changes the gains until someone acts. A gain of at least 1 fills any gauge within
    // kFullGauge ticks.
    const int heroGain = gaugeGain(fillFactor_, hero());
    const int opponentGain = gaugeGain(fillFactor_, opponent());
    const bool fallen = heroSide_.isDefeated() || opponentSide_.isDefeated();
    int ran = 0;
    while (ran < maxTicks) {
        if (!fallen && opponentGauge_ == kFullGauge && heroGauge_ < kFullGauge - heroGain) {
            // A tick on which the opponent's full gauge rolls and the hero's does not fill, as
            // tick() runs it: unless the roll lets the opponent act, only the hero's gauge moves.
            heroGauge_ += heroGain;
            const bool acts = random_.below(3) == 0;
            if (acts) {
                opponentTurn();
                if (heroSide_.isDefeated() || opponentSide_.isDefeated()) {
                    finishBattle();
                }
            }
            ++ran;
            ++ticks_;
            if (acts) {
                break;
            }
            continue;
        }
        const int quiet =
            fallen ? 0
                   : std::min({ticksShortOfFull(heroGauge_, heroGain),
                               ticksShortOfFull(opponentGauge_, opponentGain), maxTicks - ran});
        heroGauge_ += quiet * heroGain;
        opponentGauge_ += quiet * opponentGain;
        ran += quiet;
        ticks_ += quiet;
        if (ran == maxTicks) {
            break;
        }
        const bool event = tick(heroGain, opponentGain);
        ++ran;
        ++ticks_;
        if (event) {
            break;
        }
    }
    return ran;
}

bool Battle::tick(int heroGain, int opponentGain) {
    heroGauge_ = filled(heroGauge_, heroGain);
    opponentGauge_ = filled(opponentGauge_, opponentGain);
    bool event = false;
    if (heroGauge_ == kFullGauge) {
        readyHero();
        event = true;
    }
    if (opponentGauge_ == kFullGauge && random_.below(3) == 0) {
        opponentTurn();
        event = true;
    }
    // Only here, after both sides had their chance in this tick, does a fallen side end it.
    if (heroSide_.isDefeated() || opponentSide_.isDefeated()) {
        finishBattle();
        event = true;
    }
    return event;
}

void Battle::readyHero() {
    if (!hero().hasAilment(Ailment::Sleep)) {
        enableCommands(true);
        return;
    }
    if (random_.below(3) != 0) {
        addLogLine("You have awakened!");
        hero().cureAilments(Ailment::Sleep);
        enableCommands(true);
    } else {
        addLogLine("You are sleeping soundly.");
        endHeroTurn();
    }
}

void Battle::sufferTurnEffects(BattleSide& side) {
    Character& character = side.character();
    if (character.hasAilment(Ailment::Poison)) {
        side.takeDamage(std::max(character.hp / 12, 1));
    }
    if (character.effectiveEnchantments(Enchantment::Regen) != 0) {
        character.addHp(std::max(character.hp / 12, 1));
    }
}

void Battle::endHeroTurn() {
    if (ended_ != BattleEnd::None) {
        return;
    }
    sufferTurnEffects(heroSide_);
    heroGauge_ = 0;
    enableCommands(false);
}

void Battle::enableCommands(bool on) {
    commandsEnabled_ = on;
    itemEnabled_ = on && !hero().hasAilment(Ailment::Bind);
}

bool Battle::isEnabled(Command command) const {
    if (ended_ != BattleEnd::None) {
        return false;
    }
    return command == Command::Item ? itemEnabled_ : commandsEnabled_;
}

void Battle::finishBattle() {
    // The hero is asked first, so a battle in which both sides fell is lost.
    if (heroSide_.isDefeated()) {
        prompt_.tell(kDefeatedText, Icon::Stop);
        close(BattleEnd::Defeat);
    } else {
        prompt_.tell(kVictoryText, Icon::Exclamation);
        close(BattleEnd::Victory);
    }
}

void Battle::requestClose() {
    if (ended_ == BattleEnd::None) {
        close(BattleEnd::Closed);
    }
}

void Battle::close(BattleEnd end) {
    heroSide_.release();
    opponentSide_.release();
    commandsEnabled_ = false;
    itemEnabled_ = false;
    ended_ = end;
}

}  // namespace korvo
