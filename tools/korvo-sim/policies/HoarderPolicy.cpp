/*
 * A plain policy whose town steps only sell, cure, heal, stock healing and train, and which takes
 * the dearest spoils.
 */
#include "PlainPolicy.h"
#include "TownHabits.h"
#include "battle/Visit.h"

namespace korvo::sim {

namespace {

class HoarderPolicy final : public PlainPolicy {
public:
    // No equipment is bought or put on, no lesson learned: the money goes to medicine alone.
    void prepare(Town& town) override {
        // MP medicine is not kept here, so it is sold along with everything else that does not
        // heal.
        sellSurplus(town, false);
        cureLastingAilments(town);
        healFully(town);
        carryHealing(town);
        trainAsFighter(town);
    }

    // The dearest spoils, to sell.
    int chooseSpoils(const Character&, const Character& opponent,
                     const ItemDatabase&) const override {
        int dearest = -1;
        // Starting at price 0 means worthless spoils are never taken. Of equal prices the first
        // slot stays, and -1 comes back when nothing qualifies.
        int price = 0;
        for (int slot = 0; slot < kSpoilsSlots; ++slot) {
            if (canTakeSpoils(opponent, slot) && spoilsItem(opponent, slot).price() > price) {
                dearest = slot;
                price = spoilsItem(opponent, slot).price();
            }
        }
        return dearest;
    }
};

}  // namespace

const PolicyEntry kHoarderPolicy{
    "hoarder",
    "buys nothing but medicine (healing, and the cheapest cure of an ailment that lasts), "
    "wears only what it started with, takes the dearest spoils and sells every one but healing, "
    "learns "
    "nothing and spends its points on training as plain does; fights and heals as plain",
    makePolicy<HoarderPolicy>};

}  // namespace korvo::sim
