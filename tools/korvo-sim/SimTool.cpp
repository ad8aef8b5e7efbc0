/*
 * Parses the korvo-sim command line and hands it to one of three commands: replay, duel or career.
 * run passes a lambda to tool::runGuarded. The lambda either returns an exit status or throws
 * UsageError or InputError. Each command first parses its arguments into a plain struct and only
 * then reads files, so a wrong option is reported before any input is opened. It then reads the
 * hero savegame, the opponent folder and the item database as it needs them, runs the simulation,
 * and prints text or indented JSON to `out`.
 */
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
#include "Usage.h"
#include "Version.h"
#include "battle/Visit.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo::sim {

namespace {

using tool::InputError;
using tool::UsageError;

// One thread per processor core.
int defaultJobs() {
    // hardware_concurrency returns 0 when the core count is unknown, which the clamp raises to 1.
    // A machine with more cores than kMaxJobs is held to kMaxJobs.
    return static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMaxJobs)));
}

// Defaults for duel. `hero` and `group` have no usable default, so parseDuel refuses to return
// until both were given.
struct DuelArguments {
    std::string hero;
    // Points into the policy registry. parseDuel only ever replaces it with a non-null entry,
    // because policyArgument throws rather than return null.
    const PolicyEntry* policy = &attackerPolicy();
    int group = 0;
    int battles = 1000;
    std::uint32_t seed = 1;
    int jobs = defaultJobs();
    std::filesystem::path gameDir = ".";
};

// Defaults for career. `policy` is set to "plain" by parseCareer before any option is read. Unlike
// duel, `jobs` defaults to 1, not to the core count. An empty `plot` means no picture is drawn.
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

// The whole text must be a number inside [low, high], both ends included. from_chars skips no
// spaces and takes no leading '+', so " 5" and "+5" fail. `rest != end` refuses "12x". A value
// past the int64 range gives result_out_of_range. Example: "--battles 0" against 1 to 100000000
// throws "--battles takes a whole number from 1 to 100000000, not "0"".
std::int64_t numberArgument(const std::string& option, const std::string& text, std::int64_t low,
                            std::int64_t high) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // An empty text gives invalid_argument here, so an empty value is refused like any other
    // non-number.
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < low || value > high) {
        throw UsageError{option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\""};
    }
    return value;
}

// Turns a policy name into its registry entry. An unknown name lists every known name through
// policyNames.
const PolicyEntry* policyArgument(const std::string& name) {
    const PolicyEntry* policy = findPolicy(name);
    if (policy == nullptr) {
        throw UsageError{"unknown policy \"" + name + "\" (" + policyNames() + ")"};
    }
    return policy;
}

// Refuses an option given before: it would silently take the last value.
void refuseRepeat(std::set<std::string>& seen, const std::string& option) {
    // Only words starting with "--" are remembered, so a stray word is left to the later value
    // check. Because the check runs before the `--json` test in parseCareer, a flag without a
    // value given twice is refused too.
    if (option.starts_with("--") && !seen.insert(option).second) {
        throw UsageError{option + " is given twice"};
    }
}

// args[0] is the command word, so options start at index 1. Each option takes the following
// argument as its value whatever it looks like, and `++i` steps over that value.
DuelArguments parseDuel(const std::vector<std::string>& args) {
    DuelArguments parsed;
    bool hasHero = false;
    bool hasGroup = false;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        refuseRepeat(seen, option);
        // An option in last place has no value. A word that is not an option there is reported as
        // an unexpected argument instead.
        if (i + 1 >= args.size()) {
            throw UsageError{option.starts_with("--") ? option + " needs a value"
                                                      : "unexpected argument \"" + option + "\""};
        }
        const std::string& value = args[++i];
        if (option == "--hero") {
            parsed.hero = value;
            hasHero = true;
        } else if (option == "--policy") {
            parsed.policy = policyArgument(value);
        } else if (option == "--group") {
            // The group is used unchecked as an index into OPPONENT_GROUP_NAMES in printDuel, so
            // its upper bound is kOpponentGroups - 1.
            parsed.group = static_cast<int>(numberArgument(option, value, 0, kOpponentGroups - 1));
            hasGroup = true;
        } else if (option == "--battles") {
            parsed.battles = static_cast<int>(numberArgument(option, value, 1, 100'000'000));
        } else if (option == "--seed") {
            // Parsing through int64 lets the full 32-bit range up to 4294967295 in before the
            // narrowing cast.
            parsed.seed = static_cast<std::uint32_t>(numberArgument(option, value, 0, 0xFFFFFFFF));
        } else if (option == "--jobs") {
            parsed.jobs = static_cast<int>(numberArgument(option, value, 1, kMaxJobs));
        } else if (option == "--game-dir") {
            parsed.gameDir = value;
        } else {
            throw UsageError{"unknown option " + option};
        }
    }
    // Both options are required, and a missing one is reported only after every given option has
    // been checked.
    if (!hasHero || !hasGroup) {
        throw UsageError{"duel needs --hero FILE.plr and --group N"};
    }
    return parsed;
}

// Same loop as parseDuel, except that `--json` takes no value and is handled before the value
// check.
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
            parsed.policy = policyArgument(value);
        } else if (option == "--careers") {
            parsed.careers = static_cast<int>(numberArgument(option, value, 1, 1'000'000));
        } else if (option == "--battles") {
            parsed.battles = static_cast<int>(numberArgument(option, value, 1, 1'000'000));
        } else if (option == "--seed") {
            parsed.seed = static_cast<std::uint32_t>(numberArgument(option, value, 0, 0xFFFFFFFF));
        } else if (option == "--jobs") {
            parsed.jobs = static_cast<int>(numberArgument(option, value, 1, kMaxJobs));
        } else if (option == "--plot") {
            // Only the last path element is tested, but `plot` keeps the whole value. "out/a.svg"
            // gives "a.svg" and is taken. "out/" gives an empty name, and "." or "dir/.." name no
            // file, so all of these are refused.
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

// Needs exactly one argument after "replay", and it must not look like an option. The scenario is
// read as JSON, replayed, and printed indented by 2.
int replayCommand(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 2 || args[1].starts_with("-")) {
        throw UsageError{"replay takes one scenario file"};
    }
    out << replayScenarioText(tool::textOf(tool::readInput(args[1], tool::InputForm::Json))).dump(2)
        << '\n';
    return tool::kSuccess;
}

// Data after the savegame's last record is ignored. A parse failure is reported with the byte
// offset at which it was found.
Character readHero(const std::string& file) {
    const Parsed<Character> hero =
        readSavegame(tool::readInput(file, tool::InputForm::Savegame), AfterLastRecord::Ignored);
    if (!hero.ok()) {
        throw InputError{file, "byte " + std::to_string(hero.error().offset), hero.error().what};
    }
    return hero.value();
}

// Maps each way the opponent folder can fail to an InputError naming the folder's file.
// Fault::None moves the opponents out, since `read` is local.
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
    // Reached from Fault::TooFew, which breaks out of the switch, and from any fault value the
    // switch does not list.
    throw InputError{file, "", tool::tooFewOpponents(read.opponents.size())};
}

// One decimal and a '%' sign. percent(1, 3) gives "33.3%". A whole of 0 is treated as 1, so an
// entry with no battles prints "0.0%" instead of dividing by zero.
std::string percent(int part, int whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 100.0 * part / std::max(whole, 1) << '%';
    return text.str();
}

// Prints the totals, then one line per opponent entry the report tallied, then the mean length and
// the speed.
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
    // std::fixed stays set on `out` after this call. A report of zero seconds is divided as 1e-9
    // so the speed stays finite.
    out << std::fixed << std::setprecision(1)
        << "mean length: " << static_cast<double>(report.ticks) / std::max(report.battles, 1)
        << " ticks\n"
        << std::setprecision(0) << "speed: " << report.battles / std::max(report.seconds, 1e-9)
        << " battles per second\n";
}

// Files are read in the order hero, opponents, items, so the first unreadable one is the one
// reported.
int duelCommand(const std::vector<std::string>& args, std::ostream& out) {
    const DuelArguments arguments = parseDuel(args);
    const Character hero = readHero(arguments.hero);
    const std::vector<Character> opponents = readOpponents(arguments.gameDir);
    const ItemDatabase items = loadItemDatabase(arguments.gameDir);
    const DuelReport report = duel(hero, opponents, items, arguments.group, arguments.battles,
                                   arguments.seed, arguments.jobs, *arguments.policy);
    printDuel(arguments, hero, report, out);
    return tool::kSuccess;
}

// Every check that can refuse the plot runs before playCareers. Only the final write can fail
// after the careers have been played.
int careerCommand(const std::vector<std::string>& args, std::ostream& out, const PlotWriter& plot) {
    const CareerArguments arguments = parseCareer(args);
    // `!plot` is true for an empty std::function, which is what run receives when no writer is
    // passed.
    if (!arguments.plot.empty() && !plot) {
        throw UsageError{"this korvo-sim was built without --plot"};
    }
    if (!arguments.plot.empty()) {
        // Mended: a picture that could not be written failed only after every career.
        tool::checkOutput(arguments.plot);
    }
    const std::vector<Character> opponents = readOpponents(arguments.gameDir);
    const ItemDatabase items = loadItemDatabase(arguments.gameDir);
    const CareerRuns runs = playCareers(*arguments.policy, opponents, items, arguments.careers,
                                        arguments.battles, arguments.seed, arguments.jobs);
    const CareerSummary summary =
        summarise(std::string(arguments.policy->name), arguments.battles, arguments.seed, runs);
    if (!arguments.plot.empty()) {
        // The plot is written before anything is printed, so a failed write leaves `out` without
        // the table or JSON.
        if (const std::string failure = plot(summary, arguments.plot); !failure.empty()) {
            // The file changed while the careers were played, or the disk filled up.
            throw InputError{arguments.plot.string(), "", failure};
        }
    }
    // `--json` replaces the table. It does not add to it.
    if (arguments.json) {
        out << careerJson(summary).dump(2) << '\n';
    } else {
        printCareerTable(summary, items, out);
    }
    return tool::kSuccess;
}

}  // namespace

// The lambda's `file` is filled in only for a replay given exactly one argument.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const PlotWriter& plot) {
    return tool::runGuarded("korvo-sim", out, err, [&](std::string& file) {
        if (args.empty()) {
            throw UsageError{"no command given"};
        }
        // "--help" anywhere in the arguments wins, even after a command, whereas "-h" counts only
        // as the first word.
        if (std::find(args.begin(), args.end(), "--help") != args.end() || args[0] == "-h") {
            out << usage();
            return tool::kSuccess;
        }
        // "--version" is honoured only as the first word. Later on, a command's parser refuses it
        // as an unknown option.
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
