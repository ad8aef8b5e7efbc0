#include "PlainPolicy.h"
#include "town/Apothecary.h"

namespace korvo::sim {

namespace {

class ThriftyPolicy final : public PlainPolicy {
protected:
    // The apothecary alone, for what the money pays when it is short of the full heal.
    void heal(Town& town) override { town.cure(Cure::HealHp, WhenShort::OfferWhatMoneyBuys); }
};

}  // namespace

const PolicyEntry kThriftyPolicy{
    "thrifty",
    "as plain, but before each fight heals at the apothecary only, as much as the money pays "
    "for (part of the HP when it is short), saves after every victory whatever its HP, and "
    "sells only what it carries, never what it wears",
    makePolicy<ThriftyPolicy>};

}  // namespace korvo::sim
