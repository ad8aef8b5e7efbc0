#pragma once

#include <array>
#include <cstdint>

// The results of one career by group: the running win rate over each group's latest fights,
// which both the policies and the report read.
namespace korvo::sim {

// The groups a career climbs: the four of their own entries, then the Robots, which stand for
// every group that draws from all fifteen entries.
inline constexpr int kClimbGroups = 5;
// The running win rate looks at a group's latest fights, this many.
inline constexpr int kRecentFights = 20;

class Climb {
public:
    void record(int group, bool won);

    // Fights against `group` so far.
    int fights(int group) const { return groups_.at(static_cast<std::size_t>(group)).fights; }
    // Wins among the group's latest fights (at most kRecentFights).
    int recentWins(int group) const;
    int recentFights(int group) const;
    // Whether the latest kRecentFights fights against the group were won at least `percent` %
    // of the time; false before there are that many.
    bool reaches(int group, int percent) const;

private:
    struct Group {
        int fights = 0;
        std::uint32_t latest = 0;  // bit i: the fight i fights ago was won
    };
    std::array<Group, kClimbGroups> groups_{};
};

}  // namespace korvo::sim
