// korvo-data and korvo-sim, run as processes on inputs that once ended them on a signal or with
// a library's raw error text. The inputs are kept in fixtures/hostile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CaseName.h"
#include "KorvoJson.h"
#include "Program.h"
#include "TempFolder.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using test::lines;
using test::Outcome;
using test::TempFolder;

const fs::path kHostile = fs::path(KORVO_FIXTURES_DIR) / "hostile";
constexpr const char* kData = KORVO_DATA_PROGRAM;
constexpr const char* kSim = KORVO_SIM_PROGRAM;

// Runs `program` in `folder` on a copy of the hostile input `name`, given after `args`, with
// `tail` after it.
Outcome runOn(const char* program, const TempFolder& folder, const char* name,
              std::vector<std::string> args, const std::vector<std::string>& tail = {}) {
    fs::copy_file(kHostile / name, folder / name);
    args.push_back(name);
    args.insert(args.end(), tail.begin(), tail.end());
    return test::runProgram(program, folder, args);
}

// Columns: the program and its command, the hostile input, the one line on standard error: its
// start (the file and the JSON path or byte offset) and words it must hold. Each is exit 1.
struct RefusedCase {
    const char* what;
    const char* program;
    const char* command;
    const char* input;
    const char* where;
    const char* problem;
};

class HostileInput : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HostileInput, IsRefusedWithItsPlace) {
    const RefusedCase c = GetParam();
    TempFolder folder;
    const bool build = c.command == std::string("build");
    const Outcome run =
        runOn(c.program, folder, c.input, {c.command},
              build ? std::vector<std::string>{"-o", "OUT"} : std::vector<std::string>{});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_EQ(run.err.rfind(std::string(c.input) + ": " + c.where + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "OUT"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tools, HostileInput,
    ::testing::Values(
        RefusedCase{"ItemFieldOverflows", kData, "build", "overflow-item-field.json",
                    "$.items[1].dice", "1e400 is too large"},
        RefusedCase{"RollOverflows", kSim, "replay", "overflow-roll.json",
                    "$.rolls[1]", "-1e400 is too large"},
        RefusedCase{"DeepBitList", kData, "build", "deep-item-ailments.json",
                    "$.items[0].ailments[0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepAbilityList", kData, "build", "deep-hero-abilities.json",
                    "$.hero.abilities[1][0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepSpellList", kSim, "replay", "deep-spells.json",
                    "$.hero.spells[1][0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepStepObject", kSim, "replay", "deep-step.json",
                    "$.steps[1].ticks[0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"TicksPastTheScenarioLimit", kSim, "replay",
                    "ticks-past-the-scenario-limit.json",
                    "$.steps[3]", "more than 1000000 ticks in all"}),
    test::CaseName{});
// clang-format on

// A value in a message is named by its kind, or by a short excerpt of it.
TEST(HostileInput, AMessageHoldsNoUntrustedValueWhole) {
    TempFolder folder;
    const std::string longName(100'000, 'x');
    const std::string deepList = std::string(200, '[') + std::string(200, ']');
    const std::string sources[] = {
        "{\"items\": [{\"ailments\": [\"" + longName + "\"]}]}",
        "{\"items\": [{\"ailments\": [" + deepList + "]}]}",
        "{\"items\": [{\"" + longName + "\": 1}]}",
        "{\"items\": [" + longName + "]}",
    };
    for (const std::string& source : sources) {
        folder.write("source.json", source);
        const Outcome run = test::runProgram(kData, folder, {"build", "source.json", "-o", "OUT"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lines(run.err), 1) << run.err;
        EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
    }
}

TEST(HostileInput, NamesThatAreNotUtf8AreWrittenInHexWhereverTheyStand) {
    TempFolder folder;
    const Outcome run = runOn(kSim, folder, "hex-names.json", {"replay"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json::Json output = json::parse(run.out);
    EXPECT_EQ(output["opponent"]["name"], (json::Json{{"hex", "4df6726b"}}));
    std::vector<std::string> hexLines;
    for (const json::Json& line : output["log"]) {
        if (line.is_object()) {
            hexLines.push_back(json::nameFromJson(line, "$"));
        }
    }
    ASSERT_GE(hexLines.size(), 2u) << run.out;
    EXPECT_EQ(hexLines[0], "You throw a K\xF6nif.");
    EXPECT_EQ(hexLines[1], "The M\xF6rk attacks.");
}

TEST(HostileInput, AnEmptyOutputPathIsWrongUsage) {
    TempFolder folder;
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    folder.write(".tmp", std::string_view("kept"));
    const Outcome run = test::runProgram(kData, folder, {"build", "items.json", "-o", ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_EQ(test::text(folder.read(".tmp")), "kept");
}

TEST(HostileInput, ADumpOfAnOpponentFileTheGameRefusesSaysWhy) {
    TempFolder folder;
    const Outcome run =
        runOn(kData, folder, "header-only-OPP.DAT", {"dump", "--kind", "opponents"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(json::parse(run.out)["opponents"], json::Json::array());
    EXPECT_EQ(run.err, "header-only-OPP.DAT: 0 opponents; the Korvo needs at least 15\n");
}

TEST(HostileInput, OutputThatCannotBeWrittenIsAnError) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    TempFolder folder;
    fs::copy_file(kHostile / "hex-names.json", folder / "hex-names.json");
    const std::string command = "cd " + test::quoted(folder.path().string()) + " && " +
                                test::quoted(kSim) +
                                " replay hex-names.json > /dev/full 2> .stderr";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(test::text(folder.read(".stderr")), "standard output: cannot be written\n");
}

}  // namespace
}  // namespace korvo
