#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/Character.h"

// The rules of a visit to the Korvo around its battle: which opponent is met, what a victory
// pays, and the spoils the hero may take.
namespace korvo {

class Random;

inline constexpr int kOpponentGroups = 10;

inline constexpr std::array<std::string_view, kOpponentGroups> OPPONENT_GROUP_NAMES = {
    "Ruffians",  "Fighters", "Beasts", "Warriors", "Robots",
    "Champions", "Monsters", "Heroes", "Mechs",    "Hellspawn"};

// The opponent-database entry met in `group` (0 to 9), with one roll; -1, without a roll, for a
// group outside the list.
int drawOpponentEntry(int group, Random& random);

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

}  // namespace korvo
