#pragma once

#include <array>

#include "TownAnswer.h"
#include "model/Character.h"

namespace korvo {

class ItemDatabase;
class Prompt;

// The shop's two fixed stock lists, as item-database entry numbers: buttons 1 to 5 stand in the
// left column, 6 to 10 in the right.
enum class ShopStock { Equipment, Healing };
inline constexpr int kShopButtons = 10;
inline constexpr std::array<std::array<int, kShopButtons>, 2> SHOP_STOCK = {{
    {1, 2, 22, 24, 26, 27, 28, 29, 32, 31},  // "Equipment"
    {3, 4, 5, 11, 13, 8, 9, 10, 12, 15},     // "Healing"
}};

// A fresh copy of the stock item behind a button, from `items`; the empty item for a button
// outside the list.
Item shopItem(const ItemDatabase& items, ShopStock stock, int button);

// What the shop pays for an item: half its price, a price of 1 counting as 2.
int saleOffer(const Item& item);

// Whether `item` would find a place in the hero's inventory: an empty slot, or a stack it joins.
bool hasRoomFor(const Character& hero, const Item& item);

// Browse on the shop's stock, before the item's card: an item that would find no room is
// refused at once with kNoRoomText (stop icon), before the card and the question.
TownAnswer offerBrowse(const Character& hero, const Item& item, Prompt& prompt);

// Asks "Buy %s for %d?" and sells `item` to the hero on Yes: too little money is refused with
// the game's message; so is a purchase that finds no room in the inventory (a free item too),
// and no money is taken. Done, its amount the price paid, only when the item was stored.
TownAnswer offerPurchase(Character& hero, const Item& item, Prompt& prompt);

// Offers the sale offer for inventory slot `slot` and buys it on OK, leaving the empty item of
// `items`. Items worth nothing are not bought and nothing is asked. Done, its amount the money
// received, when the slot was sold.
TownAnswer offerSale(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt);

}  // namespace korvo
