#pragma once

#include "Town.h"

// What the policies do in town, each habit done through the town's own operations.
namespace korvo::sim {

// Puts on every carried item that raises the fighting score, the best first.
void putOnUpgrades(Town& town);
// Sells everything but the medicine the hero carries into fights.
void sellSurplus(Town& town, bool keepMpMedicine, bool keepBlindnessCure = false);
// The ailments that outlast a battle, cured the cheapest way: a medicine from the shop, or the
// apothecary.
void cureLastingAilments(Town& town);
// Heals to full at the apothecary; a hero who cannot pay drinks what he carries, then buys the
// cheapest healing the shop has, while the money lasts.
void healFully(Town& town);
// Buys the best affordable upgrade from the Equipment page, puts it on and sells what it
// replaced, until no upgrade is affordable.
void buyUpgrades(Town& town);
// Keeps two healing items: the strongest that costs at most a fifth of the money.
void carryHealing(Town& town);
// Keeps two medicines that restore MP, the same way.
void carryMpMedicine(Town& town);
// Spends the points on training, HP and Pow first, then Spd (nextFighterStep).
void trainAsFighter(Town& town);
// Keeps one cure for blindness, the cheapest, once it costs at most a fifth of the money.
void carryBlindnessCure(Town& town);
// Keeps the ammunition of the shop's launcher, when it is worn, topped up.
void topUpAmmunition(Town& town);
// Takes up the shop's launcher and its ammunition when shooting would beat the blow of the
// weapon worn and both cost at most a fifth of the money.
void shootWhenBetter(Town& town);

}  // namespace korvo::sim
