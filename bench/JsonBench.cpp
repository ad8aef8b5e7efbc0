// How long korvo-data build takes to refuse a hostile JSON document: an object of a million keys,
// which must be read in time linear in its keys, and the same keys each given twice.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "DataTool.h"
#include "JsonReaders.h"

namespace korvo {
namespace {

// {"items": [{"k0": 0, "k1": 0, ...}]}: an item of `keys` keys, none of them an item's field.
std::string itemOfManyKeys(std::size_t keys) {
    std::string text = "{\"items\": [{";
    for (std::size_t i = 0; i < keys; ++i) {
        text += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": 0";
    }
    return text + "}]}";
}

// {"k0": 0, "k1": 0, ..., "k0": 0}: the repeat comes last, after every key.
std::string objectRepeatingItsFirstKey(std::size_t keys) {
    std::string text = "{";
    for (std::size_t i = 0; i < keys; ++i) {
        text += "\"k" + std::to_string(i) + "\": 0, ";
    }
    return text + "\"k0\": 0}";
}

void refuse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        bool refused = false;
        try {
            benchmark::DoNotOptimize(data::buildFromJsonText(text));
        } catch (const json::JsonError&) {
            refused = true;
        }
        if (!refused) {
            state.SkipWithError("the document was not refused");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["keys"] = static_cast<double>(state.range(0));
}

void RefuseItemOfManyKeys(benchmark::State& state) {
    refuse(state, itemOfManyKeys(static_cast<std::size_t>(state.range(0))));
}

void RefuseRepeatedKeyAfterManyKeys(benchmark::State& state) {
    refuse(state, objectRepeatingItsFirstKey(static_cast<std::size_t>(state.range(0))));
}

// 10,000 to 1,000,000 keys: the time per key stays the same.
BENCHMARK(RefuseItemOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseRepeatedKeyAfterManyKeys)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo

BENCHMARK_MAIN();
