#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/Character.h"

// The rules of a visit to the Korvo around its battle: which opponent is met, what a victory
// pays, and the spoils the hero may take.
namespace korvo {

class OpponentSource;
class Prompt;
class Random;

inline constexpr int kOpponentGroups = 10;

inline constexpr std::array<std::string_view, kOpponentGroups> OPPONENT_GROUP_NAMES = {
    "Ruffians",  "Fighters", "Beasts", "Warriors", "Robots",
    "Champions", "Monsters", "Heroes", "Mechs",    "Hellspawn"};

// The opponent-database entry met in `group` (0 to 9), with one roll; -1, without a roll, for a
// group outside the list.
int drawOpponentEntry(int group, Random& random);

// Whether a character has fallen: no hp left, or struck by Death whatever the hp. A battle ends
// when a side falls, and a hero who falls is lost back to the last save.
bool hasFallen(const Character& character);

// Whether the hero has won: the opponent has no hp left. Kept on purpose: an opponent felled by
// Death with hp above 0 pays nothing.
bool opponentBeaten(const Character& opponent);

// The opponent's points go to the hero, unless the hero has contracted an illness. Returns the
// points the illness withheld (0 when they were paid).
int payPoints(Character& hero, const Character& opponent);
// What the player is told when the illness withheld `points`.
std::string pointsWithheldText(int points);

// The spoils screen numbers the opponent's equipment slots 0 to 4 and its inventory 5 to 14.
inline constexpr int kSpoilsSlots = 15;

// The item in spoils `slot` (0 to 14).
const Item& spoilsItem(const Character& opponent, int slot);
// A spoils slot can be chosen when its item is worth something (an empty slot is not).
bool canTakeSpoils(const Character& opponent, int slot);

// Where the chosen spoils went.
enum class SpoilsPlace { Nothing, Inventory, Money };

// Gives the hero a copy of the item in spoils `slot`: into the inventory, or, when there is no
// room, its price in money. Nothing for a slot outside 0 to 14 (the hero took nothing).
SpoilsPlace takeSpoils(Character& hero, const Character& opponent, int slot);
// What the player is told when the spoils `item` found no room and was paid out as money.
std::string spoilsPaidText(const Item& item);

// Whoever plays a visit: the game's screens, or a simulated player.
class VisitPlayer {
public:
    virtual ~VisitPlayer() = default;
    // The group to fight (0 to 9), or -1 to leave without fighting.
    virtual int chooseGroup() = 0;
    // Runs the battle to its end; both characters keep what it did to them.
    virtual void fight(Character& hero, Character& opponent) = 0;
    // The spoils slot (0 to 14) taken from the beaten opponent, or -1 for none.
    virtual int chooseSpoils(const Character& hero, const Character& opponent) = 0;
    // The hero's money has just changed, before the player is told why.
    virtual void heroChanged() {}
};

// How a visit went.
struct VisitOutcome {
    enum class End {
        NotFought,  // no group chosen, or no opponent to meet (the player was told why)
        Won,        // the opponent has no hp left
        NotWon,     // lost, spared, or the battle was closed
    };

    End end = End::NotFought;
    int group = -1;
    Character opponent;      // as the battle left it
    bool fell = false;       // the hero fell: lost back to the last save
    int pointsWon = 0;       // paid to the hero
    int pointsWithheld = 0;  // kept back by an illness
    int spoilsSlot = -1;     // the spoils chosen, or -1
    SpoilsPlace spoils = SpoilsPlace::Nothing;
};

// One visit to the Korvo: the group chosen, its opponent drawn, the battle, then for a victory
// the points (or what the illness withheld) and the spoils (or their price when there is no
// room), each told to the player as the game tells it. Both a win and a fall may come of the
// same battle.
VisitOutcome playVisit(Character& hero, OpponentSource& opponents, VisitPlayer& player,
                       Random& random, Prompt& prompt);

}  // namespace korvo
