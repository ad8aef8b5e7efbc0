// The battle scenarios in tests/fixtures/battle, replayed: each NAME.json must give the output in
// expected/NAME.json, or, where that holds {"error": ...}, fail with exactly that error. Every
// file is a test of its own, named after it. To add one, write the scenario, run
// `korvo-sim replay NAME.json`, check the output line by line against the rules and save it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KorvoJson.h"
#include "Replay.h"
#include "Scenario.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
// Compared without regard to the order of keys.
using Plain = nlohmann::json;

const fs::path kScenarios = fs::path(KORVO_FIXTURES_DIR) / "battle";

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kScenarios)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The replay's output, or {"error": "where: problem"} when it fails.
Plain replayScenario(const fs::path& path) {
    try {
        const json::Json document = json::parse(readText(path));
        return Plain::parse(sim::replay(sim::scenarioFromJson(document)).dump());
    } catch (const json::JsonError& error) {
        return Plain{{"error", error.what()}};
    }
}

class BattleReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(BattleReplay, GivesItsExpectedOutput) {
    const Plain expected = Plain::parse(readText(kScenarios / "expected" / (GetParam() + ".json")));
    const Plain actual = replayScenario(kScenarios / (GetParam() + ".json"));
    if (expected.contains("error")) {
        EXPECT_EQ(actual, expected);
        return;
    }
    ASSERT_FALSE(actual.contains("error")) << actual["error"];

    // The log first, to the first line that differs: that is where the battle went astray.
    const Plain& want = expected.at("log");
    const Plain& got = actual.at("log");
    for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
        ASSERT_EQ(got[i], want[i]) << "log line " << i << " differs";
    }
    ASSERT_EQ(got.size(), want.size())
        << "the log differs in length; the first extra line: "
        << (got.size() > want.size() ? got : want)[std::min(want.size(), got.size())];

    for (const auto& [key, value] : expected.items()) {
        ASSERT_TRUE(actual.contains(key)) << "no \"" << key << "\" in the output";
        if (actual[key] != value) {
            const Plain first = Plain::diff(value, actual[key]).front();
            ADD_FAILURE() << "\"" << key << "\" differs, first at " << first["path"] << ": "
                          << first.dump();
        }
    }
    EXPECT_EQ(actual.size(), expected.size()) << "the output holds keys the expected one lacks";
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BattleReplay, ::testing::ValuesIn(scenarioNames()), caseName);

}  // namespace
}  // namespace korvo
