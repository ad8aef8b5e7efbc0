#pragma once

#include <vector>

#include "TestItems.h"
#include "data/OpponentDatabase.h"
#include "model/Character.h"

namespace korvo::test {

// A whole OPP.DAT of goblins: 5 HP, Spd 1, the given Pow, 15 points, each carrying a ring worth
// 40 in its first inventory slot.
inline std::vector<Character> goblins(int pow = 0) {
    Character goblin;
    goblin.name = "Goblin";
    goblin.hp = goblin.maxHp = 5;
    goblin.spd = 1;
    goblin.pow = pow;
    goblin.points = 15;
    goblin.inventory[0] = accessory("Goblin Ring");
    goblin.inventory[0].value = 40;
    return std::vector<Character>(kOpponentsNeeded, goblin);
}

}  // namespace korvo::test
