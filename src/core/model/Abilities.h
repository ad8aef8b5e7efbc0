#pragma once

#include <array>
#include <string_view>

namespace korvo {

// The sixteen abilities a hero can buy with points. The value is the ability's id: the index
// into Character::abilities and into the tables below.
enum class Ability {
    Steal,
    Sense,
    Magic,
    Chakra,
    Concentrate,
    Study,
    Mimic,
    Osmose,
    Mug,
    UseShield,
    Chemist,
    HalfMp,
    Rage,
    Quick,
    ResistEffects,
    TwoWeapons,
};

inline constexpr int kAbilityCount = 16;

constexpr int abilityIndex(Ability ability) {
    return static_cast<int>(ability);
}

inline constexpr std::array<std::string_view, kAbilityCount> ABILITY_NAMES = {
    "Steal",          "Sense",    "Magic",      "Chakra",  "Concentrate", "Study", "Mimic",
    "Osmose",         "Mug",      "Use Shield", "Chemist", "Half MP",     "Rage",  "Quick",
    "Resist Effects", "2 Weapons"};

// Points needed to learn each ability.
inline constexpr std::array<int, kAbilityCount> ABILITY_COST = {
    20, 10, 40, 750, 900, 20, 80, 450, 200, 40, 350, 3000, 1800, 3500, 5000, 5000};

constexpr std::string_view abilityName(Ability ability) {
    return ABILITY_NAMES[static_cast<std::size_t>(abilityIndex(ability))];
}

// The sixteen mimic skills; the index is the one of Character::mimicSkills.
inline constexpr int kMimicSkillCount = 16;

inline constexpr std::array<std::string_view, kMimicSkillCount> MIMIC_SKILL_NAMES = {
    "Magic Wall",    "Blizzard",      "Might",          "Electrostorm",
    "Dark Heavens",  "Poison Gas",    "Power Punch",    "Siren Song",
    "Venomous Bite", "Zombie Powder", "Force Missile",  "Evil Breath",
    "Stone Curse",   "Life Switch",   "Divine Binding", "Angelic Blessing"};

}  // namespace korvo
