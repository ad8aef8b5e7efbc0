#include "Choices.h"
#include "PlainPolicy.h"
#include "TownHabits.h"
#include "battle/Choosers.h"
#include "town/Apothecary.h"

namespace korvo::sim {

namespace {

// The fire spells stand in the first column.
constexpr int kFire = 0;

class CasterPolicy final : public PlainPolicy {
public:
    void prepare(Town& town) override {
        PlainPolicy::prepare(town);
        carryMpMedicine(town);
    }

protected:
    bool keepsMpMedicine() const override { return true; }
    void restoreMp(Town& town) override { town.cure(Cure::HealMp); }

    // The strongest fire spell the MP left can cast; without one, MP medicine, else a blow.
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        for (int level = kSpellLevels - 1; level >= 0; --level) {
            if (canChooseSpell(hero, level, kFire)) {
                if (battle.castSpell(level, kFire) == CommandResult::TurnUsed) {
                    return;
                }
                break;
            }
        }
        const int medicine = bestMedicine(hero, restoresMp, &Item::sides);
        if (medicine < 0 || battle.useItem(medicine) != CommandResult::TurnUsed) {
            battle.attack();
        }
    }

    // Magic first; then the strongest fire spell the points pay for and the MP can cast; the
    // rest on Mag or MP, whichever step is cheaper.
    void spendPoints(Town& town) override {
        Character& hero = town.hero();
        if (!town.learn(Ability::Magic)) {
            return;
        }
        for (int level = kSpellLevels - 1; level >= 0; --level) {
            const auto at = static_cast<std::size_t>(level);
            if (!hero.hasSpell(level, kFire) && SPELL_COST[at][kFire] <= hero.points &&
                SPELL_MP_COST[at][kFire] <= hero.effectiveMaxMp()) {
                town.learnSpell(level, kFire);
                break;
            }
        }
        for (int step = 0; step < 1000; ++step) {
            if (!town.train(cheapestStep(hero, {{Statistic::Mag}, {Statistic::Mp}}))) {
                return;
            }
        }
    }
};

}  // namespace

const PolicyEntry kCasterPolicy{
    "caster",
    "learns Magic, then the strongest fire spell its points pay for and its MP can cast, puts "
    "every other point into Mag or MP (the cheaper step), restores MP at the apothecary and "
    "carries two MP medicines, casts the strongest fire spell its MP allows at every turn, "
    "drinking MP medicine when it has too little, else attacks; otherwise as plain",
    makePolicy<CasterPolicy>};

}  // namespace korvo::sim
