#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KorvoJson.h"
#include "battle/Choosers.h"
#include "model/Character.h"
#include "model/Item.h"

// A battle scenario: two characters, the items of the game, the rolls, and what the player does.
namespace korvo::sim {

// One thing the player (or the clock) does in a replay.
struct Step {
    enum class Kind {
        Tick,     // "tick": one clock tick
        Ticks,    // {"ticks": n}: n clock ticks, fewer if the battle ends first
        Ready,    // "ready": ticks until "Attack" is enabled or the battle has ended
        Attack,   // "attack"
        Parry,    // "parry"
        Panic,    // "panic"
        Ability,  // {"ability": "Steal"}: one of the six abilities that need no chooser
        Spell,    // {"spell": [level, column]}
        Mimic,    // {"mimic": index}
        Item,     // {"item": slot}
        Close,    // "close": a close request from the window system
    };

    Kind kind = Kind::Tick;
    int count = 1;  // Ticks: how many; Mimic: the skill; Item: the inventory slot
    int level = 0;  // Spell: 0 to 3
    int column = 0;
    BattleAbility ability = BattleAbility::Steal;
    std::string text;  // the step as the scenario writes it, for messages
};

// The most ticks one {"ticks": n} step may ask for.
inline constexpr int kMaxTicksPerStep = 1'000'000;

struct Scenario {
    Character hero;
    Character opponent;
    std::vector<Item> items;                // the item database; empty: the empty item alone
    std::optional<std::vector<int>> rolls;  // the values rand() returns, in order
    std::uint32_t seed = 0;                 // for the game's generator, when there are no rolls
    std::vector<Step> steps;
};

// Reads a scenario:
//   {"hero": character, "opponent": character, "items": item database (optional),
//    "rolls": [numbers 0 to 32767] or "seed": number, "steps": [steps]}
// The characters take every form korvo-data build takes (the hero as in a savegame, the
// opponent as in OPP.DAT), each also with "enchantments" and "ailments" (the battle clears the
// characters' own enchantments as it begins, as every battle does). Refuses what does not fit
// with a json::JsonError at its JSON path.
Scenario scenarioFromJson(const json::Json& document);

}  // namespace korvo::sim
