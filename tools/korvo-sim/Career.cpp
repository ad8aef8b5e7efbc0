/*
 * Plays simulated careers. playCareer loops over the battles: the policy prepares in the town,
 * then one visit runs through PolicyVisit, which asks the policy for a group, fights headlessly
 * while the policy acts, and asks it for the spoils. After each visit the record counts the fight,
 * the climb takes the result, and the hero goes back to the last save on a fall or is saved on a
 * win. Every kSampleEvery battles a sample goes to the settings' callback. playCareers spreads
 * careers over threads, with one policy object per thread and a seed per career.
 */
#include "Career.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "CommandLineTool.h"
#include "Duel.h"
#include "Jobs.h"
#include "Prompt.h"
#include "SimSeams.h"
#include "battle/BattleScreen.h"
#include "battle/Visit.h"
#include "battle/VisitOpponents.h"

namespace korvo::sim {

namespace {

// One battle in which the policy presses a command whenever the hero's turn has come. The hero
// fights in place: what the battle does to him stays.
Fight fightWith(Policy& policy, Character& hero, Character& opponent, const ItemDatabase& items,
                Random& random) {
    CountingRandom counted(random, kFightRollLimit);
    // Any prompt the battle raises gets its default button, and nothing is recorded.
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    HeadlessScreen screen;
    Battle battle(hero, opponent, items, counted, prompt, screen, LogHistory::Unwritten);
    // fightOut advances the battle to its next event each time and hands the battle to the policy;
    // the returned Fight carries the tick count that the visit adds to the record.
    return fightOut(battle, Ticking::ToNextEvent,
                    [&policy](Battle& fought) { policy.act(fought); });
}

// A visit played by the policy: the group from the climb so far, the battle, the spoils.
class PolicyVisit final : public VisitPlayer {
public:
    PolicyVisit(Policy& policy, const Climb& climb, int battle, const ItemDatabase& items,
                Random& random)
        : policy_(policy), climb_(climb), battle_(battle), items_(items), random_(random) {}

    // battle_ is the 0-based index from playCareer's loop.
    int chooseGroup() override { return policy_.chooseGroup(climb_, battle_); }
    void fight(Character& hero, Character& opponent) override {
        // A PolicyVisit is made fresh for each battle, so ticks_ holds only this visit's fight and
        // stays 0 if no fight happens.
        ticks_ = fightWith(policy_, hero, opponent, items_, random_).ticks;
    }
    int chooseSpoils(const Character& hero, const Character& opponent) override {
        return policy_.chooseSpoils(hero, opponent, items_);
    }
    int ticks() const { return ticks_; }

private:
    Policy& policy_;
    const Climb& climb_;
    int battle_;
    const ItemDatabase& items_;
    Random& random_;
    int ticks_ = 0;
};

// For example, the third battle won against an opponent gives "battle 3: <group name>, <opponent
// name>, won"; a fall appends ", fell".
std::string battleLine(int battle, int group, const Character& opponent, bool won, bool fell) {
    return "battle " + std::to_string(battle) + ": " +
           std::string(OPPONENT_GROUP_NAMES[static_cast<std::size_t>(group)]) + ", " +
           tool::printable(opponent.name) + (won ? ", won" : ", not won") + (fell ? ", fell" : "");
}

// Town counts spending in 64 bits, but CareerSample holds int, so totals clamp: 3,000,000,000
// becomes 2,147,483,647.
int atMostIntMax(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

// Only the group just fought is checked, because only its running rate changed. Battle numbers
// start at 1 so that 0 can keep meaning "not reached yet", and a milestone once set is never
// moved.
void noteMilestones(CareerRecord& record, const Climb& climb, int group, int battle) {
    auto& reached = record.reached[static_cast<std::size_t>(group)];
    for (std::size_t i = 0; i < kMilestonePercents.size(); ++i) {
        if (reached[i] == 0 && climb.reaches(group, kMilestonePercents[i])) {
            reached[i] = battle;
        }
    }
}

}  // namespace

CareerRecord playCareer(Policy& policy, const std::vector<Character>& opponents,
                        const ItemDatabase& items, const CareerSettings& settings, Random& random) {
    // Lets a single caller pass a plain vector; playCareers builds one roster and shares it across
    // every career instead.
    return playCareer(policy, OpponentRoster(opponents), items, settings, random);
}

CareerRecord playCareer(Policy& policy, const OpponentRoster& opponents, const ItemDatabase& items,
                        const CareerSettings& settings, Random& random) {
    CareerRecord record;
    Character hero;
    hero.name = "Hero";
    // The save starts as the new hero, so a fall before any victory reloads a fresh hero.
    Character saved = hero;
    int reloadsInARow = 0;
    int sinceSave = 0;
    // Built once and kept across every visit of the career.
    ReadOpponents visitOpponents(opponents);
    CareerSample sample;
    int samples = 0;
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    // Built once per career, so moneySpent and pointsSpent keep growing across reloads.
    Town town(hero, items, settings.events);
    Climb climb;
    for (int battle = 0; battle < settings.battles; ++battle) {
        policy.prepare(town);
        PolicyVisit player(policy, climb, battle, items, random);
        const VisitOutcome visit = playVisit(hero, visitOpponents, player, random, prompt);
        // Every visit must end in a fight, or the per-group counters below would have no group to
        // index.
        if (visit.end == VisitOutcome::End::NotFought) {
            throw std::logic_error("the policy chose no group to fight");
        }
        const int group = visit.group;
        const Character& opponent = visit.opponent;
        record.ticks += player.ticks();
        ++record.battles;
        ++record.fights[static_cast<std::size_t>(group)];
        ++sinceSave;
        const bool won = visit.end == VisitOutcome::End::Won;
        // Battles count from 1 here, so a win in the first battle (index 0) gives 1 and leaves 0
        // for no victory.
        if (won && record.firstVictory == 0) {
            record.firstVictory = battle + 1;
        }
        // Indices 0 to 9 are battles 1 to 10.
        if (won && battle < 10) {
            ++record.winsOfFirstTen;
        }
        const bool fell = visit.fell;
        if (settings.events != nullptr) {
            settings.events->push_back(battleLine(battle + 1, group, opponent, won, fell));
        }
        climb.record(group, won);
        noteMilestones(record, climb, group, battle + 1);
        // A battle neither won nor fallen keeps sinceSave growing without a save. For example, a
        // win, then two plain losses and a fall add 3 to battlesLost for the group of the fatal
        // fight.
        if (fell) {
            // A fallen hero is lost back to the last save.
            ++record.deaths[static_cast<std::size_t>(group)];
            record.battlesLost[static_cast<std::size_t>(group)] += sinceSave;
            hero = saved;
            sinceSave = 0;
            // Only a win resets the count, so 50 falls with no win between them mark the career
            // stuck; the loop still takes this battle's sample before it stops.
            if (++reloadsInARow >= kStuckReloads) {
                record.stuck = true;
            }
        } else if (won) {
            saved = hero;
            sinceSave = 0;
            reloadsInARow = 0;
        }
        // Samples come after battles 10, 20, and so on. The one sample object is overwritten in
        // place, so it still holds the latest values if the career stops early.
        if ((battle + 1) % kSampleEvery == 0) {
            sample.money = hero.money;
            sample.points = hero.points;
            sample.moneySpent = atMostIntMax(town.moneySpent());
            sample.pointsSpent = atMostIntMax(town.pointsSpent());
            for (int g = 0; g < kClimbGroups; ++g) {
                const int fights = climb.recentFights(g);
                // Integer percent, truncated: 7 wins in 9 recent fights gives 77.
                sample.winRates[static_cast<std::size_t>(g)] =
                    static_cast<std::uint8_t>(fights == 0 ? 0 : climb.recentWins(g) * 100 / fights);
            }
            if (settings.sampled) {
                settings.sampled(samples, sample);
            }
            ++samples;
        }
        if (record.stuck) {
            break;
        }
    }
    // A career that ended early stays as it was last sampled.
    for (; settings.sampled && samples < settings.battles / kSampleEvery; ++samples) {
        settings.sampled(samples, sample);
    }
    record.bought = town.bought();
    return record;
}

CareerRuns playCareers(const PolicyEntry& policy, const std::vector<Character>& opponents,
                       const ItemDatabase& items, int careers, int battles, std::uint32_t seed,
                       int jobs) {
    CareerRuns runs;
    // Integer division: 505 battles still give 50 samples per career.
    runs.samples = battles / kSampleEvery;
    runs.records.resize(static_cast<std::size_t>(careers));
    runs.sampled.resize(runs.records.size() * static_cast<std::size_t>(runs.samples));
    const OpponentRoster roster(opponents);
    // One slot per thread; a thread makes its policy on its first career and reuses it for every
    // later career it plays.
    std::vector<std::unique_ptr<Policy>> players(
        static_cast<std::size_t>(threadsFor(jobs, careers)));
    shareOut(jobs, careers, [&](int job, std::int64_t index) {
        std::unique_ptr<Policy>& player = players[static_cast<std::size_t>(job)];
        if (!player) {
            player = policy.make();
        }
        const auto career = static_cast<std::size_t>(index);
        const CareerSettings settings{
            .battles = battles, .sampled = [&](int i, const CareerSample& sample) {
                // Career c's sample i goes at i * careers + c. The vectors are sized before any
                // thread starts, so each career writes only its own elements and nothing
                // reallocates.
                runs.sampled[static_cast<std::size_t>(i) * runs.records.size() + career] = sample;
            }};
        // The seed depends on the career index, not on the thread, so results stay the same for
        // any jobs count.
        GameRandom random(runSeed(seed, static_cast<std::uint32_t>(index)));
        runs.records[career] = playCareer(*player, roster, items, settings, random);
    });
    return runs;
}

}  // namespace korvo::sim
