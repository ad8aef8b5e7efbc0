// The worst file of each kind that the game and its tools accept, each at its size limit: every
// bit set, every number at its longest and as many records as fit. The tools must handle each
// in well under a few seconds and a few hundred MB (the README's limits section); "output" is
// what dump writes, "peak MB" the process's largest resident size so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandLineTool.h"
#include "DataTool.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo {
namespace {

Item everyBit() {
    return Item{.elements = 0xFF,
                .enchantments = 0xFFFF,
                .ailments = 0xFFFF,
                .dice = kMaxItemDice,
                .sides = kMaxItemSides,
                .plus = INT_MIN,
                .value = INT_MIN,
                .statBonus = INT_MIN,
                .bonusPow = 0xFF,
                .bonusSpd = 0xFF,
                .bonusMag = 0xFF,
                .category = INT_MIN,
                .subtype = INT_MIN};
}

Character everyBitCharacter() {
    Character c;
    c.name.clear();
    c.hp = c.mp = c.maxHp = c.maxMp = c.pow = c.spd = c.mag = c.points = c.money = INT_MIN;
    c.abilities.fill(0xFF);
    c.mimicSkills.fill(0xFF);
    for (auto& level : c.spells) {
        level.fill(0xFF);
    }
    c.equipment.fill(everyBit());
    c.inventory.fill(everyBit());
    return c;
}

// The worst file of each kind, written once into the working folder.
std::string worstFile(const std::string& kind) {
    const std::string name = "worst-" + kind;
    if (std::filesystem::exists(name)) {
        return name;
    }
    Bytes bytes;
    if (kind == "items") {
        bytes = writeItemFile(std::vector<Item>(mostItemsInAFile(), everyBit()));
    } else if (kind == "opponents") {
        Character opponent = everyBitCharacter();
        opponent.maxHp = opponent.hp;  // an opponent's file holds one number for both
        opponent.maxMp = opponent.mp;
        bytes = writeOpponentFile(std::vector<Character>(mostOpponentsInAFile(), opponent));
    } else {
        // A savegame at its limit is all names, each a byte that is no UTF-8, so that its JSON
        // writes them in hex, two digits a byte.
        Character hero = everyBitCharacter();
        hero.name = "Ann";
        const std::size_t room = kMaxSavegameBytes - writeSavegame(hero).size();
        const std::size_t each = room / (kEquipmentSlots + kInventorySlots);
        for (Item& item : hero.equipment) {
            item.name.assign(each, '\xFF');
        }
        for (Item& item : hero.inventory) {
            item.name.assign(each, '\xFF');
        }
        bytes = writeSavegame(hero);
    }
    if (!writeFileAtomically(name, bytes)) {
        return {};
    }
    return name;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// dump, then build from what dump wrote: both directions of the worst file.
void DumpAndBuildTheWorstFile(benchmark::State& state, const std::string& kind) {
    const std::string file = worstFile(kind);
    if (file.empty()) {
        state.SkipWithError("the worst file cannot be written here");
        return;
    }
    std::size_t written = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        data::run({"dump", "--kind", kind == "savegame" ? "savegame" : kind, file}, out, err);
        const std::string json = out.str();
        written = json.size();
        if (json.size() > tool::kMaxJsonBytes) {
            state.SkipWithError("the dump is larger than the tools read back");
            return;
        }
        benchmark::DoNotOptimize(data::buildFromJsonText(json));
    }
    state.counters["file KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
    state.counters["output MB"] = static_cast<double>(written) / 1e6;
    state.counters["peak MB"] = peakMegabytes();
}

BENCHMARK_CAPTURE(DumpAndBuildTheWorstFile, Items, std::string("items"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DumpAndBuildTheWorstFile, Opponents, std::string("opponents"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DumpAndBuildTheWorstFile, Savegame, std::string("savegame"))
    ->Unit(benchmark::kMillisecond);

// The worst JSON within its limit: a list of empty lists, read whole before it is refused.
void ReadTheWorstJson(benchmark::State& state) {
    std::string text = "{\"items\": [";
    text.reserve(tool::kMaxJsonBytes);
    while (text.size() + 8 < tool::kMaxJsonBytes) {
        text += "[],";
    }
    text += "[]]}";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(data::buildFromJsonText(text));
        } catch (const std::exception&) {
        }
    }
    state.counters["peak MB"] = peakMegabytes();
}
BENCHMARK(ReadTheWorstJson)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvo

BENCHMARK_MAIN();
