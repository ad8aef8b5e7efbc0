#include "Apothecary.h"

#include <algorithm>

#include "Prompt.h"

namespace korvo {

namespace {

int flag(const Character& hero, AilmentSet bit) {
    return hero.hasAilment(bit) ? 1 : 0;
}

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

TownAnswer buyCure(Character& hero, Cure cure, Prompt& prompt) {
    const int price = curePrice(hero, cure);
    if (!hero.spendMoney(price)) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NotEnoughMoney,
                                                "You don't have enough money."));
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
