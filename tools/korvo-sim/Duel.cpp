#include "Duel.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "Prompt.h"
#include "SimSeams.h"
#include "battle/BattleScreen.h"
#include "battle/Visit.h"

namespace korvo::sim {

Fight fight(const Character& hero, const Character& opponent, Random& random) {
    Character fighter = hero;
    Character foe = opponent;
    CountingRandom counted(random, kFightRollLimit);
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    HeadlessScreen screen;
    Battle battle(fighter, foe, counted, prompt, screen, LogHistory::Dropped);
    Fight result;
    try {
        while (battle.ended() == BattleEnd::None && result.ticks < kFightTickLimit) {
            battle.tick();
            ++result.ticks;
            if (battle.isEnabled(Command::Attack)) {
                battle.attack();
            }
        }
    } catch (const RollLimitReached&) {
        return result;
    }
    result.end = battle.ended();
    return result;
}

DuelReport duel(const Character& hero, const std::vector<Character>& opponents, int group,
                int battles, std::uint32_t seed) {
    GameRandom random(seed);
    DuelReport report;
    std::map<int, EntryTally> entries;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < battles; ++i) {
        const int entry = drawOpponentEntry(group, random);
        const Character& opponent = opponents.at(static_cast<std::size_t>(entry));
        const Fight result = fight(hero, opponent, random);
        EntryTally& tally = entries[entry];
        tally.entry = entry;
        tally.name = opponent.name;
        ++tally.battles;
        ++report.battles;
        report.ticks += result.ticks;
        if (result.end == BattleEnd::Victory) {
            ++tally.won;
            ++report.won;
        } else if (result.end == BattleEnd::Defeat) {
            ++report.lost;
        } else {
            ++report.unfinished;
        }
    }
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& [entry, tally] : entries) {
        report.entries.push_back(tally);
    }
    return report;
}

}  // namespace korvo::sim
