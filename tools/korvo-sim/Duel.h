#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Policy.h"
#include "SimSeams.h"
#include "battle/Battle.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

// Many battles of one hero against one opponent group, for balancing the game's content.
namespace korvo::sim {

// A battle that has not ended after this many ticks (over an hour and a half of game time) is
// given up as unfinished, and so is one that has taken this many rolls.
inline constexpr int kFightTickLimit = 60'000;
inline constexpr std::uint64_t kFightRollLimit = 1'000'000;

// How one battle went.
struct Fight {
    BattleEnd end = BattleEnd::None;  // None: given up as unfinished
    int ticks = 0;
};

// Fights a battle out: `act` presses what the player would whenever the hero's turn has come
// ("Attack" enabled). A battle past kFightTickLimit ticks or kFightRollLimit rolls (counted by the
// CountingRandom the battle rolls with) is given up as unfinished.
template <typename Act>
Fight fightOut(Battle& battle, Ticking ticking, Act act) {
    Fight result;
    try {
        while (battle.ended() == BattleEnd::None && battle.ticks() < kFightTickLimit) {
            if (ticking == Ticking::OneByOne) {
                battle.tick();
            } else {
                battle.tickToNextEvent(kFightTickLimit - battle.ticks());
            }
            if (battle.isEnabled(Command::Attack)) {
                act(battle);
            }
        }
        result.end = battle.ended();
    } catch (const RollLimitReached&) {
        result.end = BattleEnd::None;
    }
    result.ticks = battle.ticks();
    return result;
}

// Fights battle after battle of fresh copies of one hero against opponents of a list, in which
// a policy of its own plays the hero's turns (Policy::act; the attacker, attacking whenever
// "Attack" is enabled, unless told otherwise). The list is only read, so arenas on many threads
// share it: an arena copies the hero and each opponent it meets, once, and before each battle sets
// again only what the last one can have changed: the statistics and bit words, and the items the
// battle reports it changed (BattleSide::changedItems). So a battle copies no item records it did
// not touch and allocates nothing. The hero and the list must outlive the arena.
class Arena {
public:
    // The battles play with `items`, which must outlive the arena.
    Arena(const Character& hero, const std::vector<Character>& opponents, const ItemDatabase& items,
          Ticking ticking = Ticking::ToNextEvent, const PolicyEntry& policy = attackerPolicy());

    // A battle against opponent `entry` of the list.
    Fight fight(std::size_t entry, Random& random);

private:
    // A character as it was given, and the copy the battles are fought with.
    struct Fighter {
        const Character* original;
        Character copy;
        std::uint16_t changedItems = 0;  // by the last battle

        explicit Fighter(const Character& character) : original(&character), copy(character) {}
        // Makes the copy equal to the original again.
        void setAgain();
    };

    const ItemDatabase& items_;
    Ticking ticking_;
    std::unique_ptr<Policy> policy_;
    const std::vector<Character>& opponents_;
    Fighter hero_;
    std::vector<std::optional<Fighter>> met_;  // by entry: the opponents fought so far
};

// One battle as an Arena fights it.
Fight fight(const Character& hero, const Character& opponent, const ItemDatabase& items,
            Random& random, Ticking ticking = Ticking::ToNextEvent);

// What the battles against one opponent entry came to.
struct EntryTally {
    int entry = 0;
    std::string name;
    int battles = 0;
    int won = 0;
};

struct DuelReport {
    int battles = 0;
    int won = 0;
    int lost = 0;  // defeats, a battle in which both sides fell among them
    int unfinished = 0;
    std::vector<EntryTally> entries;  // the entries met, by entry number
    std::int64_t ticks = 0;           // over all battles
    double seconds = 0;               // the time the battles took
};

// Fights `battles` battles of fresh copies of `hero` against opponents drawn from `group` (0 to
// 9) out of `opponents`, which must hold the kOpponentsNeeded entries the groups draw. Battle i
// draws its opponent and rolls with a generator of its own, seeded with runSeed(seed, i); the
// battles are shared out among `jobs` threads (shareOut), which read the one list of opponents
// and `items`, and the report is the same whatever their number. Each thread's hero turns are
// played by a `policy` object of its own.
DuelReport duel(const Character& hero, const std::vector<Character>& opponents,
                const ItemDatabase& items, int group, int battles, std::uint32_t seed, int jobs = 1,
                const PolicyEntry& policy = attackerPolicy());

}  // namespace korvo::sim
