#pragma once

#include "model/Bits.h"

namespace korvo {

// The record of one attack, spell, mimic skill or throw: built by the side that acts, changed by
// the side that receives it, and then reported in the battle log.
struct AttackResult {
    int elementalEffect = 0;  // -1 resisted, 0 neutral, +1 extra effective
    ElementSet elements = 0;  // the elements the attack carries
    AilmentSet effects = 0;   // the ailments it carries; after receive, those that took hold
    bool isSpell = false;     // magic rules apply, and the report speaks of "The spell"
    bool blocked = false;     // parried, or a spell blocked
    bool missed = false;      // missed, or has no effect on the target
    int damage = 0;           // hit points the target loses

    void reset() { *this = AttackResult{}; }

    bool operator==(const AttackResult&) const = default;
};

}  // namespace korvo
