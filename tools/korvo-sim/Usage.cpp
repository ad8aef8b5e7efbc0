/*
 * Builds the --help text and the list of policy names used in error messages. The usage text holds
 * a `{policies}` line that usage() replaces with each registered policy's name and its summary,
 * word-wrapped. policyNames joins the same names for messages such as an unknown-policy error.
 */
#include "Usage.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "Policy.h"

namespace korvo::sim {

namespace {

// usage() replaces the text "{policies}\n", so that marker must stay alone on its line. If it were
// absent, find would return npos and replace would throw std::out_of_range.
constexpr std::string_view kUsage = R"(Usage: korvo-sim COMMAND ...

Replays and simulates the game's battles without a window.

  korvo-sim replay SCENARIO.json
      Plays the battle that SCENARIO.json describes and prints what happened as JSON:
      {"log", "messages", "hero", "opponent", "heroGauge", "opponentGauge", "ended",
       "rollsUsed"}. The scenario:
        "hero", "opponent"   characters in korvo-data's JSON form, each also with
                             "enchantments" and "ailments" as lists of bit names
        "items"              optional: an item database in korvo-data's JSON form
        "rolls" or "seed"    the values rand() returns, in order, or a seed for the
                             game's generator
        "steps"              "tick", {"ticks": n}, "ready", "attack", "parry", "panic",
                             {"ability": "Steal"} (Sense, Chakra, Concentrate, Osmose,
                             Study), {"spell": [level 0-3, column 0-7]}, {"mimic": index},
                             {"item": slot}, "close"
      A step the battle screen would not allow, and running out of rolls, are errors that
      name the step (counted from 0). {"ticks": n} takes at most 1000000 ticks, "ready" waits
      at most 100000, and all the steps together take at most 1000000 ticks ("ready" waits
      included) and 10000000 rolls; the step that passes a limit is an error.
      A name, log line or message that is not valid UTF-8 is printed as {"hex": "..."}, its
      bytes in hex, as korvo-data dump prints such names.
  korvo-sim duel --hero FILE.plr --group N [--policy NAME] [--battles K] [--seed S]
                 [--jobs J] [--game-dir DIR]
      Fights K battles (default 1000) of fresh copies of the hero against opponents drawn from
      group N (0 to 9) out of DIR/OPP.DAT (DIR defaults to the working directory). The hero's
      turns are played as policy NAME plays them in a career's battles (one of the policies
      career names below; default attacker, which attacks whenever able): what to drink, cure,
      cast or parry, from what the savegame carries. Each battle has the game's generator to
      itself, seeded from S (default 1) and the battle's number, and the battles are shared out
      among J threads (1 to 256, never more than K; default: one per processor core), so the
      numbers are the same for the same S whatever J is. The threads read one copy of OPP.DAT
      and each copies only the hero and the opponents it fights. Prints the win rate overall
      and per opponent entry, the mean battle length in ticks and the battles simulated per
      second.
  korvo-sim career --game-dir DIR [--policy NAME] [--careers N] [--battles M] [--seed S]
                   [--jobs J] [--json] [--plot FILE.svg]
      Plays N careers (default 200) of at most M battles (default 500) each, from a new hero,
      with the game's rules for everything: the shop, the apothecary, training and learning,
      the draw of the opponent, the battle, the points and the spoils. A policy plays
      (--policy, default plain):
{policies}
      A fallen hero goes back to the last save; a career reloaded 50 times in a row from one
      save is stuck and ends. Prints the battle of the first victory and the victories of
      the first 10 battles, and, per group (Robots+ stands for every group from the
      Robots on, which all draw from every entry), the battle at which the win rate over the
      group's latest 20 fights first reached 50 % and 80 % (10th percentile, median and 90th
      percentile over the careers), the time a player would take (battles times the mean
      battle at 100 ms a tick, plus 30 s a visit), the falls (reloads) and the battles they
      undid, the median money and unspent points over time, the median money and points
      spent in each stretch of 100 battles (in the shop, at the apothecary, on training and
      lessons; what a fall undid still counts), and the shop's items that some career bought
      and that none did. --json prints the same as JSON; --plot draws each
      group's win rate against battles (median and 10-90 % band) into FILE.svg. Career i
      plays from a seed made of S (default 1) and i, so the result does not depend on J
      (1 to 256, never more than N; default 1), the number of careers played side by side.
      The careers share one copy of OPP.DAT; each keeps about 140 bytes of results, and 24
      more for every 10 battles (1,000,000 careers of 10 battles: about 200 MB in all).
  korvo-sim --help
      Prints this text.
  korvo-sim --version
      Prints the game's version.

An ITEM.DAT or OPP.DAT may be at most 256 KiB (262144 bytes), a savegame 64 KiB (65536
bytes), a JSON document 16 MiB (16777216 bytes); a larger one is refused at once, and so is a
scenario's item database of more items than an ITEM.DAT can hold. A key given twice in one
object is refused, as is one the form does not have. Each option may be given once. --plot
writes as the game saves (a temporary file renamed over a regular file, or over the regular
file a link leads to) and refuses anything else, saying why, before the first career. Names
from files are printed with control characters, direction marks and bytes that are not UTF-8
escaped ("\x1b", "\u202e", "\xff").

Exit status: 0 on success, 1 for an invalid scenario or file or a step not allowed, 2 for wrong
usage.
)";

}  // namespace

// Each entry starts with eight spaces and the name, padded to column 21. Words are added until the
// next one would pass column 95, and continuation lines are indented 21 spaces. Example: "
// plain" is padded to 21 characters, then the summary's first word is appended after it.
std::string usage() {
    constexpr std::size_t kWidth = 95;
    constexpr std::size_t kIndent = 21;
    std::string list;
    for (const PolicyEntry& entry : policies()) {
        std::string line = "        " + std::string(entry.name);
        line.resize(kIndent, ' ');
        std::istringstream words{std::string(entry.summary)};
        bool first = true;
        // The first word of a summary always joins the name's line, however long it is, because
        // the width test skips it.
        for (std::string word; words >> word; first = false) {
            // A line may reach exactly 95 characters: the test refuses only lengths above kWidth.
            if (!first && line.size() + 1 + word.size() > kWidth) {
                list += line + '\n';
                line = std::string(kIndent, ' ') + word;
            } else {
                line += (first ? "" : " ") + word;
            }
        }
        list += line + '\n';
    }
    std::string text(kUsage);
    const std::string mark = "{policies}\n";
    return text.replace(text.find(mark), mark.size(), list);
}

// Separators are ", " between names and " or " before the last one. For names a, b and c this
// gives "a, b or c". A single name stands alone, and an empty registry gives "".
std::string policyNames() {
    std::string names;
    const std::vector<PolicyEntry>& entries = policies();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        names += (i == 0                    ? ""
                  : i + 1 == entries.size() ? " or "
                                            : ", ") +
                 std::string(entries[i].name);
    }
    return names;
}

}  // namespace korvo::sim
