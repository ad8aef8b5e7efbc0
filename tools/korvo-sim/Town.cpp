#include "Town.h"

#include <utility>

#include "town/Lessons.h"

namespace korvo::sim {

int firstEmptySlot(const Character& hero) {
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (hero.inventory[static_cast<std::size_t>(slot)].isEmpty()) {
            return slot;
        }
    }
    return -1;
}

Town::Town(Character& hero, std::vector<std::string>* events) : hero_(hero), events_(events) {}

void Town::note(std::string line) {
    if (events_ != nullptr) {
        events_->push_back(std::move(line));
    }
}

bool Town::buy(StockPlace place) {
    const Item item = shopItem(place.stock, place.button);
    const int money = hero_.money;
    offerPurchase(hero_, item, prompt_);
    if (hero_.money == money && item.price() != 0) {
        return false;
    }
    bought_.insert(
        SHOP_STOCK[static_cast<std::size_t>(place.stock)][static_cast<std::size_t>(place.button)]);
    note("buy " + item.displayName() + " for " + std::to_string(money - hero_.money));
    return true;
}

bool Town::sell(int slot) {
    const Item item = hero_.inventory.at(static_cast<std::size_t>(slot));
    const int money = hero_.money;
    offerSale(hero_, slot, prompt_);
    if (hero_.inventory.at(static_cast<std::size_t>(slot)) == item) {
        return false;
    }
    note("sell " + item.displayName() + " for " + std::to_string(hero_.money - money));
    return true;
}

bool Town::use(int slot) {
    const std::string name = hero_.inventory.at(static_cast<std::size_t>(slot)).displayName();
    if (!hero_.useOrEquip(slot, prompt_)) {
        return false;
    }
    note("use " + name);
    return true;
}

bool Town::buyAndUse(StockPlace place) {
    const Item item = shopItem(place.stock, place.button);
    if (!buy(place)) {
        return false;
    }
    // The bought item lies in the first slot that took it: an empty one, or a stack it joined.
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        const Item& held = hero_.inventory[static_cast<std::size_t>(slot)];
        if (held.name == item.name && held.category == item.category) {
            return use(slot);
        }
    }
    return false;
}

bool Town::cure(Cure cure) {
    const int price = curePrice(hero_, cure);
    if (price > hero_.money) {
        return false;
    }
    buyCure(hero_, cure, prompt_);
    note(std::string(CURE_LABELS[static_cast<std::size_t>(cure)]) + " for " +
         std::to_string(price));
    return true;
}

bool Town::train(Statistic statistic) {
    const int points = hero_.points;
    const int before = hero_.baseStatistic(statistic);
    offerStatisticStep(hero_, statistic, prompt_);
    if (hero_.baseStatistic(statistic) == before) {
        return false;
    }
    note("train " + std::string(statisticLabel(statistic)) + " for " +
         std::to_string(points - hero_.points));
    return true;
}

bool Town::learn(Ability ability) {
    if (hero_.hasAbility(ability)) {
        return true;
    }
    offerAbility(hero_, ability, prompt_);
    if (!hero_.hasAbility(ability)) {
        return false;
    }
    note("learn " + std::string(abilityName(ability)));
    return true;
}

bool Town::learnSpell(int level, int column) {
    if (hero_.hasSpell(level, column)) {
        return true;
    }
    offerSpell(hero_, level, column, prompt_);
    if (!hero_.hasSpell(level, column)) {
        return false;
    }
    note("learn " + std::string(spellName(level, column)));
    return true;
}

}  // namespace korvo::sim
