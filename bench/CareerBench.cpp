// Whole careers of 500 battles of the plain policy against the game's content, played as
// korvo-sim career plays them, one after another on one core. The aim: 1,000 careers in under a
// minute.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "Career.h"
#include "Jobs.h"
#include "Random.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

const std::filesystem::path kGameDir = KORVO_GAME_DIR;

void PlainCareersOf500Battles(benchmark::State& state) {
    const ItemDatabase items = loadItemDatabase(kGameDir);
    const OpponentFolderRead read = readOpponentFolder(kGameDir);
    const std::vector<Character> opponents =
        read.usable() ? read.opponents : std::vector<Character>{};
    if (opponents.size() < static_cast<std::size_t>(kOpponentsNeeded)) {
        state.SkipWithError("no OPP.DAT in the build folder");
        return;
    }
    const auto policy = sim::findPolicy("plain")->make();
    const OpponentRoster roster(opponents);
    int index = 0;
    std::int64_t battles = 0;
    for (auto _ : state) {
        GameRandom random(sim::runSeed(1, index++));
        const sim::CareerRecord record =
            sim::playCareer(*policy, roster, items, {.battles = 500}, random);
        battles += record.battles;
        benchmark::DoNotOptimize(record);
    }
    const auto careers = static_cast<double>(state.iterations());
    state.counters["careers/s"] = benchmark::Counter(careers, benchmark::Counter::kIsRate);
    state.counters["s/1000 careers"] = benchmark::Counter(
        careers / 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["battles/career"] = static_cast<double>(battles) / std::max(careers, 1.0);
}

BENCHMARK(PlainCareersOf500Battles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo

BENCHMARK_MAIN();
