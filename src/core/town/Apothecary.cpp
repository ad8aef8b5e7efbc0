/*
 * Prices and sells the town's cures. buyCure first refuses a cure with nothing to mend
 * (nothingToMend), then charges curePrice, which is rawPrice kept at 0 or above. When the money
 * falls short of a full HP heal and the caller asks for it, partialHeal offers the HP the money
 * covers, worked out by partialHealOffer, and asks through the Prompt. Each outcome is a
 * TownAnswer, and refusals are shown to the player through tell.
 */
#include "Apothecary.h"

#include <algorithm>

#include "Prompt.h"

namespace korvo {

namespace {

int flag(const Character& hero, AilmentSet bit) {
    return hero.hasAilment(bit) ? 1 : 0;
}

// With effective max HP 100, HP 60 and skill power 3, HealHp costs 40 x 3 / 4 = 30. CureToxins
// counts Illness twice, so Poison with Illness at skill 2 costs 3 x 3 x 2 = 18.
int rawPrice(const Character& hero, Cure cure) {
    const int skill = hero.skillPower();
    switch (cure) {
        case Cure::HealHp:
            return ((hero.effectiveMaxHp() - hero.hp) * skill) / 4;
        case Cure::HealMp:
            return ((hero.effectiveMaxMp() - hero.mp) * (hero.effectiveMag() + 1)) / 2;
        case Cure::CureToxins:
            return (flag(hero, Ailment::Poison) + flag(hero, Ailment::Venom) +
                    2 * flag(hero, Ailment::Illness)) *
                   3 * skill;
        case Cure::LiftAilments:
            return (2 * flag(hero, Ailment::Curse) + 2 * flag(hero, Ailment::Bind) +
                    3 * flag(hero, Ailment::Silence)) *
                   skill;
        case Cure::Transform:
            return (7 * flag(hero, Ailment::Toad) + 5 * flag(hero, Ailment::Undead)) * skill;
    }
    return 0;
}

}  // namespace

int curePrice(const Character& hero, Cure cure) {
    // Mended: HP above the maximum, or a negative skill power, made a price below 0, and buying
    // at it paid the hero.
    return std::max(0, rawPrice(hero, cure));
}

// An empty text means the cure has something to mend.
std::string_view nothingToMend(const Character& hero, Cure cure) {
    switch (cure) {
        case Cure::HealHp:
            return hero.hp == hero.effectiveMaxHp() ? "Your HP is already full." : "";
        case Cure::HealMp:
            return hero.mp == hero.effectiveMaxMp() ? "Your MP is already full." : "";
        case Cure::CureToxins:
            return hero.hasAilment(Ailment::Poison | Ailment::Venom | Ailment::Illness)
                       ? ""
                       : "You have no poison, venom or illness to cure.";
        case Cure::LiftAilments:
            return hero.hasAilment(Ailment::Curse | Ailment::Bind | Ailment::Silence)
                       ? ""
                       : "You have no curse, bind or silence to lift.";
        case Cure::Transform:
            return hero.hasAilment(Ailment::Toad | Ailment::Undead) ? ""
                                                                    : "You are neither a toad "
                                                                      "nor undead.";
    }
    return {};
}

// No offer (0 HP) when nothing is missing, skill or money is 0 or below, or the money pays the
// full heal. With skill 3, money 10 and 40 HP missing, (43) / 3 gives 14 HP for 14 x 3 / 4 = 10;
// 15 HP would cost 11. The clamp gives at least 1 HP even when skill passes 4 x money + 3, and
// then the price is capped at the money. long long keeps 4 x money from overflowing.
PartialHeal partialHealOffer(const Character& hero) {
    const long long skill = hero.skillPower();
    const long long missing = static_cast<long long>(hero.effectiveMaxHp()) - hero.hp;
    if (missing <= 0 || skill <= 0 || hero.money <= 0 ||
        hero.money >= curePrice(hero, Cure::HealHp)) {
        return {};
    }
    // (hp x skill) / 4 <= money  is  hp x skill <= 4 x money + 3.
    const long long bought = std::clamp((4LL * hero.money + 3) / skill, 1LL, missing);
    const long long price = std::min<long long>(hero.money, (bought * skill) / 4);
    return {static_cast<int>(bought), static_cast<int>(price)};
}

std::string partialHealQuestion(const Character& hero, const PartialHeal& offer) {
    return "Heal " + std::to_string(offer.hp) + " of the " +
           std::to_string(hero.effectiveMaxHp() - hero.hp) + " HP you lack for " +
           std::to_string(offer.price) + "?";
}

// A refusal for lack of money is shown to the player; a declined offer returns quietly.
TownAnswer partialHeal(Character& hero, Prompt& prompt) {
    const PartialHeal offer = partialHealOffer(hero);
    if (offer.hp == 0) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NotEnoughMoney, kNotEnoughMoneyText));
    }
    if (prompt.askWithDetail(kNotEnoughMoneyText, partialHealQuestion(hero, offer), Buttons::YesNo,
                             Icon::Question) != Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    hero.spendMoney(offer.price);
    hero.addHp(offer.hp);
    return TownAnswer::done(offer.price);
}

// The nothing-to-mend check comes before the charge, so a hero with full HP is told so and not
// charged. Only HealHp, when the caller passes OfferWhatMoneyBuys, falls back to a partial heal;
// every other cure is refused for lack of money.
TownAnswer buyCure(Character& hero, Cure cure, Prompt& prompt, WhenShort whenShort) {
    // Mended: a service with nothing to mend took the click without a word.
    if (const std::string_view why = nothingToMend(hero, cure); !why.empty()) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NothingToMend, why));
    }
    const int price = curePrice(hero, cure);
    if (!hero.spendMoney(price)) {
        // Mended: a hurt hero whose money fell short of the full heal could buy no HP at all, and
        // a hero saved so could fall back to that save for ever. The money buys what it can.
        if (cure == Cure::HealHp && whenShort == WhenShort::OfferWhatMoneyBuys) {
            return partialHeal(hero, prompt);
        }
        return tell(prompt, TownAnswer::refused(TownRefusal::NotEnoughMoney, kNotEnoughMoneyText));
    }
    switch (cure) {
        case Cure::HealHp:
            hero.addHp(hero.effectiveMaxHp());
            break;
        case Cure::HealMp:
            hero.addMp(hero.effectiveMaxMp());
            break;
        case Cure::CureToxins:
            hero.cureAilments(Ailment::Poison | Ailment::Venom | Ailment::Illness);
            break;
        case Cure::LiftAilments:
            hero.cureAilments(Ailment::Curse | Ailment::Bind | Ailment::Silence);
            break;
        case Cure::Transform:
            hero.cureAilments(Ailment::Toad | Ailment::Undead);
            break;
    }
    return TownAnswer::done(price);
}

}  // namespace korvo
