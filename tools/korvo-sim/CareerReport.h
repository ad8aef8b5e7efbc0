#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Career.h"
#include "JsonReaders.h"

// What many careers of one policy came to: per group, when the running win rate reached each
// milestone, the falls and what they cost, money and points over time, and a player's time.
namespace korvo::sim {

// The time a player spends on a visit besides the battle itself: choosing the group, the
// spoils, the shop, the apothecary, training and saving.
inline constexpr int kVisitSeconds = 30;
// One battle tick lasts 100 ms.
inline constexpr double kSecondsPerTick = 0.1;

// The 10th, 50th and 90th percentile of a milestone's battle over all careers; empty where
// that share of careers never reached it.
struct Spread {
    std::optional<int> low, median, high;
    int reachedBy = 0;  // careers that reached it
};

struct GroupSummary {
    std::array<Spread, kMilestonePercents.size()> milestones;
    double fights = 0;       // per career, mean
    double deaths = 0;       // per career, mean
    double battlesLost = 0;  // per career, mean
};

struct CareerSummary {
    std::string policy;
    int careers = 0;
    int battles = 0;
    std::uint32_t seed = 0;
    int stuck = 0;
    double meanTicks = 0;  // per battle
    Spread firstVictory;   // the battle of the first victory
    int medianWinsOfFirstTen = 0;
    std::array<GroupSummary, kClimbGroups> groups;
    std::vector<int> sampledAt;     // battle numbers
    std::vector<int> medianMoney;   // at those battles
    std::vector<int> medianPoints;  // unspent, at those battles
    // Each stretch of kStretchBattles battles up to the last sample (the last may be shorter):
    // its last battle, and the median over the careers of the money and the points the town
    // took in it.
    std::vector<int> stretchEnds;
    std::vector<int> medianMoneySpent;
    std::vector<int> medianPointsSpent;
    std::vector<int> boughtEntries;  // shop entries some career bought
    std::vector<int> unboughtEntries;
    // The running win rate per group against battles, for the picture: for every sampled
    // battle, the 10th, 50th and 90th percentile over the careers (in percent).
    std::array<std::vector<std::array<double, 3>>, kClimbGroups> winRateBands;

    // A player's time, in hours, for `battles` battles.
    double hoursFor(double fought) const;
};

// Sums up the careers.
CareerSummary summarise(const std::string& policy, int battles, std::uint32_t seed,
                        const CareerRuns& runs);

// The shop's items are named as `items` names them.
void printCareerTable(const CareerSummary& summary, const ItemDatabase& items, std::ostream& out);
json::Json careerJson(const CareerSummary& summary);

}  // namespace korvo::sim
