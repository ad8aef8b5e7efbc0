/*
 * Rules of a visit: which database entry a group meets, whether a side has fallen or been beaten,
 * the points a win pays, and the spoils taken. playVisit chains them in a fixed order: the
 * player's group choice, the draw from an OpponentSource, the battle run by the VisitPlayer, then,
 * only when the opponent's hp is 0, points before spoils. Every message about withheld points or
 * spoils paid as money is told through the Prompt here.
 */
#include "Visit.h"

#include <optional>
#include <utility>

#include "Prompt.h"
#include "Random.h"
#include "VisitOpponents.h"

namespace korvo {

int drawOpponentEntry(int group, Random& random) {
    switch (group) {
        case 0:  // "Ruffians"
        case 1:  // "Fighters"
        case 2:  // "Beasts"
            // Each of these groups takes four consecutive entries. For example, group 2 with a
            // roll of 3 gives 3 + 8 = 11.
            return random.below(4) + group * 4;
        case 3: {  // "Warriors"
            // Kept on purpose: entry 11 is never met here; entry 7 of the Fighters takes its place.
            const int entry = random.below(4) + 11;
            // The Warriors roll 11 to 14, and 11 becomes 7, so they meet 7, 12, 13 and 14.
            return entry == 11 ? 7 : entry;
        }
        default:
            break;
    }
    // Groups 0 to 3 have already returned, so this rejects negatives and groups of 10 or more
    // before any roll is spent.
    if (group < 0 || group >= kOpponentGroups) {
        return -1;
    }
    // From the "Robots" on, every group draws from the same fifteen entries.
    return random.below(15);
}

bool hasFallen(const Character& character) {
    return character.hp == 0 || character.hasAilment(Ailment::Death);
}

bool opponentBeaten(const Character& opponent) {
    return opponent.hp == 0;
}

// An opponent worth 0 points returns 0 whether or not the hero is ill.
int payPoints(Character& hero, const Character& opponent) {
    // Kept on purpose: an ill hero wins no points.
    if (hero.hasAilment(Ailment::Illness)) {
        return opponent.points;
    }
    hero.addPoints(opponent.points);
    return 0;
}

std::string pointsWithheldText(int points) {
    return "You are ill: the " + std::to_string(points) + " points of this victory are lost.";
}

const Item& spoilsItem(const Character& opponent, int slot) {
    // Slots below kEquipmentSlots index the equipment; the rest are shifted down into the
    // inventory.
    if (slot < kEquipmentSlots) {
        return opponent.equipment.at(static_cast<std::size_t>(slot));
    }
    return opponent.inventory.at(static_cast<std::size_t>(slot - kEquipmentSlots));
}

bool canTakeSpoils(const Character& opponent, int slot) {
    // The range check comes first, so an out-of-range slot never reaches at().
    return slot >= 0 && slot < kSpoilsSlots && spoilsItem(opponent, slot).price() != 0;
}

// The hero gets a copy; the opponent is const here and keeps the item.
SpoilsPlace takeSpoils(Character& hero, const Character& opponent, int slot) {
    if (slot < 0 || slot >= kSpoilsSlots) {
        return SpoilsPlace::Nothing;
    }
    const Item& item = spoilsItem(opponent, slot);
    if (hero.addToInventory(item)) {
        return SpoilsPlace::Inventory;
    }
    hero.addMoney(item.price());
    return SpoilsPlace::Money;
}

std::string spoilsPaidText(const Item& item) {
    return "You have no room for " + item.displayName() + ", so you get " +
           std::to_string(item.price()) + " for it.";
}

VisitOutcome playVisit(Character& hero, OpponentSource& opponents, VisitPlayer& player,
                       Random& random, Prompt& prompt) {
    VisitOutcome outcome;
    outcome.group = player.chooseGroup();
    if (outcome.group < 0) {
        return outcome;
    }
    // A source that yields nothing has already told the player why, so nothing is said here.
    std::optional<Character> drawn = opponents.draw(outcome.group, random, prompt);
    if (!drawn) {
        return outcome;
    }
    outcome.opponent = std::move(*drawn);
    Character& opponent = outcome.opponent;
    player.fight(hero, opponent);
    // Recorded before the win check, since a battle can be both won and fallen.
    outcome.fell = hasFallen(hero);
    if (!opponentBeaten(opponent)) {
        outcome.end = VisitOutcome::End::NotWon;
        return outcome;
    }
    outcome.end = VisitOutcome::End::Won;
    // Mended: points withheld and spoils paid out as money went without a word.
    outcome.pointsWithheld = payPoints(hero, opponent);
    // pointsWon is set only when the points were actually paid.
    if (outcome.pointsWithheld != 0) {
        prompt.tell(pointsWithheldText(outcome.pointsWithheld), Icon::None);
    } else {
        outcome.pointsWon = opponent.points;
    }
    outcome.spoilsSlot = player.chooseSpoils(hero, opponent);
    outcome.spoils = takeSpoils(hero, opponent, outcome.spoilsSlot);
    if (outcome.spoils == SpoilsPlace::Money) {
        // heroChanged comes before the message, so the new money is shown before the player is
        // told why. The slot was already validated by takeSpoils.
        player.heroChanged();
        prompt.tell(spoilsPaidText(spoilsItem(opponent, outcome.spoilsSlot)), Icon::None);
    }
    return outcome;
}

}  // namespace korvo
