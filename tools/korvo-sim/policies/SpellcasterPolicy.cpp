#include <algorithm>
#include <optional>

#include "Choices.h"
#include "PlainPolicy.h"
#include "TownHabits.h"
#include "battle/Choosers.h"

namespace korvo::sim {

namespace {

class SpellcasterPolicy final : public PlainPolicy {
public:
    // A caster's blow is his weapon's dice alone: a sling's shot may beat it.
    void prepare(Town& town) override {
        topUpAmmunition(town);
        PlainPolicy::prepare(town);
        shootWhenBetter(town);
    }

protected:
    bool keepsMpMedicine() const override { return true; }

    // At the apothecary when its price per MP, which grows with Mag, is no more than the shop's
    // weakest MP medicine's; else with the shop's MP medicine: the strongest while the gap is
    // at least what it restores, else the weakest.
    void restoreMp(Town& town) override {
        Character& hero = town.hero();
        if (hero.mp >= hero.effectiveMaxMp()) {
            return;
        }
        const MpMedicine medicine = mpMedicineOf(town);
        if ((!medicine.weakest ||
             (hero.effectiveMag() + 1) * restored(hero, town, *medicine.weakest) <=
                 2 * town.stockItem(*medicine.weakest).price()) &&
            town.cure(Cure::HealMp)) {
            return;
        }
        for (int round = 0; medicine.weakest && round < 20 && hero.mp < hero.effectiveMaxMp();
             ++round) {
            const int missing = hero.effectiveMaxMp() - hero.mp;
            const StockPlace chosen = missing >= restored(hero, town, *medicine.strongest)
                                          ? *medicine.strongest
                                          : *medicine.weakest;
            if (!town.buyAndUse(chosen)) {
                town.cure(Cure::HealMp);
                return;
            }
        }
    }

    // The strongest fire spell that, cast again and again with the MP left, could still finish
    // the opponent; when none could, the one that does the most with all the MP (the cheap
    // Fireball, mostly). An attack when no spell can be cast.
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        const Character& opponent = battle.opponent();
        int chosen = -1;
        double chosenTotal = 0;
        for (int level = 0; level < kSpellLevels; ++level) {
            if (!canChooseSpell(hero, level, 0)) {
                continue;
            }
            const int casts =
                hero.mp / std::max(SPELL_MP_COST[static_cast<std::size_t>(level)][0], 1);
            const double total = std::max(casts, 1) * meanFireDamage(hero, opponent, level);
            if (total >= opponent.hp || total > chosenTotal) {
                chosen = level;
                chosenTotal = total;
            }
        }
        if (chosen < 0 || battle.castSpell(chosen, 0) != CommandResult::TurnUsed) {
            battle.attack();
        }
    }

    void spendPoints(Town& town) override {
        Character& hero = town.hero();
        if (!town.learn(Ability::Magic)) {
            return;
        }
        for (int level = 0; level < kSpellLevels; ++level) {
            if (!hero.hasSpell(level, 0) &&
                hero.effectiveMaxMp() >= SPELL_MP_COST[static_cast<std::size_t>(level)][0] &&
                !town.learnSpell(level, 0)) {
                return;  // saving up for the spell
            }
        }
        for (int step = 0; step < 1000; ++step) {
            if (!town.train(nextCasterStep(hero))) {
                return;
            }
        }
    }

private:
    // The shop's medicine that restores MP and nothing else.
    struct MpMedicine {
        std::optional<StockPlace> weakest, strongest;
    };

    static int restored(const Character& hero, const Town& town, StockPlace place) {
        return medicineGain(hero, town.stockItem(place)).mp;
    }

    static MpMedicine mpMedicineOf(const Town& town) {
        MpMedicine found;
        for (const StockPlace place : Town::stockOf(ShopStock::Healing)) {
            const Item item = town.stockItem(place);
            if (!restoresMp(item) || heals(item) || item.ailments != 0) {
                continue;
            }
            const int mp = restored(town.hero(), town, place);
            if (!found.weakest || mp < restored(town.hero(), town, *found.weakest)) {
                found.weakest = place;
            }
            if (!found.strongest || mp > restored(town.hero(), town, *found.strongest)) {
                found.strongest = place;
            }
        }
        return found;
    }

    // Mag and HP by their prices, MP when two of its steps cost less than the cheaper of them,
    // Spd when three of its steps do.
    static Statistic nextCasterStep(const Character& hero) {
        return cheapestStep(
            hero, {{Statistic::Mag}, {Statistic::Hp}, {Statistic::Mp, 2}, {Statistic::Spd, 3}});
    }
};

}  // namespace

const PolicyEntry kSpellcasterPolicy{
    "spellcaster",
    "learns Magic and the fire spells, trains Mag, MP and HP (and Spd when it is cheap), "
    "restores MP before each fight, keeps the shots of a launcher worn topped up, takes up the "
    "shop's launcher when shooting beats the weapon's blow, and casts the strongest fire spell "
    "whose "
    "casts with the MP left could finish the opponent, else the one that does the most with all "
    "the MP; otherwise as plain",
    makePolicy<SpellcasterPolicy>};

}  // namespace korvo::sim
