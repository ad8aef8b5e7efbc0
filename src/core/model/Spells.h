#pragma once

#include <array>
#include <string_view>

namespace korvo {

// Spells stand in four levels ("Lv 1" to "Lv 4", index 0 to 3) of eight columns. Every table
// below is indexed [level][column].
inline constexpr int kSpellLevels = 4;
inline constexpr int kSpellColumns = 8;

// The fifth spell of every level heals, and only healing spells can be cast outside battle.
inline constexpr int kHealingColumn = 4;

template <typename T>
using SpellTable = std::array<std::array<T, kSpellColumns>, kSpellLevels>;

// The spell names, entries of at most 14 characters.
inline constexpr SpellTable<std::string_view> SPELL_NAMES = {{
    {"Fireball", "Waterjet", "Gale", "Tremor", "Healing", "Silence", "Armor", "Virus"},
    {"Fireblast", "Rainstorm", "Windstorm", "Avalanche", "Restoring", "Flash", "Shield", "Meteor"},
    {"Flare", "Deluge", "Tornado", "Chasm", "Curing", "Slow", "Haste", "Holy Light"},
    {"Heat Ray", "Tidal Wave", "Vacuum", "Tectonic Slam", "Vitalize", "Stun", "Reflect",
     "Meteor Storm"},
}};

// Points needed to learn each spell.
inline constexpr SpellTable<int> SPELL_COST = {{
    {20, 20, 20, 20, 50, 20, 50, 80},
    {80, 80, 80, 80, 120, 60, 100, 200},
    {200, 200, 200, 200, 350, 250, 400, 800},
    {800, 800, 800, 800, 800, 1200, 1000, 1800},
}};

// The dice every spell of a level adds to the caster's spell power, each counting 1 to faces.
struct SpellDice {
    int count;
    int faces;
};

inline constexpr std::array<SpellDice, kSpellLevels> SPELL_DICE = {
    {{3, 15}, {12, 10}, {30, 8}, {150, 4}}};

// MP that casting each spell takes, before any reduction.
inline constexpr SpellTable<int> SPELL_MP_COST = {{
    {1, 1, 1, 1, 2, 4, 4, 4},
    {4, 4, 4, 4, 6, 8, 4, 12},
    {12, 12, 12, 12, 20, 12, 12, 32},
    {40, 40, 40, 40, 32, 12, 32, 56},
}};

constexpr bool isSpell(int level, int column) {
    return level >= 0 && level < kSpellLevels && column >= 0 && column < kSpellColumns;
}

// The name of a spell; empty for a place outside the table.
constexpr std::string_view spellName(int level, int column) {
    if (!isSpell(level, column)) {
        return {};
    }
    return SPELL_NAMES[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
}

}  // namespace korvo
