/*
 * Runs the shop. shopItem turns a stock button into a copy of the item. offerBrowse turns away an
 * item with no room before its card is shown. offerPurchase asks, then checks the money and the
 * room before charging. offerSale buys an inventory slot back at saleOffer's price. Money moves
 * only after the item has been stored, or after the offer for the slot was accepted.
 */
#include "Shop.h"

#include <string>

#include "Prompt.h"
#include "model/ItemDatabase.h"

namespace korvo {

Item shopItem(const ItemDatabase& items, ShopStock stock, int button) {
    const auto& entries = SHOP_STOCK[static_cast<std::size_t>(stock)];
    // A button outside 0 to 9 gets the empty item instead of reading past the stock row.
    if (button < 0 || button >= kShopButtons) {
        return items.emptyItem();
    }
    return items.entry(entries[static_cast<std::size_t>(button)]);
}

int saleOffer(const Item& item) {
    // Kept on purpose: an item worth 1 still fetches 1.
    const int worth = item.price() == 1 ? 2 : item.price();
    return worth / 2;
}

bool hasRoomFor(const Character& hero, const Item& item) {
    for (const Item& held : hero.inventory) {
        // An empty slot or a stack the item can join is enough, and the scan stops at the first
        // one.
        if (held.isEmpty() || held.stacksWith(item)) {
            return true;
        }
    }
    return false;
}

TownAnswer offerBrowse(const Character& hero, const Item& item, Prompt& prompt) {
    // Mended: a full inventory was refused only after the card and the question.
    if (!hasRoomFor(hero, item)) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NoRoom, kNoRoomText, Icon::Stop));
    }
    return TownAnswer::done();
}

TownAnswer offerPurchase(Character& hero, const Item& item, Prompt& prompt) {
    const int cost = item.price();
    const std::string question = "Buy " + item.displayName() + " for " + std::to_string(cost) + "?";
    if (prompt.ask(question, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    if (hero.money < cost) {
        return tell(prompt, TownAnswer::refused(TownRefusal::NotEnoughMoney, kNotEnoughMoneyText));
    }
    // The item is stored before the money is spent, so a failed store leaves the money untouched.
    if (!hero.addToInventory(item)) {
        // Mended: a purchase that found no room was refused without a word.
        return tell(prompt, TownAnswer::refused(TownRefusal::NoRoom, kNoRoomText, Icon::Stop));
    }
    hero.spendMoney(cost);
    return TownAnswer::done(cost);
}

TownAnswer offerSale(Character& hero, int slot, const ItemDatabase& items, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return TownAnswer::refused(TownRefusal::NoSuchOffer);
    }
    Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    // A price of 0 covers both the empty slot and a worthless item, and isEmpty tells them apart.
    if (item.price() == 0) {
        return TownAnswer::refused(item.isEmpty() ? TownRefusal::EmptySlot
                                                  : TownRefusal::WorthNothing);
    }
    const int offer = saleOffer(item);
    const std::string question =
        "I'll give " + std::to_string(offer) + " for " + item.displayName() + ".";
    if (prompt.ask(question, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    hero.addMoney(offer);
    item = items.emptyItem();
    return TownAnswer::done(offer);
}

}  // namespace korvo
