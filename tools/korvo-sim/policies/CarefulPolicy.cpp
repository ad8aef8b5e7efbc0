/*
 * Registers the "careful" policy on top of PlainPolicy. It raises the climb threshold and keeps a
 * blindness cure, and its battle turn is chosen by the hero's HP.
 */
#include "Choices.h"
#include "PlainPolicy.h"

namespace korvo::sim {

namespace {

class CarefulPolicy final : public PlainPolicy {
protected:
    int climbPercent() const override { return 80; }
    bool keepsBlindnessCure() const override { return true; }

    // Above half HP: the cure when blinded, else an attack. Below: a healing item, else a parry.
    void fight(Battle& battle) override {
        const Character& hero = battle.hero();
        // Doubling HP avoids integer halving. With 9 max HP, 5 HP counts as above half (10 ≥ 9),
        // while 4 HP does not (8 < 9).
        if (hero.hp * 2 >= hero.effectiveMaxHp()) {
            const int cure = bestMedicine(hero, curesBlindness, &Item::value);
            // Attacks when not blind, when no cure is carried, or when using the cure did not take
            // the turn.
            if (!hero.hasAilment(Ailment::Blind) || cure < 0 ||
                battle.useItem(cure) != CommandResult::TurnUsed) {
                battle.attack();
            }
            return;
        }
        const int slot = bestMedicine(hero, heals, &Item::dice);
        // Parries when no healing item is carried, or when using it did not take the turn.
        if (slot < 0 || battle.useItem(slot) != CommandResult::TurnUsed) {
            battle.parry();
        }
    }
};

}  // namespace

const PolicyEntry kCarefulPolicy{
    "careful",
    "as plain, but moves up a group only at 80 % (trying the next one from 60 % on), carries a "
    "cure for blindness and takes it when blinded, and below half HP drinks a healing item, or "
    "parries when it carries none",
    makePolicy<CarefulPolicy>};

}  // namespace korvo::sim
