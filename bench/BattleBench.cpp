// Battles of heroes against groups of the game's content, fought as korvo-sim duel fights them: the
// hero attacks whenever able, on one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Duel.h"
#include "Random.h"
#include "battle/Visit.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "model/ItemDatabase.h"
#include "town/Shop.h"

namespace korvo {
namespace {

const std::filesystem::path kGameDir = KORVO_GAME_DIR;

// The built ITEM.DAT and the opponents of the built OPP.DAT.
struct Content {
    ItemDatabase items = loadItemDatabase(kGameDir);
    std::vector<Character> opponents = [] {
        OpponentFolderRead read = readOpponentFolder(kGameDir);
        return read.usable() ? std::move(read.opponents) : std::vector<Character>{};
    }();
};

// A new hero as the game creates him: bare hands and Pow 0, so he cannot hurt anyone.
Character newHero(const ItemDatabase&) {
    Character hero;
    hero.name = "Ann";
    return hero;
}

// A new hero who has bought the Kitchen Knife, the shop's first stock entry, with the 50 money
// every hero starts with.
Character armedNewHero(const ItemDatabase& items) {
    Character hero = newHero(items);
    hero.equipment[Slot::RightHand] = items.entry(SHOP_STOCK[0][0]);
    hero.money -= hero.equipment[Slot::RightHand].price();
    return hero;
}

// The content's item of that name, or the empty item.
Item contentItem(const ItemDatabase& items, std::string_view name) {
    for (const Item& item : items.entries()) {
        if (item.name == name) {
            return item;
        }
    }
    return Item{};
}

// A hero some way into the game: the README balance table's longsword hero (Longsword, Boiled
// Leather, Pow 6, HP 20, Spd 4).
Character midHero(const ItemDatabase& items) {
    Character hero = newHero(items);
    hero.equipment[Slot::RightHand] = contentItem(items, "Longsword");
    hero.equipment[Slot::Armor] = contentItem(items, "Boiled Leather");
    hero.pow = 6;
    hero.maxHp = hero.hp = 20;
    hero.spd = 4;
    return hero;
}

void fightGroup(benchmark::State& state, Character (*makeHero)(const ItemDatabase&), int group) {
    const Content content;
    if (content.opponents.size() < static_cast<std::size_t>(kOpponentsNeeded)) {
        state.SkipWithError("no OPP.DAT in the build folder");
        return;
    }
    const Character hero = makeHero(content.items);
    GameRandom random(1);
    sim::Arena arena(hero, content.opponents, content.items);
    std::int64_t ticks = 0;
    for (auto _ : state) {
        const int entry = drawOpponentEntry(group, random);
        const sim::Fight fight = arena.fight(static_cast<std::size_t>(entry), random);
        ticks += fight.ticks;
        benchmark::DoNotOptimize(fight);
    }
    const auto battles = static_cast<double>(state.iterations());
    state.counters["battles/s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["ticks/battle"] = static_cast<double>(ticks) / std::max(battles, 1.0);
}

void NewHeroAgainstRuffians(benchmark::State& state) {
    fightGroup(state, newHero, 0);
}
void ArmedNewHeroAgainstRuffians(benchmark::State& state) {
    fightGroup(state, armedNewHero, 0);
}
// Group 4, "Robots": from there on every group draws from all fifteen entries alike.
void MidHeroAgainstMixedGroups(benchmark::State& state) {
    fightGroup(state, midHero, 4);
}

BENCHMARK(NewHeroAgainstRuffians);
BENCHMARK(ArmedNewHeroAgainstRuffians);
BENCHMARK(MidHeroAgainstMixedGroups);

}  // namespace
}  // namespace korvo

BENCHMARK_MAIN();
