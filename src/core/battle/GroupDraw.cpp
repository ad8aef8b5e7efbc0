/*
 * Works out an opponent group's draw odds by exhaustion: for every value from 0 to Random::kMax it
 * hands drawOpponentEntry a generator that returns only that value, and counts the values leading
 * to each entry. Those counts become rounded "1 in N" chances, which groupDescription gathers by
 * equal chance into one sentence, naming entries from a list such as opponentNames reads from an
 * opponent folder.
 */
#include "GroupDraw.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "Random.h"
#include "Visit.h"
#include "data/OpponentDatabase.h"

namespace korvo {

namespace {

// Gives one value again and again, so that a draw can be asked what a roll would give.
class FixedRoll final : public Random {
public:
    explicit FixedRoll(int value) : value_(value) {}
    // Every call returns the same value, so a draw that rolls more than once sees that value each
    // time.
    int rand() override { return value_; }

private:
    int value_;
};

// "A", "A or B", "A, B or C".
std::string joinedWithOr(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == words.size() ? " or " : ", ";
        }
        joined += words[i];
    }
    return joined;
}

}  // namespace

std::vector<DrawChance> groupDrawChances(int group) {
    std::map<int, int> draws;  // entry -> rolls that give it
    for (int value = 0; value <= Random::kMax; ++value) {
        FixedRoll roll(value);
        const int entry = drawOpponentEntry(group, roll);
        // One negative entry for any value makes the whole group give no chances at all.
        if (entry < 0) {
            return {};
        }
        ++draws[entry];
    }
    constexpr int kRolls = Random::kMax + 1;
    std::vector<DrawChance> chances;
    // std::map orders its keys, so the chances come out by ascending entry.
    for (const auto& [entry, rolls] : draws) {
        // Rounded to nearest: were there 100 possible rolls and an entry took 30, oneIn would be
        // (100 + 15) / 30 = 3.
        chances.push_back({entry, (kRolls + rolls / 2) / rolls});
    }
    return chances;
}

std::string groupDescription(int group, const std::vector<std::string>& names) {
    const std::vector<DrawChance> chances = groupDrawChances(group);
    // The entries of equal chance go together, in the order they first come.
    std::vector<std::pair<int, std::vector<std::string>>> byChance;
    for (const DrawChance& chance : chances) {
        auto same = std::find_if(byChance.begin(), byChance.end(),
                                 [&](const auto& kind) { return kind.first == chance.oneIn; });
        if (same == byChance.end()) {
            byChance.push_back({chance.oneIn, {}});
            same = std::prev(byChance.end());
        }
        const auto entry = static_cast<std::size_t>(chance.entry);
        // An entry past the end of the names gets an empty name, which later turns its group into
        // a count.
        same->second.push_back(entry < names.size() ? names[entry] : std::string());
    }
    std::string description = "May draw ";
    for (std::size_t i = 0; i < byChance.size(); ++i) {
        const auto& [oneIn, who] = byChance[i];
        // A single empty name makes the whole group of that chance be said as a count instead of
        // names.
        const bool named = std::none_of(who.begin(), who.end(),
                                        [](const std::string& name) { return name.empty(); });
        description += i > 0 ? "; " : "";
        description += named             ? joinedWithOr(who)
                       : who.size() == 1 ? "one opponent"
                                         : "one of " + std::to_string(who.size()) + " opponents";
        // Two groups give, for instance, "May draw A or B, each 1 in 4; C, 1 in 2."
        description += (who.size() > 1 ? ", each 1 in " : ", 1 in ") + std::to_string(oneIn);
    }
    return description + ".";
}

std::vector<std::string> opponentNames(const std::filesystem::path& folder) {
    const OpponentFolderRead read = readOpponentFolder(folder);
    std::vector<std::string> names;
    // A folder that is not usable gives no names, so every group is then described by counts.
    if (read.usable()) {
        for (const Character& opponent : read.opponents) {
            names.push_back(opponent.name);
        }
    }
    return names;
}

}  // namespace korvo
