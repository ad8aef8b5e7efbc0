/*
 * Carries out a policy's town decisions on one hero by calling the game's shop, apothecary,
 * training and lesson operations. Each operation is given a scripted prompt that answers every
 * question with its default button. Each action returns false when the game refused it. On success
 * it adds the answer's amount to the money or points tally, marks the shop entry bought, and
 * optionally appends one event line. buyAndUse chains buy, a search for the slot the item landed
 * in, and use.
 */
#include "Town.h"

#include <utility>

#include "town/Inventory.h"
#include "town/Lessons.h"

namespace korvo::sim {

// Linear scan over the inventory. A full inventory gives -1.
int firstEmptySlot(const Character& hero) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (hero.inventory[static_cast<std::size_t>(slot)].isEmpty()) {
            return slot;
        }
    }
    return -1;
}

// `hero` and `items` are held by reference and must outlive the town. A null `events` makes note
// do nothing.
Town::Town(Character& hero, const ItemDatabase& items, std::vector<std::string>* events)
    : hero_(hero), items_(items), events_(events) {}

Item Town::stockItem(StockPlace place) const {
    return shopItem(items_, place.stock, place.button);
}

// One place per shop button, kShopButtons in all, whether or not the content has an item there.
std::vector<StockPlace> Town::stockOf(ShopStock stock) {
    std::vector<StockPlace> places;
    for (int button = 0; button < kShopButtons; ++button) {
        places.push_back({stock, button});
    }
    return places;
}

void Town::note(std::string line) {
    if (events_ != nullptr) {
        events_->push_back(std::move(line));
    }
}

// The button is checked first because it indexes SHOP_STOCK directly below. The bitset index
// cannot overflow, since kStockEntries is the largest SHOP_STOCK entry plus one.
bool Town::buy(StockPlace place) {
    if (place.button < 0 || place.button >= kShopButtons) {
        return false;  // no such button
    }
    const Item item = stockItem(place);
    const TownAnswer answer = offerPurchase(hero_, item, prompt_);
    if (!answer.isDone()) {
        return false;
    }
    bought_.set(static_cast<std::size_t>(
        SHOP_STOCK[static_cast<std::size_t>(place.stock)][static_cast<std::size_t>(place.button)]));
    moneySpent_ += answer.amount;
    note("buy " + item.displayName() + " for " + std::to_string(answer.amount));
    return true;
}

// The name is taken before the sale because the sale may empty the slot. `at` throws
// std::out_of_range for a slot outside the inventory. Money received is not subtracted from
// moneySpent.
bool Town::sell(int slot) {
    const std::string name = hero_.inventory.at(static_cast<std::size_t>(slot)).displayName();
    const TownAnswer answer = offerSale(hero_, slot, items_, prompt_);
    if (!answer.isDone()) {
        return false;
    }
    note("sell " + name + " for " + std::to_string(answer.amount));
    return true;
}

// The name is read first for the same reason as in sell: using the item may change or empty the
// slot.
bool Town::use(int slot) {
    const std::string name = hero_.inventory.at(static_cast<std::size_t>(slot)).displayName();
    if (!useInTown(hero_, slot, items_, prompt_).isDone()) {
        return false;
    }
    note("use " + name);
    return true;
}

// The item is read from the stock before buying, so the search below knows what to look for.
bool Town::buyAndUse(StockPlace place) {
    const Item item = stockItem(place);
    if (!buy(place)) {
        return false;
    }
    // The bought item lies in the first slot that took it: an empty one, or a stack it joined.
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        // The first slot with the same name and category wins. If the hero already held the same
        // item earlier in the inventory, that slot is the one used.
        const Item& held = hero_.inventory[static_cast<std::size_t>(slot)];
        if (held.name == item.name && held.category == item.category) {
            return use(slot);
        }
    }
    return false;
}

// Apothecary costs count as money spent, like purchases.
bool Town::cure(Cure cure, WhenShort whenShort) {
    const TownAnswer answer = buyCure(hero_, cure, prompt_, whenShort);
    if (!answer.isDone()) {
        return false;
    }
    moneySpent_ += answer.amount;
    note(std::string(CURE_LABELS[static_cast<std::size_t>(cure)]) + " for " +
         std::to_string(answer.amount));
    return true;
}

// Training costs count as points spent, not as money.
bool Town::train(Statistic statistic) {
    const TownAnswer answer = offerStatisticStep(hero_, statistic, prompt_);
    if (!answer.isDone()) {
        return false;
    }
    pointsSpent_ += answer.amount;
    note("train " + std::string(statisticLabel(statistic)) + " for " +
         std::to_string(answer.amount));
    return true;
}

// A lesson known already counts as learned, and is not noted again.
bool Town::learnt(const TownAnswer& answer, std::string_view name) {
    // Already knowing the lesson counts as success but spends nothing, so a policy can ask again
    // safely each visit.
    if (answer.refusal == TownRefusal::AlreadyLearned) {
        return true;
    }
    if (!answer.isDone()) {
        return false;
    }
    pointsSpent_ += answer.amount;
    note("learn " + std::string(name));
    return true;
}

bool Town::learn(Ability ability) {
    return learnt(offerAbility(hero_, ability, prompt_), abilityName(ability));
}

bool Town::learnSpell(int level, int column) {
    return learnt(offerSpell(hero_, level, column, prompt_), spellName(level, column));
}

}  // namespace korvo::sim
