#pragma once

#include "Policy.h"

namespace korvo::sim {

// The plain player, whom the others vary: heals, equips and trains in town, climbs the groups
// and attacks (see kPlainPolicy's summary).
class PlainPolicy : public Policy {
public:
    void prepare(Town& town) override;
    int chooseGroup(const Climb& climb, int battle) const override;
    void act(Battle& battle) override;
    int chooseSpoils(const Character& hero, const Character& opponent,
                     const ItemDatabase& items) const override;

protected:
    virtual int climbPercent() const { return 60; }
    virtual int tryPercent() const { return 60; }
    virtual bool keepsMpMedicine() const { return false; }
    virtual bool keepsBlindnessCure() const { return false; }
    virtual void heal(Town& town);
    virtual void restoreMp(Town&) {}
    virtual void fight(Battle& battle) { battle.attack(); }
    virtual void spendPoints(Town& town);
};

template <typename P>
std::unique_ptr<Policy> makePolicy() {
    return std::make_unique<P>();
}

// The entries of policies(), each next to its policy.
extern const PolicyEntry kPlainPolicy;
extern const PolicyEntry kCarefulPolicy;
extern const PolicyEntry kSpellcasterPolicy;
extern const PolicyEntry kThriftyPolicy;
extern const PolicyEntry kCasterPolicy;
extern const PolicyEntry kRecklessPolicy;
extern const PolicyEntry kHoarderPolicy;
extern const PolicyEntry kAttackerPolicy;

}  // namespace korvo::sim
