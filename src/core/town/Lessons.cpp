/*
 * Spends the hero's points on statistic steps, abilities and spells through Prompt's yes/no
 * questions. Abilities and spells share offerLesson: it takes a cost from ABILITY_COST or
 * SPELL_COST, tells any shortfall, asks, and on Yes runs a lambda that learns. Statistic steps
 * keep the same order but charge through Character::train. Each done answer carries the points
 * actually spent, read as the difference between before and after.
 */
#include "Lessons.h"

#include <string>
#include <string_view>

#include "Prompt.h"

namespace korvo {

namespace {

// Asks "Use %d points to learn %s?" after checking the points, and learns on Yes.
template <typename Learn>
TownAnswer offerLesson(Character& hero, int cost, std::string_view name, Prompt& prompt,
                       Learn learn) {
    // One phrase serves both the refusal and the question: a cost of 30 gives "30 points to learn
    // " followed by the name.
    const std::string what = std::to_string(cost) + " points to learn " + std::string(name);
    if (hero.points < cost) {
        return tell(prompt,
                    TownAnswer::refused(TownRefusal::NotEnoughPoints, "You need " + what + "."));
    }
    if (prompt.ask("Use " + what + "?", Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    // The amount is measured, not taken from cost, so it reports what learn() really charged.
    const int before = hero.points;
    learn();
    return TownAnswer::done(before - hero.points);
}

}  // namespace

std::string_view statisticLabel(Statistic statistic) {
    switch (statistic) {
        case Statistic::Hp:
            return "HP";
        case Statistic::Mp:
            return "MP";
        case Statistic::Pow:
            return "Pow";
        case Statistic::Mag:
            return "Mag";
        case Statistic::Spd:
            return "Spd";
    }
    // Reached only for a value outside the enumerators, which gets an empty label.
    return {};
}

TownAnswer offerStatisticStep(Character& hero, Statistic statistic, Prompt& prompt) {
    const int price = hero.quotedTrainingPrice(statistic);
    const std::string label(statisticLabel(statistic));
    if (hero.points < price) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NotEnoughPoints,
                                                "You need " + std::to_string(price) +
                                                    " points to gain " + label + ".",
                                                Icon::Exclamation));
    }
    if (prompt.ask("Use " + std::to_string(price) + " points to gain 1 " + label + "?",
                   Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    // The step charges its own price, from the base value, which may differ from the quote.
    const int before = hero.points;
    // train can still fail, because it prices the step from the base value. A quote of 5 met by
    // exactly 5 points falls short if that price is higher, and this refusal tells nothing more.
    if (!hero.train(statistic)) {
        return TownAnswer::refused(TownRefusal::NotEnoughPoints);
    }
    return TownAnswer::done(before - hero.points);
}

TownAnswer offerAbility(Character& hero, Ability ability, Prompt& prompt) {
    if (hero.hasAbility(ability)) {
        return TownAnswer::refused(TownRefusal::AlreadyLearned);
    }
    return offerLesson(hero, ABILITY_COST[static_cast<std::size_t>(abilityIndex(ability))],
                       abilityName(ability), prompt, [&] { hero.learnAbility(ability); });
}

TownAnswer offerSpell(Character& hero, int level, int column, Prompt& prompt) {
    // Checked first, because SPELL_COST below is indexed by level and column.
    if (!isSpell(level, column)) {
        return TownAnswer::refused(TownRefusal::NoSuchOffer);
    }
    if (hero.hasSpell(level, column)) {
        return TownAnswer::refused(TownRefusal::AlreadyLearned);
    }
    return offerLesson(
        hero, SPELL_COST[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)],
        spellName(level, column), prompt, [&] { hero.learnSpell(level, column); });
}

}  // namespace korvo
