// korvo-sim, run as a process on scenarios and game folders the tests write into their own
// folders. What replays produce is pinned by the scenarios in fixtures/battle.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CaseName.h"
#include "KorvoJson.h"
#include "Program.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "Version.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo {
namespace {

using test::lines;
using test::Outcome;
using test::TempFolder;

// Runs korvo-sim with `args` inside `folder` and returns its exit status, standard output and
// standard error; the tests pass bare names such as scenario.json and Ann.plr for files they have
// just written into that same folder.
Outcome korvoSim(const TempFolder& folder, const std::vector<std::string>& args) {
    return test::runProgram(KORVO_SIM_PROGRAM, folder, args);
}

// Only the name and Pow are set and every other field keeps Character's defaults. Pow 0 is used
// where her hits must deal nothing, and Pow 3 where she must hurt.
Character heroAnn(int pow) {
    Character hero;
    hero.name = "Ann";
    hero.pow = pow;
    return hero;
}

// A battle the hero is ready for after ten ticks, with one scripted roll to spare.
constexpr const char* kScenario = R"({
    "hero": {"name": "Ann", "pow": 3},
    "opponent": {"name": "Rat", "hp": 4, "spd": 1},
    "rolls": [0, 99, 7],
    "steps": ["ready", "attack"]
})";

// ---- Usage ----

TEST(KorvoSim, HelpGoesToStandardOutput) {
    TempFolder folder;
    // Both the top-level --help and replay --help must print the full usage, so each one names the
    // replay and the duel forms.
    for (const auto& args : {std::vector<std::string>{"--help"}, {"replay", "--help"}}) {
        const Outcome run = korvoSim(folder, args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("korvo-sim replay SCENARIO.json"), std::string::npos);
        EXPECT_NE(run.out.find("korvo-sim duel --hero FILE.plr --group N"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(KorvoSim, VersionIsTheGamesVersion) {
    TempFolder folder;
    const Outcome run = korvoSim(folder, {"--version"});
    EXPECT_EQ(run.status, 0);
    // This is an exact comparison, so the version line, with its newline, must be the whole of
    // standard output.
    EXPECT_EQ(run.out, "korvo-sim " + std::string(kGameVersion) + "\n");
    EXPECT_EQ(run.err, "");
}

// Columns: the arguments. Each is wrong usage: exit 2, one line on standard error.
struct UsageCase {
    // `what` names the case, and test::CaseName is handed to the instantiation below to build the
    // test names.
    const char* what;
    std::vector<std::string> args;
};

class KorvoSimUsage : public ::testing::TestWithParam<UsageCase> {};

// A valid scenario and hero file are written first, so each case fails only through its arguments
// and never through a missing file. Exit 2 keeps usage errors apart from the exit 1 that bad input
// gets below.
TEST_P(KorvoSimUsage, ExitsWithTwo) {
    TempFolder folder;
    folder.write("scenario.json", std::string_view(kScenario));
    folder.write("Ann.plr", writeSavegame(heroAnn(0)));
    const Outcome run = korvoSim(folder, GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Exactly one line: a message spread over several lines, or no message at all, fails here.
    EXPECT_EQ(lines(run.err), 1) << run.err;
}

// The numeric cases mark edges: 4294967296 is 2^32, one past the largest 32-bit value; "1x" shows
// the whole argument must be a number; a group of 10, zero battles, zero jobs and 257 jobs are
// refused. Groups 0 to 5 and 1 to 3 jobs are accepted in the tests below.
INSTANTIATE_TEST_SUITE_P(
    KorvoSim, KorvoSimUsage,
    ::testing::Values(
        UsageCase{"NoCommand", {}}, UsageCase{"UnknownCommand", {"fight", "scenario.json"}},
        UsageCase{"ReplayWithoutScenario", {"replay"}},
        UsageCase{"ReplayOfTwoScenarios", {"replay", "scenario.json", "scenario.json"}},
        UsageCase{"ReplayWithAnOption", {"replay", "--seed"}},
        UsageCase{"DuelWithoutHero", {"duel", "--group", "0"}},
        UsageCase{"DuelWithoutGroup", {"duel", "--hero", "Ann.plr"}},
        UsageCase{"GroupPastTheLast", {"duel", "--hero", "Ann.plr", "--group", "10"}},
        UsageCase{"GroupInWords", {"duel", "--hero", "Ann.plr", "--group", "two"}},
        UsageCase{"GroupWithATail", {"duel", "--hero", "Ann.plr", "--group", "1x"}},
        UsageCase{"NoBattles", {"duel", "--hero", "Ann.plr", "--group", "0", "--battles", "0"}},
        UsageCase{"SeedAbove32Bits",
                  {"duel", "--hero", "Ann.plr", "--group", "0", "--seed", "4294967296"}},
        UsageCase{"NoThreads", {"duel", "--hero", "Ann.plr", "--group", "0", "--jobs", "0"}},
        UsageCase{"TooManyThreads", {"duel", "--hero", "Ann.plr", "--group", "0", "--jobs", "257"}},
        UsageCase{"OptionWithoutValue", {"duel", "--hero", "Ann.plr", "--group"}},
        UsageCase{"UnknownOption", {"duel", "--hero", "Ann.plr", "--group", "0", "--fast", "1"}},
        UsageCase{"UnknownPolicy",
                  {"duel", "--hero", "Ann.plr", "--group", "0", "--policy", "sleeper"}},
        UsageCase{"StrayArgument", {"duel", "--hero", "Ann.plr", "--group", "0", "extra"}}),
    test::CaseName{});

// ---- replay ----

TEST(KorvoSim, ReplayPrintsTheOutputForm) {
    TempFolder folder;
    folder.write("scenario.json", std::string_view(kScenario));
    // kScenario uses scripted rolls and not a seed, so the printed state is fixed.
    const Outcome run = korvoSim(folder, {"replay", "scenario.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const json::Json output = json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : output.items()) {
        keys.push_back(key);
    }
    // The keys are collected as a list, so this pins both which keys appear and the order in which
    // output.items() yields them.
    EXPECT_EQ(keys, (std::vector<std::string>{"log", "messages", "hero", "opponent", "heroGauge",
                                              "opponentGauge", "ended", "rollsUsed"}));
    // Unarmed, Pow 3: the hit roll, the rat's evasion roll, and 3 of its 4 hp gone.
    EXPECT_EQ(output["log"], (json::Json{"You attack.", "The attack dealt 3."}));
    // The rat starts with 4 hp and takes 3 from the attack, leaving 1. That is why "ended" is
    // false, and why two of the three scripted rolls are used.
    EXPECT_EQ(output["opponent"]["hp"], 1);
    EXPECT_EQ(output["opponent"]["ailments"], json::Json::array());
    EXPECT_EQ(output["ended"], false);
    EXPECT_EQ(output["rollsUsed"], 2);
}

// Columns: the scenario; where its problem is; words the message must hold. Each is an invalid
// scenario or a step the battle screen would not allow: exit 1, one line naming the place.
struct InvalidCase {
    // `what` names the case, `scenario` is the raw file text, `where` is the place the message
    // must start with (a JSON path such as "$.steps[1]", or a byte offset), and `problem` is a
    // fragment it must contain anywhere.
    const char* what;
    const char* scenario;
    const char* where;
    const char* problem;
};

class KorvoSimInvalidScenario : public ::testing::TestWithParam<InvalidCase> {};

// Exit 1 marks a bad scenario, as opposed to the exit 2 given for bad usage, and nothing may reach
// standard output.
TEST_P(KorvoSimInvalidScenario, NamesWhereItIs) {
    const InvalidCase c = GetParam();
    TempFolder folder;
    folder.write("scenario.json", std::string_view(c.scenario));
    const Outcome run = korvoSim(folder, {"replay", "scenario.json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    // rfind with a start position of 0 can only match at the very beginning, so this checks that
    // the line starts with "scenario.json: <where>: ".
    EXPECT_EQ(run.err.rfind(std::string("scenario.json: ") + c.where + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
}

// Builds a scenario through adjacent string-literal joining, so both arguments must be literals.
// `hero` goes inside the hero object after its name, and `rest` goes at the top level. For
// example, KORVO_SCENARIO("", "\"seed\": 1") gives {"hero": {"name": "Ann"}, "opponent": {"name":
// "Rat"}, "seed": 1}.
#define KORVO_SCENARIO(hero, rest) \
    "{\"hero\": {\"name\": \"Ann\"" hero "}, \"opponent\": {\"name\": \"Rat\"}, " rest "}"

// NotJson's text, {"hero": , is 9 characters long, so byte 9 is the end of the input. The paths
// show that list items are indexed from 0, as in $.rolls[1] for the second roll. The last group
// passes parsing and is refused only when the step is played.
INSTANTIATE_TEST_SUITE_P(
    KorvoSim, KorvoSimInvalidScenario,
    ::testing::Values(
        InvalidCase{"NotJson", "{\"hero\": ", "byte 9", ""},
        InvalidCase{"NotAnObject", "[]", "$", "an object expected"},
        InvalidCase{"NoOpponent", R"({"hero": {}, "seed": 1, "steps": []})", "$",
                    "\"opponent\" is missing"},
        InvalidCase{"NoSteps", KORVO_SCENARIO("", "\"seed\": 1"), "$", "\"steps\" is missing"},
        InvalidCase{"UnknownKey", KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [], \"speed\": 2"),
                    "$.speed", "no such key"},
        InvalidCase{"NeitherRollsNorSeed", KORVO_SCENARIO("", "\"steps\": []"), "$",
                    "\"rolls\" or \"seed\""},
        InvalidCase{"RollsAndSeed", KORVO_SCENARIO("", "\"rolls\": [], \"seed\": 1, \"steps\": []"),
                    "$", "\"rolls\" or \"seed\""},
        InvalidCase{"RollAboveRand", KORVO_SCENARIO("", "\"rolls\": [0, 32768], \"steps\": []"),
                    "$.rolls[1]", "above 32767"},
        InvalidCase{"NegativeRoll", KORVO_SCENARIO("", "\"rolls\": [-1], \"steps\": []"),
                    "$.rolls[0]", "outside 0 to 32767"},
        InvalidCase{"SeedAbove32Bits", KORVO_SCENARIO("", "\"seed\": 4294967296, \"steps\": []"),
                    "$.seed", "above 4294967295"},
        InvalidCase{"UnknownAilment",
                    KORVO_SCENARIO(", \"ailments\": [\"Flu\"]", "\"seed\": 1, \"steps\": []"),
                    "$.hero.ailments[0]", "no bit is named \"Flu\""},
        InvalidCase{"OpponentHpAndMaxHpDiffer",
                    R"({"hero": {}, "opponent": {"hp": 3, "maxHp": 9}, "seed": 1, "steps": []})",
                    "$.opponent.maxHp", "one number for both"},
        InvalidCase{"ItemsOfAnotherVersion",
                    KORVO_SCENARIO("",
                                   "\"items\": {\"version\": 1, \"items\": []}, \"seed\": 1, "
                                   "\"steps\": []"),
                    "$.items.version", "version 1"},
        InvalidCase{"StepsNotAList", KORVO_SCENARIO("", "\"seed\": 1, \"steps\": \"ready\""),
                    "$.steps", "a list expected"},
        InvalidCase{"UnknownWord",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [\"tick\", \"run\"]"), "$.steps[1]",
                    "\"run\" is not a step"},
        InvalidCase{"StepNumber", KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [3]"), "$.steps[0]",
                    "a step expected"},
        InvalidCase{"StepOfTwoKeys",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"ticks\": 1, \"item\": 0}]"),
                    "$.steps[0]", "one key"},
        InvalidCase{"UnknownStepKey", KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"wait\": 1}]"),
                    "$.steps[0].wait", "no such step"},
        InvalidCase{"NegativeTicks",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"ticks\": -1}]"),
                    "$.steps[0].ticks", "outside 0 to 1000000"},
        InvalidCase{"MagicAsAnAbility",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"ability\": \"Magic\"}]"),
                    "$.steps[0].ability", "{\"spell\": [level, column]}"},
        InvalidCase{"AbilityWithDots",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"ability\": \"Steal...\"}]"),
                    "$.steps[0].ability", "none of"},
        InvalidCase{"SpellOnLevelFour",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"spell\": [4, 0]}]"),
                    "$.steps[0].spell[0]", "above 3"},
        InvalidCase{"SpellWithoutColumn",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"spell\": [0]}]"),
                    "$.steps[0].spell", "[level, column]"},
        InvalidCase{"SeventeenthMimicSkill",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"mimic\": 16}]"),
                    "$.steps[0].mimic", "above 15"},
        InvalidCase{"EleventhSlot", KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [{\"item\": 10}]"),
                    "$.steps[0].item", "above 9"},
        // Steps the screen would not allow.
        InvalidCase{"AfterTheEnd",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [\"close\", \"tick\"]"),
                    "$.steps[1]", "after the battle has ended"},
        InvalidCase{
            "AbilityNotLearned",
            KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [\"ready\", {\"ability\": \"Study\"}]"),
            "$.steps[1]", "has not learned \"Study\""},
        InvalidCase{"SpellWithoutMagic",
                    KORVO_SCENARIO(", \"mp\": 9, \"maxMp\": 9, \"spells\": [\"Fireball\"]",
                                   "\"seed\": 1, \"steps\": [\"ready\", {\"spell\": [0, 0]}]"),
                    "$.steps[1]", "has not learned \"Magic\""},
        InvalidCase{"SpellNotLearned",
                    KORVO_SCENARIO(", \"mp\": 9, \"maxMp\": 9, \"abilities\": [\"Magic\"]",
                                   "\"seed\": 1, \"steps\": [\"ready\", {\"spell\": [0, 0]}]"),
                    "$.steps[1]", "has not learned \"Fireball\""},
        InvalidCase{"MimicSkillNotAcquired",
                    KORVO_SCENARIO(", \"abilities\": [\"Mimic\"]",
                                   "\"seed\": 1, \"steps\": [\"ready\", {\"mimic\": 8}]"),
                    "$.steps[1]", "has not acquired \"Venemous Bite\""},
        InvalidCase{"EmptySlot",
                    KORVO_SCENARIO("", "\"seed\": 1, \"steps\": [\"ready\", {\"item\": 3}]"),
                    "$.steps[1]", "inventory slot 3 is empty"},
        InvalidCase{"ItemWhileBound",
                    KORVO_SCENARIO(", \"ailments\": [\"Bind\"], \"inventory\": [{\"category\": 6}]",
                                   "\"seed\": 1, \"steps\": [\"ready\", {\"item\": 0}]"),
                    "$.steps[1]", "bound"}),
    test::CaseName{});

// An unreadable scenario exits with 1, as invalid ones do, and the message names the file exactly
// as it was given.
TEST(KorvoSim, AMissingScenarioIsNamed) {
    TempFolder folder;
    const Outcome run = korvoSim(folder, {"replay", "missing.json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "missing.json: cannot be read\n");
}

// ---- duel ----

// A game folder with 15 opponents built by `opponent(entry)` and a hero "Ann" with Pow 3.
template <typename Make>
void writeGame(const TempFolder& folder, Make opponent) {
    // Writes the three files a duel reads: an item file holding one default Item, the opponent
    // file and the hero. Tests that need a different hero overwrite Ann.plr afterwards.
    folder.write("ITEM.DAT", writeItemFile({Item{}}));
    std::vector<Character> opponents;
    // The loop writes exactly kOpponentsNeeded entries, the least the duel accepts;
    // FewerThanFifteenOpponents below shows that two are refused.
    for (int entry = 0; entry < kOpponentsNeeded; ++entry) {
        opponents.push_back(opponent(entry));
    }
    folder.write("OPP.DAT", writeOpponentFile(opponents));
    folder.write("Ann.plr", writeSavegame(heroAnn(3)));
}

// Entry N is named "Foe N", so a report line can be tied to its entry by a backreference. Setting
// hp and maxHp together makes each opponent start at full health.
Character opponentNamed(int entry, int hp) {
    Character opponent;
    opponent.name = "Foe " + std::to_string(entry);
    opponent.hp = opponent.maxHp = hp;
    return opponent;
}

// The number in `output` after `label` (e.g. "won: ").
int countAfter(const std::string& output, const std::string& label) {
    std::smatch match;
    // The label must start a line, so it cannot match inside a longer line. It goes into the
    // pattern unescaped, which the labels used here, made only of letters, a colon and a space,
    // allow.
    const std::regex pattern("(^|\n)" + label + "(\\d+)");
    return std::regex_search(output, match, pattern) ? std::stoi(match[2]) : -1;
}

TEST(KorvoSim, DuelCountsEveryBattleByTheEntriesOfItsGroup) {
    TempFolder folder;
    // Hp runs from 3 to 6 as entry % 4 goes from 0 to 3, so the opponents differ in strength.
    writeGame(folder, [](int entry) { return opponentNamed(entry, 3 + entry % 4); });
    const Outcome run =
        korvoSim(folder, {"duel", "--hero", "Ann.plr", "--group", "3", "--battles", "200"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(countAfter(run.out, "battles: "), 200);
    // Each battle must be counted in exactly one of won, lost and unfinished.
    EXPECT_EQ(countAfter(run.out, "won: ") + countAfter(run.out, "lost: ") +
                  countAfter(run.out, "unfinished: "),
              200);
    // "Warriors" meet entries 7, 12, 13 and 14, never 11.
    const std::regex entryLine("entry (\\d+) Foe \\1: won (\\d+) of (\\d+) \\(");
    int met = 0;
    std::vector<int> entries;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), entryLine);
         it != std::sregex_iterator(); ++it) {
        entries.push_back(std::stoi((*it)[1]));
        // Adding up the "of N" counts shows that every battle is credited to exactly one entry.
        met += std::stoi((*it)[3]);
    }
    EXPECT_EQ(entries, (std::vector<int>{7, 12, 13, 14})) << run.out;
    EXPECT_EQ(met, 200);
    EXPECT_NE(run.out.find("\nmean length: "), std::string::npos);
    EXPECT_NE(run.out.find(" battles per second\n"), std::string::npos);
}

TEST(KorvoSim, DuelsFromOneSeedGoTheSameWay) {
    TempFolder folder;
    writeGame(folder, [](int entry) { return opponentNamed(entry, 5); });
    const std::vector<std::string> args = {"duel",      "--hero", "Ann.plr", "--group", "5",
                                           "--battles", "50",     "--seed",  "77"};
    // Cuts the output at "speed: ", because the speed depends on timing. If the label is absent,
    // find returns npos and the whole text is kept.
    const auto withoutSpeed = [](std::string out) { return out.substr(0, out.find("speed: ")); };
    const Outcome first = korvoSim(folder, args);
    const Outcome second = korvoSim(folder, args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(withoutSpeed(second.out), withoutSpeed(first.out));
    // The seed is echoed on the battles line, so a run can be repeated from its own report.
    EXPECT_NE(first.out.find("battles: 50 (seed 77)\n"), std::string::npos) << first.out;
}

// Each battle has a generator of its own, so the threads' share of the battles does not matter;
// 9,000 battles make three blocks, so three threads each fight some.
TEST(KorvoSim, DuelsGoTheSameWayOnAnyNumberOfThreads) {
    TempFolder folder;
    writeGame(folder, [](int entry) { return opponentNamed(entry, 4 + entry % 3); });
    const auto withoutSpeed = [](std::string out) { return out.substr(0, out.find("speed: ")); };
    std::vector<std::string> outputs;
    // The runs differ only in --jobs, and all of them share the seed and the 9,000 battles.
    for (const char* jobs : {"1", "2", "3"}) {
        const Outcome run = korvoSim(folder, {"duel", "--hero", "Ann.plr", "--group", "4",
                                              "--battles", "9000", "--seed", "5", "--jobs", jobs});
        ASSERT_EQ(run.status, 0) << run.err;
        outputs.push_back(withoutSpeed(run.out));
    }
    // Equal outputs mean that the split between threads changes neither the counts nor the
    // per-entry lines.
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
    EXPECT_EQ(countAfter(outputs[0], "battles: "), 9000);
}

// Ann carries two tonics against opponents who hit as hard as she does: the policy that drinks
// when low wins more often than the one that only attacks, which is what a duel does untold.
TEST(KorvoSim, APolicyThatDrinksWinsMoreDuelsThanTheAttacker) {
    // The opponents have 12 hp and Pow 3, matching Ann once she is given 12 hp below.
    TempFolder folder;
    writeGame(folder, [](int entry) {
        Character opponent = opponentNamed(entry, 12);
        opponent.pow = 3;
        return opponent;
    });
    Character ann = heroAnn(3);
    ann.hp = ann.maxHp = 12;
    // The same item goes into the first two inventory slots; these are the two tonics of the
    // comment above.
    ann.inventory[0] = ann.inventory[1] = test::medicine(8, 0);
    folder.write("Ann.plr", writeSavegame(ann));
    const auto withoutSpeed = [](std::string out) { return out.substr(0, out.find("speed: ")); };
    std::vector<std::string> outputs;
    // The first run names no policy, so comparing it with "attacker" shows which policy a duel
    // uses by default.
    for (const std::vector<std::string>& policy :
         {std::vector<std::string>{}, {"--policy", "attacker"}, {"--policy", "plain"}}) {
        std::vector<std::string> args = {"duel",      "--hero", "Ann.plr", "--group", "0",
                                         "--battles", "2000",   "--jobs",  "2"};
        args.insert(args.end(), policy.begin(), policy.end());
        const Outcome run = korvoSim(folder, args);
        ASSERT_EQ(run.status, 0) << run.err;
        outputs.push_back(withoutSpeed(run.out));
    }
    // Neither of these runs passes --seed, so they can only match if the default run and the
    // attacker run are the same.
    EXPECT_EQ(outputs[1], outputs[0]);
    // About 81 % and 100 %; put back after each battle, the tonics serve every one.
    EXPECT_GT(countAfter(outputs[2], "won: "), countAfter(outputs[1], "won: ") + 200)
        << outputs[1] << outputs[2];
}

TEST(KorvoSim, AnOpponentWithoutHpFallsOnTheFirstTick) {
    TempFolder folder;
    // With 0 hp every opponent falls on the first tick, so all 20 battles are won and the mean
    // length is exactly 1.0.
    writeGame(folder, [](int entry) { return opponentNamed(entry, 0); });
    const Outcome run =
        korvoSim(folder, {"duel", "--hero", "Ann.plr", "--group", "0", "--battles", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nwon: 20 (100.0%)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nmean length: 1.0 ticks\n"), std::string::npos) << run.out;
}

// Neither side can lose hp, so a battle only ends by being given up, and this test pins where that
// happens.
TEST(KorvoSim, ABattleNoOneCanWinIsGivenUp) {
    TempFolder folder;
    writeGame(folder, [](int entry) { return opponentNamed(entry, 5); });
    // Pow 0 and bare hands on both sides: every hit deals 0.
    folder.write("Ann.plr", writeSavegame(heroAnn(0)));
    const Outcome run =
        korvoSim(folder, {"duel", "--hero", "Ann.plr", "--group", "1", "--battles", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(countAfter(run.out, "unfinished: "), 2) << run.out;
    // Both battles are unfinished and their mean is exactly 60000.0, so each one ran to the same
    // cut-off of 60,000 ticks.
    EXPECT_NE(run.out.find("\nmean length: 60000.0 ticks\n"), std::string::npos) << run.out;
}

// Columns: how the game folder is spoilt; the start of the one error line.
struct DuelInputCase {
    const char* what;
    // A plain function pointer, which the lambdas in the cases below can convert to because they
    // capture nothing.
    void (*spoil)(const TempFolder&);
    const char* error;
};

class KorvoSimDuelInput : public ::testing::TestWithParam<DuelInputCase> {};

// A valid game folder is spoilt in one way only, so the single error line must name that one file.
TEST_P(KorvoSimDuelInput, ExitsWithOneAndNamesTheFile) {
    TempFolder folder;
    writeGame(folder, [](int entry) { return opponentNamed(entry, 5); });
    GetParam().spoil(folder);
    // No --battles is given, and because standard output must stay empty, loading has to fail
    // before any battle is reported.
    const Outcome run = korvoSim(folder, {"duel", "--hero", "Ann.plr", "--group", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    // The error line is matched only at its start. The opponent file is reported as "./OPP.DAT",
    // while the hero keeps the name that was passed.
    EXPECT_EQ(run.err.rfind(GetParam().error, 0), 0u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    KorvoSim, KorvoSimDuelInput,
    ::testing::Values(
        DuelInputCase{"NoHero", [](const TempFolder& f) { std::filesystem::remove(f / "Ann.plr"); },
                      "Ann.plr: cannot be read"},
        DuelInputCase{"HeroCutShort",
                      [](const TempFolder& f) {
                          // Cut to 40 bytes, the savegame ends early, and the error gives a byte
                          // offset.
                          Bytes bytes = writeSavegame(heroAnn(0));
                          bytes.resize(40);
                          f.write("Ann.plr", bytes);
                      },
                      "Ann.plr: byte "},
        DuelInputCase{"NoOpponents",
                      [](const TempFolder& f) { std::filesystem::remove(f / "OPP.DAT"); },
                      "./OPP.DAT: cannot be read"},
        DuelInputCase{"FewerThanFifteenOpponents",
                      [](const TempFolder& f) {
                          // Two default opponents, fewer than the 15 the duel requires; the count
                          // appears in the message.
                          f.write("OPP.DAT", writeOpponentFile({Character{}, Character{}}));
                      },
                      "./OPP.DAT: 2 opponents; the Korvo needs at least 15"},
        DuelInputCase{"OpponentsOfAnotherVersion",
                      [](const TempFolder& f) {
                          // Fifteen default opponents are exactly enough, so the only fault is the
                          // first byte, which is overwritten with 1 and reported at byte 0.
                          Bytes bytes = writeOpponentFile(std::vector<Character>(15));
                          bytes[0] = 1;
                          f.write("OPP.DAT", bytes);
                      },
                      "./OPP.DAT: byte 0: "}),
    test::CaseName{});

}  // namespace
}  // namespace korvo
