#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Climb.h"
#include "Town.h"
#include "battle/Battle.h"
#include "model/Character.h"

// How a simulated player plays a career: what to do in town, which group to fight, what to press
// in battle and which spoils to take. Every rule stays the game's; a policy only chooses.
namespace korvo::sim {

class Policy {
public:
    virtual ~Policy() = default;

    // Between fights, before choosing the group: heal, cure, sell, buy, put on, train, learn.
    virtual void prepare(Town& town) = 0;
    // The group (0 to 4; the Robots stand for every group that draws from all entries) of the
    // next fight, from the results so far. `battle` counts the fights before this one. The
    // policies climb from the easiest group to the hardest: Ruffians, Fighters, Beasts, the
    // Robots and on (every entry), Warriors (the strongest entries).
    virtual int chooseGroup(const Climb& climb, int battle) const = 0;
    // The hero's turn has come: press one command.
    virtual void act(Battle& battle) = 0;
    // The spoils slot (0 to 14) to take from a beaten opponent, or -1 for none.
    virtual int chooseSpoils(const Character& hero, const Character& opponent,
                             const ItemDatabase& items) const = 0;
};

// A policy by its name on the command line.
struct PolicyEntry {
    std::string_view name;
    // What the policy does, as --help tells it: the one description of the policy.
    std::string_view summary;
    std::unique_ptr<Policy> (*make)();
};

const std::vector<PolicyEntry>& policies();
// The entry named `name`, or nullptr.
const PolicyEntry* findPolicy(std::string_view name);
// The policy that does nothing in battle but attack, as a duel fights unless told otherwise.
const PolicyEntry& attackerPolicy();

}  // namespace korvo::sim
