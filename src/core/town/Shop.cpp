#include "Shop.h"

#include <string>

#include "Prompt.h"

namespace korvo {

Item shopItem(ShopStock stock, int button) {
    const auto& entries = SHOP_STOCK[static_cast<std::size_t>(stock)];
    if (button < 0 || button >= kShopButtons) {
        return Item::fromDatabase(0);
    }
    return Item::fromDatabase(entries[static_cast<std::size_t>(button)]);
}

int saleOffer(const Item& item) {
    // Kept on purpose: an item worth 1 still fetches 1.
    const int worth = item.price() == 1 ? 2 : item.price();
    return worth / 2;
}

void offerPurchase(Character& hero, const Item& item, Prompt& prompt) {
    const int cost = item.price();
    const std::string question = "Buy " + item.displayName() + " for " + std::to_string(cost) + "?";
    if (prompt.ask(question, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return;
    }
    if (hero.money < cost) {
        prompt.tell("You don't have enough money.", Icon::None);
        return;
    }
    if (!hero.addToInventory(item)) {
        // Mended: a purchase that found no room was refused without a word.
        prompt.tell(kNoRoomText, Icon::Stop);
        return;
    }
    hero.spendMoney(cost);
}

void offerSale(Character& hero, int slot, Prompt& prompt) {
    if (slot < 0 || slot >= kInventorySlots) {
        return;
    }
    Item& item = hero.inventory[static_cast<std::size_t>(slot)];
    if (item.price() == 0) {
        return;
    }
    const int offer = saleOffer(item);
    const std::string question =
        "I'll give " + std::to_string(offer) + " for " + item.displayName() + ".";
    if (prompt.ask(question, Buttons::OkCancel, Icon::Question) == Answer::Ok) {
        hero.addMoney(offer);
        item.clear();
    }
}

}  // namespace korvo
