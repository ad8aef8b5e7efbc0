#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Climb.h"
#include "Policy.h"
#include "Random.h"
#include "Town.h"
#include "battle/VisitOpponents.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

// A hero's whole career, from a new hero to the strongest opponents: prepare in town, fight,
// take the spoils, save after a victory, and go back to the last save after a fall.
namespace korvo::sim {

// A career is given up as stuck after this many reloads of one save in a row.
inline constexpr int kStuckReloads = 50;
// The win rates the report follows, in percent.
inline constexpr std::array<int, 2> kMilestonePercents = {50, 80};
// Money and points are noted after every so many battles.
inline constexpr int kSampleEvery = 10;
// The report sums what was spent over stretches of this many battles.
inline constexpr int kStretchBattles = 100;

// A career after battle kSampleEvery, 2 * kSampleEvery, ...
struct CareerSample {
    int money = 0;
    int points = 0;  // unspent
    // What the town took so far, as Town counts it (a fall does not give it back); at most
    // INT_MAX.
    int moneySpent = 0;
    int pointsSpent = 0;
    // Each group's running win rate in percent (0 before its first fight).
    std::array<std::uint8_t, kClimbGroups> winRates{};

    bool operator==(const CareerSample&) const = default;
};

struct CareerSettings {
    int battles = 500;
    // Receives what the hero bought, sold, trained, learned and fought, one line each.
    std::vector<std::string>* events = nullptr;
    // Receives sample i (from 0) for every i below battles / kSampleEvery; a career that ended
    // early gives its last sample (or an empty one) for the battles it did not fight.
    std::function<void(int i, const CareerSample&)> sampled;
};

// One career, as the report reads it: a fixed size, whatever its length.
struct CareerRecord {
    int battles = 0;  // fought; fewer than asked only when stuck
    bool stuck = false;
    std::int64_t ticks = 0;
    int firstVictory = 0;    // the battle (from 1) of the first victory; 0 for none
    int winsOfFirstTen = 0;  // victories in battles 1 to 10
    // The battle (counted from 1) at which each group's running win rate first reached each
    // milestone; 0 when it never did.
    std::array<std::array<int, kMilestonePercents.size()>, kClimbGroups> reached{};
    std::array<int, kClimbGroups> deaths{};       // falls, each a reload, by the group fought
    std::array<int, kClimbGroups> battlesLost{};  // battles undone by those reloads
    std::array<int, kClimbGroups> fights{};
    StockEntries bought;  // the shop entries bought

    bool operator==(const CareerRecord&) const = default;
};

// Plays one career of `policy` against `opponents` (as OPP.DAT holds them; at least 15) with the
// game's `items`, every roll from `random`.
CareerRecord playCareer(Policy& policy, const OpponentRoster& opponents, const ItemDatabase& items,
                        const CareerSettings& settings, Random& random);
CareerRecord playCareer(Policy& policy, const std::vector<Character>& opponents,
                        const ItemDatabase& items, const CareerSettings& settings, Random& random);

// Many careers, kept small: each career's fixed record, and its samples side by side.
struct CareerRuns {
    int samples = 0;  // per career
    std::vector<CareerRecord> records;
    std::vector<CareerSample> sampled;  // career c's sample i at i * records.size() + c

    const CareerSample& sample(std::size_t career, std::size_t i) const {
        return sampled[i * records.size() + career];
    }
    bool operator==(const CareerRuns&) const = default;
};

// Plays `careers` careers of the policy, on `jobs` threads (shareOut) that all read `opponents`
// and `items`; career i plays from runSeed(seed, i), so the careers do not depend on how many
// run side by side.
CareerRuns playCareers(const PolicyEntry& policy, const std::vector<Character>& opponents,
                       const ItemDatabase& items, int careers, int battles, std::uint32_t seed,
                       int jobs);

}  // namespace korvo::sim
