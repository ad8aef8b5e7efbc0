#include <algorithm>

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

    void restoreMp(Town& town) override {
        Character& hero = town.hero();
        // The apothecary's price per MP grows with Mag; past it the shop's tea is cheaper.
        const int teaPerMp = 3;
        if (hero.mp >= hero.effectiveMaxMp()) {
            return;
        }
        if (hero.effectiveMag() + 1 <= 2 * teaPerMp && town.cure(Cure::HealMp)) {
            return;
        }
        for (int round = 0; round < 20 && hero.mp < hero.effectiveMaxMp(); ++round) {
            const int missing = hero.effectiveMaxMp() - hero.mp;
            const StockPlace elixir{ShopStock::Healing, 4};
            const StockPlace tea{ShopStock::Healing, 3};
            const Item strong = shopItem(elixir.stock, elixir.button);
            if (!town.buyAndUse(missing >= strong.sides ? elixir : tea)) {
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
    // Mag and HP by their prices, MP when two of its steps cost less than the cheaper of them,
    // Spd when three of its steps do.
    static Statistic nextCasterStep(const Character& hero) {
        const auto price = [&](Statistic s) { return trainingPrice(s, hero.baseStatistic(s)); };
        Statistic best = Statistic::Mag;
        if (price(Statistic::Hp) < price(best)) {
            best = Statistic::Hp;
        }
        if (2 * price(Statistic::Mp) < price(best)) {
            best = Statistic::Mp;
        }
        if (3 * price(Statistic::Spd) < price(best)) {
            best = Statistic::Spd;
        }
        return best;
    }
};

std::unique_ptr<Policy> makeSpellcaster() {
    return std::make_unique<SpellcasterPolicy>();
}

}  // namespace

const PolicyEntry kSpellcasterPolicy{
    "spellcaster",
    "learns Magic and the fire spells, trains Mag, MP and HP (and Spd when it is cheap), "
    "restores MP before each fight, keeps the shots of a launcher worn topped up, takes up the "
    "shop's launcher when shooting beats the weapon's blow, and casts the strongest fire spell "
    "whose "
    "casts with the MP left could finish the opponent, else the one that does the most with all "
    "the MP; otherwise as plain",
    makeSpellcaster};

}  // namespace korvo::sim
