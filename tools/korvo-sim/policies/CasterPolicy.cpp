#include "Choices.h"
#include "PlainPolicy.h"
#include "TownHabits.h"

#include <optional>
#include <utility>

#include "battle/Choosers.h"
#include "town/Apothecary.h"

namespace korvo::sim {

namespace {

// How hard a spell hits whatever it is cast at: its level's mean dice, doubled by the spells that
// double them and halved by the one that halves them; 0 for a spell that does no harm.
double strength(int level, int column) {
    constexpr int kElements = 4;  // fire, water, wind and earth, in the first four columns
    constexpr int kHalving = 5;
    constexpr int kDoubling = 7;
    constexpr int kChasmLevel = 2;  // the earth spell of level 3 kills or does nothing
    const double mean = meanSpellDice(level);
    if (column < kElements) {
        return level == kChasmLevel && column == kElements - 1 ? 0 : mean;
    }
    if (column == kHalving) {
        return mean / 2;
    }
    return column == kDoubling ? (level == 0 ? mean : mean * 2) : 0;
}

// The strongest spell for which `usable` holds, or nothing.
template <typename Usable>
std::optional<std::pair<int, int>> strongestSpell(Usable usable) {
    std::optional<std::pair<int, int>> best;
    double most = 0;
    for (int level = 0; level < kSpellLevels; ++level) {
        for (int column = 0; column < kSpellColumns; ++column) {
            if (strength(level, column) > most && usable(level, column)) {
                best = std::pair{level, column};
                most = strength(level, column);
            }
        }
    }
    return best;
}

class CasterPolicy final : public PlainPolicy {
public:
    void prepare(Town& town) override {
        PlainPolicy::prepare(town);
        carryMpMedicine(town);
    }

protected:
    bool keepsMpMedicine() const override { return true; }
    void restoreMp(Town& town) override { town.cure(Cure::HealMp); }

    // The strongest spell the MP left can cast; without one, MP medicine, else a blow.
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        const auto spell = strongestSpell(
            [&](int level, int column) { return canChooseSpell(hero, level, column); });
        if (spell && battle.castSpell(spell->first, spell->second) == CommandResult::TurnUsed) {
            return;
        }
        const int medicine = bestMedicine(hero, restoresMp, &Item::sides);
        if (medicine < 0 || battle.useItem(medicine) != CommandResult::TurnUsed) {
            battle.attack();
        }
    }

    // Magic first; then the strongest spell the points pay for and the MP can cast, if it is
    // stronger than every spell known; the rest on Mag or MP, whichever step is cheaper.
    void spendPoints(Town& town) override {
        Character& hero = town.hero();
        if (!town.learn(Ability::Magic)) {
            return;
        }
        const auto known =
            strongestSpell([&](int level, int column) { return hero.hasSpell(level, column); });
        const double knownStrength = known ? strength(known->first, known->second) : 0;
        const auto next = strongestSpell([&](int level, int column) {
            const auto at = static_cast<std::size_t>(level);
            const auto in = static_cast<std::size_t>(column);
            return strength(level, column) > knownStrength && SPELL_COST[at][in] <= hero.points &&
                   SPELL_MP_COST[at][in] <= hero.effectiveMaxMp();
        });
        if (next) {
            town.learnSpell(next->first, next->second);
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
    "learns Magic, then the strongest spell its points pay for and its MP can cast (by the "
    "dice of its level, doubled or halved as the spell does, whatever it is cast at), puts "
    "every other point into Mag or MP (the cheaper step), restores MP at the apothecary and "
    "carries two MP medicines, casts the strongest spell its MP allows at every turn, "
    "drinking MP medicine when it has too little, else attacks; otherwise as plain",
    makePolicy<CasterPolicy>};

}  // namespace korvo::sim
