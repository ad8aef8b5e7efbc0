#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "model/Character.h"

namespace korvo::test {

inline void learn(Character& character, Ability ability) {
    character.abilities[static_cast<std::size_t>(abilityIndex(ability))] = 1;
}

// A hero with room to lose hp: Pow 10, Spd 2, nothing worn. Accuracy 49, Evasion 3.
inline Character fighter(std::string name, int hp) {
    Character character;
    character.name = std::move(name);
    character.maxHp = hp;
    character.hp = hp;
    character.pow = 10;
    return character;
}

}  // namespace korvo::test
