/*
 * Registers the "attacker" policy: PlainPolicy's town habits, but every battle turn is an attack.
 */
#include "PlainPolicy.h"

namespace korvo::sim {

namespace {

class AttackerPolicy final : public PlainPolicy {
public:
    void act(Battle& battle) override { battle.attack(); }
};

}  // namespace

const PolicyEntry kAttackerPolicy{
    "attacker", "as plain, but in battle does nothing but attack: it never drinks what it carries",
    makePolicy<AttackerPolicy>};

}  // namespace korvo::sim
