/*
 * Keeps per group a fight count and a bit word of its latest kRecentFights results, whose set bits
 * the win queries count.
 */
#include "Climb.h"

#include <algorithm>
#include <bit>

namespace korvo::sim {

namespace {

constexpr std::uint32_t kRecentMask = (1u << kRecentFights) - 1;

}  // namespace

void Climb::record(int group, bool won) {
    Group& g = groups_.at(static_cast<std::size_t>(group));
    g.latest = ((g.latest << 1) | (won ? 1u : 0u)) & kRecentMask;
    ++g.fights;
}

int Climb::recentFights(int group) const {
    return std::min(fights(group), kRecentFights);
}

int Climb::recentWins(int group) const {
    return std::popcount(groups_.at(static_cast<std::size_t>(group)).latest);
}

bool Climb::reaches(int group, int percent) const {
    // An integer check of wins / kRecentFights >= percent / 100: at 60 % that is 12 or more wins
    // of 20.
    return fights(group) >= kRecentFights && recentWins(group) * 100 >= percent * kRecentFights;
}

}  // namespace korvo::sim
