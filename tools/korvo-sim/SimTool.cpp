#include "SimTool.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "Career.h"
#include "CareerReport.h"
#include "CommandLineTool.h"
#include "Duel.h"
#include "Jobs.h"
#include "KorvoJson.h"
#include "Replay.h"
#include "Scenario.h"
#include "Version.h"
#include "battle/Visit.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"
#include "model/ItemDatabase.h"

namespace korvo::sim {

namespace {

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
  korvo-sim duel --hero FILE.plr --group N [--battles K] [--seed S] [--jobs J]
                 [--game-dir DIR]
      Fights K battles (default 1000) of fresh copies of the hero against opponents drawn
      from group N (0 to 9) out of DIR/OPP.DAT (DIR defaults to the working directory), the
      hero attacking whenever able. Each battle has the game's generator to itself, seeded
      from S (default 1) and the battle's number, and the battles are shared out among J
      threads (1 to 256, never more than K; default: one per processor core), so the numbers
      are the same for the same S whatever J is. The threads read one copy of OPP.DAT and
      each copies only the hero and the opponents it fights. Prints the win rate overall and
      per opponent entry, the mean battle length in ticks and the battles simulated per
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
      undid, the median money and unspent points over time, and the shop's items that some
      career bought and that none did. --json prints the same as JSON; --plot draws each
      group's win rate against battles (median and 10-90 % band) into FILE.svg. Career i
      plays from a seed made of S (default 1) and i, so the result does not depend on J
      (1 to 256, never more than N; default 1), the number of careers played side by side.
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

using tool::InputError;
using tool::UsageError;

// The usage with each policy's summary wrapped under its name: the summaries are the policies'
// one description.
std::string usage() {
    constexpr std::size_t kWidth = 95;
    constexpr std::size_t kIndent = 21;
    std::string list;
    for (const PolicyEntry& entry : policies()) {
        std::string line = "        " + std::string(entry.name);
        line.resize(kIndent, ' ');
        std::istringstream words{std::string(entry.summary)};
        bool first = true;
        for (std::string word; words >> word; first = false) {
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

// The names of the policies, for a message: "plain, careful or spellcaster".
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

// One thread per processor core.
int defaultJobs() {
    return static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMaxJobs)));
}

struct DuelArguments {
    std::string hero;
    int group = 0;
    int battles = 1000;
    std::uint32_t seed = 1;
    int jobs = defaultJobs();
    std::filesystem::path gameDir = ".";
};

struct CareerArguments {
    std::filesystem::path gameDir;
    const PolicyEntry* policy = nullptr;
    int careers = 200;
    int battles = 500;
    std::uint32_t seed = 1;
    int jobs = 1;
    bool json = false;
    std::filesystem::path plot;
};

std::int64_t numberArgument(const std::string& option, const std::string& text, std::int64_t low,
                            std::int64_t high) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < low || value > high) {
        throw UsageError{option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\""};
    }
    return value;
}

// Refuses an option given before: it would silently take the last value.
void refuseRepeat(std::set<std::string>& seen, const std::string& option) {
    if (option.starts_with("--") && !seen.insert(option).second) {
        throw UsageError{option + " is given twice"};
    }
}

DuelArguments parseDuel(const std::vector<std::string>& args) {
    DuelArguments parsed;
    bool hasHero = false;
    bool hasGroup = false;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        refuseRepeat(seen, option);
        if (i + 1 >= args.size()) {
            throw UsageError{option.starts_with("--") ? option + " needs a value"
                                                      : "unexpected argument \"" + option + "\""};
        }
        const std::string& value = args[++i];
        if (option == "--hero") {
            parsed.hero = value;
            hasHero = true;
        } else if (option == "--group") {
            parsed.group = static_cast<int>(numberArgument(option, value, 0, kOpponentGroups - 1));
            hasGroup = true;
        } else if (option == "--battles") {
            parsed.battles = static_cast<int>(numberArgument(option, value, 1, 100'000'000));
        } else if (option == "--seed") {
            parsed.seed = static_cast<std::uint32_t>(numberArgument(option, value, 0, 0xFFFFFFFF));
        } else if (option == "--jobs") {
            parsed.jobs = static_cast<int>(numberArgument(option, value, 1, kMaxJobs));
        } else if (option == "--game-dir") {
            parsed.gameDir = value;
        } else {
            throw UsageError{"unknown option " + option};
        }
    }
    if (!hasHero || !hasGroup) {
        throw UsageError{"duel needs --hero FILE.plr and --group N"};
    }
    return parsed;
}

CareerArguments parseCareer(const std::vector<std::string>& args) {
    CareerArguments parsed;
    parsed.policy = findPolicy("plain");
    bool hasGameDir = false;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        refuseRepeat(seen, option);
        if (option == "--json") {
            parsed.json = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw UsageError{option.starts_with("--") ? option + " needs a value"
                                                      : "unexpected argument \"" + option + "\""};
        }
        const std::string& value = args[++i];
        if (option == "--game-dir") {
            parsed.gameDir = value;
            hasGameDir = true;
        } else if (option == "--policy") {
            parsed.policy = findPolicy(value);
            if (parsed.policy == nullptr) {
                throw UsageError{"unknown policy \"" + value + "\" (" + policyNames() + ")"};
            }
        } else if (option == "--careers") {
            parsed.careers = static_cast<int>(numberArgument(option, value, 1, 1'000'000));
        } else if (option == "--battles") {
            parsed.battles = static_cast<int>(numberArgument(option, value, 1, 1'000'000));
        } else if (option == "--seed") {
            parsed.seed = static_cast<std::uint32_t>(numberArgument(option, value, 0, 0xFFFFFFFF));
        } else if (option == "--jobs") {
            parsed.jobs = static_cast<int>(numberArgument(option, value, 1, kMaxJobs));
        } else if (option == "--plot") {
            const std::filesystem::path name = std::filesystem::path(value).filename();
            if (name.empty() || name == "." || name == "..") {
                throw UsageError{"--plot needs the name of a file, not \"" + value + "\""};
            }
            parsed.plot = value;
        } else {
            throw UsageError{"unknown option " + option};
        }
    }
    if (!hasGameDir) {
        throw UsageError{"career needs --game-dir DIR"};
    }
    return parsed;
}

int replayCommand(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 2 || args[1].starts_with("-")) {
        throw UsageError{"replay takes one scenario file"};
    }
    out << replayScenarioText(tool::textOf(tool::readInput(args[1], tool::InputForm::Json))).dump(2)
        << '\n';
    return tool::kSuccess;
}

Character readHero(const std::string& file) {
    const Parsed<Character> hero =
        readSavegame(tool::readInput(file, tool::InputForm::Savegame), AfterLastRecord::Ignored);
    if (!hero.ok()) {
        throw InputError{file, "byte " + std::to_string(hero.error().offset), hero.error().what};
    }
    return hero.value();
}

std::vector<Character> readOpponents(const std::filesystem::path& folder) {
    OpponentFolderRead read = readOpponentFolder(folder);
    const std::string file = read.path.string();
    switch (read.fault) {
        case OpponentFolderRead::Fault::None:
            return std::move(read.opponents);
        case OpponentFolderRead::Fault::Missing:
            throw InputError{
                file, "",
                tool::whyUnreadable(read.path, tool::InputForm::OpponentFile, "cannot be read")};
        case OpponentFolderRead::Fault::Damaged:
            throw InputError{file, "byte " + std::to_string(read.damage->offset),
                             read.damage->what};
        case OpponentFolderRead::Fault::TooFew:
            break;
    }
    throw InputError{file, "", tool::tooFewOpponents(read.opponents.size())};
}

std::string percent(int part, int whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 100.0 * part / std::max(whole, 1) << '%';
    return text.str();
}

void printDuel(const DuelArguments& arguments, const Character& hero, const DuelReport& report,
               std::ostream& out) {
    out << "hero: " << tool::printable(hero.name) << '\n'
        << "group: " << arguments.group << ' '
        << OPPONENT_GROUP_NAMES[static_cast<std::size_t>(arguments.group)] << '\n'
        << "battles: " << report.battles << " (seed " << arguments.seed << ")\n"
        << "won: " << report.won << " (" << percent(report.won, report.battles) << ")\n"
        << "lost: " << report.lost << " (" << percent(report.lost, report.battles) << ")\n"
        << "unfinished: " << report.unfinished << '\n';
    for (const EntryTally& entry : report.entries) {
        out << "entry " << entry.entry << " " << tool::printable(entry.name) << ": won "
            << entry.won << " of " << entry.battles << " (" << percent(entry.won, entry.battles)
            << ")\n";
    }
    out << std::fixed << std::setprecision(1)
        << "mean length: " << static_cast<double>(report.ticks) / std::max(report.battles, 1)
        << " ticks\n"
        << std::setprecision(0) << "speed: " << report.battles / std::max(report.seconds, 1e-9)
        << " battles per second\n";
}

int duelCommand(const std::vector<std::string>& args, std::ostream& out) {
    const DuelArguments arguments = parseDuel(args);
    const Character hero = readHero(arguments.hero);
    const std::vector<Character> opponents = readOpponents(arguments.gameDir);
    loadItemDatabase(arguments.gameDir, itemDatabase());
    const DuelReport report =
        duel(hero, opponents, arguments.group, arguments.battles, arguments.seed, arguments.jobs);
    printDuel(arguments, hero, report, out);
    return tool::kSuccess;
}

int careerCommand(const std::vector<std::string>& args, std::ostream& out, const PlotWriter& plot) {
    const CareerArguments arguments = parseCareer(args);
    if (!arguments.plot.empty() && !plot) {
        throw UsageError{"this korvo-sim was built without --plot"};
    }
    if (!arguments.plot.empty()) {
        // Mended: a picture that could not be written failed only after every career.
        tool::checkOutput(arguments.plot);
    }
    const std::vector<Character> opponents = readOpponents(arguments.gameDir);
    loadItemDatabase(arguments.gameDir, itemDatabase());
    const std::vector<CareerRecord> records =
        playCareers(*arguments.policy, opponents, arguments.careers, arguments.battles,
                    arguments.seed, arguments.jobs);
    const CareerSummary summary =
        summarise(std::string(arguments.policy->name), arguments.battles, arguments.seed, records);
    if (!arguments.plot.empty()) {
        if (const std::string failure = plot(summary, arguments.plot); !failure.empty()) {
            // The file changed while the careers were played, or the disk filled up.
            throw InputError{arguments.plot.string(), "", failure};
        }
    }
    if (arguments.json) {
        out << careerJson(summary).dump(2) << '\n';
    } else {
        printCareerTable(summary, out);
    }
    return tool::kSuccess;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const PlotWriter& plot) {
    return tool::runGuarded("korvo-sim", out, err, [&](std::string& file) {
        if (args.empty()) {
            throw UsageError{"no command given"};
        }
        if (std::find(args.begin(), args.end(), "--help") != args.end() || args[0] == "-h") {
            out << usage();
            return tool::kSuccess;
        }
        if (args[0] == "--version") {
            out << "korvo-sim " << kGameVersion << '\n';
            return tool::kSuccess;
        }
        if (args[0] == "replay") {
            if (args.size() == 2) {
                file = args[1];
            }
            return replayCommand(args, out);
        }
        if (args[0] == "duel") {
            return duelCommand(args, out);
        }
        if (args[0] == "career") {
            return careerCommand(args, out, plot);
        }
        throw UsageError{"unknown command \"" + args[0] + "\""};
    });
}

}  // namespace korvo::sim
