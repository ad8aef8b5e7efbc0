/*
 * Runs single battles and whole duels. An Arena fights on copies of the hero and of each opponent
 * it meets, restores them before each battle, and plays the hero's turns with a policy of its own
 * through fightOut. duel shares the battles among threads, each with its own lazily built Arena
 * and Tally, seeds each battle by its index, and merges the tallies into the report once every
 * thread has ended.
 */
#include "Duel.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "Jobs.h"
#include "Prompt.h"
#include "battle/BattleScreen.h"
#include "battle/Visit.h"
#include "data/OpponentDatabase.h"

namespace korvo::sim {

// met_ starts with one empty slot per opponent entry, so an opponent is copied only when first
// fought; policy.make() gives this arena a policy object of its own.
Arena::Arena(const Character& hero, const std::vector<Character>& opponents,
             const ItemDatabase& items, Ticking ticking, const PolicyEntry& policy)
    : items_(items),
      ticking_(ticking),
      policy_(policy.make()),
      opponents_(opponents),
      hero_(hero),
      met_(opponents.size()) {}

void Arena::Fighter::setAgain() {
    // Everything but the items is small; the name is set again too, though no battle renames.
    copy.enchantments = original->enchantments;
    copy.ailments = original->ailments;
    copy.abilities = original->abilities;
    copy.spells = original->spells;
    copy.mimicSkills = original->mimicSkills;
    copy.hp = original->hp;
    copy.mp = original->mp;
    copy.maxHp = original->maxHp;
    copy.maxMp = original->maxMp;
    copy.pow = original->pow;
    copy.spd = original->spd;
    copy.mag = original->mag;
    copy.points = original->points;
    copy.money = original->money;
    copy.name = original->name;
    // Items are copied back only where the last battle's mask has the slot's bit: a mask with only
    // equipmentBit(2) set restores equipment[2] alone.
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        if ((changedItems & BattleSide::equipmentBit(slot)) != 0) {
            copy.equipment[static_cast<std::size_t>(slot)] =
                original->equipment[static_cast<std::size_t>(slot)];
        }
    }
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if ((changedItems & BattleSide::inventoryBit(slot)) != 0) {
            copy.inventory[static_cast<std::size_t>(slot)] =
                original->inventory[static_cast<std::size_t>(slot)];
        }
    }
    changedItems = 0;
}

Fight Arena::fight(std::size_t entry, Random& random) {
    std::optional<Fighter>& met = met_.at(entry);
    if (!met) {
        met.emplace(opponents_[entry]);
    }
    Fighter& opponent = *met;
    // Both sides are restored before the battle, not after it, using the masks stored at the end
    // of the previous one.
    hero_.setAgain();
    opponent.setAgain();
    // Counts the rolls this battle makes on `random`; past kFightRollLimit, fightOut gives the
    // battle up as unfinished.
    CountingRandom counted(random, kFightRollLimit);
    ScriptedPrompt prompt({}, Unscripted::DefaultButton, Recording::Dropped);
    HeadlessScreen screen;
    Battle battle(hero_.copy, opponent.copy, items_, counted, prompt, screen,
                  LogHistory::Unwritten);
    const Fight result =
        fightOut(battle, ticking_, [this](Battle& fought) { policy_->act(fought); });
    // Kept for the next setAgain, which copies back just these slots.
    hero_.changedItems = battle.heroSide().changedItems();
    opponent.changedItems = battle.opponentSide().changedItems();
    return result;
}

Fight fight(const Character& hero, const Character& opponent, const ItemDatabase& items,
            Random& random, Ticking ticking) {
    // The one opponent becomes entry 0 of a local list, which outlives the local arena.
    const std::vector<Character> opponents = {opponent};
    Arena arena(hero, opponents, items, ticking);
    return arena.fight(0, random);
}

namespace {

// What one thread's battles came to; entry tallies by entry number.
struct Tally {
    // Each thread fills a Tally of its own, so no counter is shared between threads.
    int won = 0;
    int lost = 0;
    int unfinished = 0;
    std::int64_t ticks = 0;
    std::vector<int> battles;
    std::vector<int> wins;

    explicit Tally(std::size_t entries) : battles(entries), wins(entries) {}

    void add(int entry, const Fight& result) {
        const auto at = static_cast<std::size_t>(entry);
        ++battles[at];
        ticks += result.ticks;
        // A Fight whose end is neither Victory nor Defeat, such as None from a battle that was
        // given up, counts as unfinished.
        if (result.end == BattleEnd::Victory) {
            ++wins[at];
            ++won;
        } else if (result.end == BattleEnd::Defeat) {
            ++lost;
        } else {
            ++unfinished;
        }
    }

    void add(const Tally& other) {
        won += other.won;
        lost += other.lost;
        unfinished += other.unfinished;
        ticks += other.ticks;
        for (std::size_t entry = 0; entry < battles.size(); ++entry) {
            battles[entry] += other.battles[entry];
            wins[entry] += other.wins[entry];
        }
    }
};

}  // namespace

DuelReport duel(const Character& hero, const std::vector<Character>& opponents,
                const ItemDatabase& items, int group, int battles, std::uint32_t seed, int jobs,
                const PolicyEntry& policy) {
    if (group < 0 || group >= kOpponentGroups ||
        opponents.size() < static_cast<std::size_t>(kOpponentsNeeded)) {
        throw std::invalid_argument("duel: no such group, or too few opponents");
    }
    const auto start = std::chrono::steady_clock::now();
    // This is the same count shareOut computes, so every job index it passes is a valid index into
    // tallies and arenas.
    const auto threads = static_cast<std::size_t>(threadsFor(jobs, battles));
    std::vector<Tally> tallies(threads, Tally(opponents.size()));
    std::vector<std::optional<Arena>> arenas(threads);
    shareOut(jobs, battles, [&](int job, std::int64_t i) {
        std::optional<Arena>& arena = arenas[static_cast<std::size_t>(job)];
        // Built on first use by the thread that owns it, one Arena per thread.
        if (!arena) {
            arena.emplace(hero, opponents, items, Ticking::ToNextEvent, policy);
        }
        // Battle i's opponent draw and rolls depend only on seed and i, not on which thread runs
        // it; the draw takes its numbers from the same generator first.
        GameRandom random(runSeed(seed, static_cast<std::uint32_t>(i)));
        const int entry = drawOpponentEntry(group, random);
        tallies[static_cast<std::size_t>(job)].add(
            entry, arena->fight(static_cast<std::size_t>(entry), random));
    });
    Tally total(opponents.size());
    // Read only after shareOut has returned, when every thread has finished.
    for (const Tally& tally : tallies) {
        total.add(tally);
    }
    DuelReport report;
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.battles = battles;
    report.won = total.won;
    report.lost = total.lost;
    report.unfinished = total.unfinished;
    report.ticks = total.ticks;
    for (std::size_t entry = 0; entry < opponents.size(); ++entry) {
        // Only the entries that were met are listed, in entry order.
        if (total.battles[entry] != 0) {
            report.entries.push_back({.entry = static_cast<int>(entry),
                                      .name = opponents[entry].name,
                                      .battles = total.battles[entry],
                                      .won = total.wins[entry]});
        }
    }
    return report;
}

}  // namespace korvo::sim
