#pragma once

#include <array>
#include <string>
#include <string_view>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class Prompt;

// The apothecary's five services, top to bottom.
enum class Cure { HealHp, HealMp, CureToxins, LiftAilments, Transform };
inline constexpr int kCures = 5;

inline constexpr std::array<std::string_view, kCures> CURE_LABELS = {
    "Heal HP", "Heal MP", "Cure toxins", "Lift ailments", "Transform"};

// What a service costs the hero now. It grows with what there is to mend and with the hero's
// skill power; a service with nothing to mend costs 0.
int curePrice(const Character& hero, Cure cure);

// Why a service would mend nothing now ("Your HP is already full."), or an empty text when it
// would mend something.
std::string_view nothingToMend(const Character& hero, Cure cure);

// What the hero's money buys of "Heal HP" when it is short of the full heal's price: the most HP
// whose price, reckoned and truncated as the full heal's is, the money pays, and at least 1 HP
// for any money; never more than the HP missing. No offer (hp 0) when the hero is not hurt, has
// no money or can pay the full heal.
struct PartialHeal {
    int hp = 0;
    int price = 0;
};
PartialHeal partialHealOffer(const Character& hero);

// The line under "You don't have enough money." that offers `offer`:
// "Heal 9 of the 30 HP you lack for 252?".
std::string partialHealQuestion(const Character& hero, const PartialHeal& offer);

// "Heal HP" when the money is short: asks "You don't have enough money." with the offer under it
// (Yes/No, Enter takes Yes, Escape No) and heals on Yes; done, its amount the price paid. Without
// an offer it refuses with the game's message, as buyCure does; No is Declined.
TownAnswer partialHeal(Character& hero, Prompt& prompt);

// What a service does when the money is short of its price: refuse, as the game always has, or,
// for "Heal HP", offer what the money buys (partialHeal).
enum class WhenShort { Refuse, OfferWhatMoneyBuys };

// Buys a service at once, or refuses with the game's message when the money is short; done, its
// amount the price paid. A service that would mend nothing says why (NothingToMend) and takes
// nothing.
TownAnswer buyCure(Character& hero, Cure cure, Prompt& prompt,
                   WhenShort whenShort = WhenShort::Refuse);

}  // namespace korvo
