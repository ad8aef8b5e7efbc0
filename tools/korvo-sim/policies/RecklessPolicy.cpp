/*
 * A plain policy that ignores the fight count and always fights one group above the hardest it has
 * won half the time.
 */
#include "Choices.h"
#include "PlainPolicy.h"

namespace korvo::sim {

namespace {

class RecklessPolicy final : public PlainPolicy {
public:
    int chooseGroup(const Climb& climb, int) const override { return groupAboveWon(climb, 50); }
};

}  // namespace

const PolicyEntry kRecklessPolicy{
    "reckless",
    "as plain, but always fights the group above the hardest it has won half of its latest 20 "
    "fights against (from the easiest: Ruffians, Fighters, Beasts, the Robots and on, "
    "Warriors; the Warriors once they are won too), never going back to a group beaten, and "
    "saves after every victory",
    makePolicy<RecklessPolicy>};

}  // namespace korvo::sim
