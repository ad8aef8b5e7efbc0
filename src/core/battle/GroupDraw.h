#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Whom each opponent group of the Korvo may draw, as the player is told it where the group is
// chosen. The draw itself is drawOpponentEntry's; this only counts what it can give.
namespace korvo {

// An opponent-database entry a group may draw, and its chance: about one in `oneIn`.
struct DrawChance {
    int entry;
    int oneIn;

    bool operator==(const DrawChance&) const = default;
};

// Every entry `group` may draw, in entry order, counted over every value rand() can give.
// Empty for a group outside the list.
std::vector<DrawChance> groupDrawChances(int group);

// "May draw Dockside Bully, Cutpurse, Drunkard or Thug, each 1 in 4.": the names are those of
// the opponent database by entry. Without the names, it only counts them: "May draw one of 4
// opponents, each 1 in 4."
std::string groupDescription(int group, const std::vector<std::string>& names);

// The names of the opponents in the game folder's OPP.DAT, by entry, read as the file holds them
// (nothing is rolled); empty when the Korvo could not draw from it.
std::vector<std::string> opponentNames(const std::filesystem::path& folder);

}  // namespace korvo
