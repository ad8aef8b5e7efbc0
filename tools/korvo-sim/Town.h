#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Prompt.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"
#include "town/Apothecary.h"
#include "town/Shop.h"
#include "town/TownAnswer.h"

// What a hero does between two fights, done through the game's own operations (the shop, the
// apothecary, training, learning, the inventory), each answered Yes as a player would answer
// the screen's question. A policy decides; the town carries it out and keeps count.
namespace korvo::sim {

// The item-database entries the shop sells, as a set: bit e stands for entry e.
inline constexpr std::size_t kStockEntries = [] {
    int most = 0;
    for (const auto& page : SHOP_STOCK) {
        for (const int entry : page) {
            most = std::max(most, entry);
        }
    }
    return static_cast<std::size_t>(most) + 1;
}();
using StockEntries = std::bitset<kStockEntries>;

// Where a stock item stands in the shop.
struct StockPlace {
    ShopStock stock = ShopStock::Equipment;
    int button = 0;
};

class Town {
public:
    // `events`, when given, receives one line for each thing bought, sold, learned or trained.
    // The shop sells the entries of `items`, the content the career was given, which must outlive
    // the town.
    Town(Character& hero, const ItemDatabase& items, std::vector<std::string>* events = nullptr);

    Character& hero() { return hero_; }
    const Character& hero() const { return hero_; }
    const ItemDatabase& items() const { return items_; }

    // --- The shop ---

    // The item the shop sells at `place`, as the content has it (the empty item past the
    // stock).
    Item stockItem(StockPlace place) const;
    // Every stock place of one shop page.
    static std::vector<StockPlace> stockOf(ShopStock stock);

    // Buys the stock item; false when the shop refused it (the money or the room is short).
    bool buy(StockPlace place);
    // Sells inventory slot `slot` at the shop's offer; false for an item worth nothing.
    bool sell(int slot);
    // Puts on or applies inventory slot `slot`.
    bool use(int slot);
    // Buys the stock item and puts it on (or applies it) at once.
    bool buyAndUse(StockPlace place);

    // --- The apothecary ---

    // `whenShort` says what "Heal HP" does when the money is short of the full heal.
    bool cure(Cure cure, WhenShort whenShort = WhenShort::Refuse);

    // --- Points ---

    bool train(Statistic statistic);
    bool learn(Ability ability);
    bool learnSpell(int level, int column);

    // The shop entries (item-database numbers) bought so far.
    const StockEntries& bought() const { return bought_; }
    // What the town's actions took so far, as their answers said: money for purchases and the
    // apothecary, points for training and learning.
    std::int64_t moneySpent() const { return moneySpent_; }
    std::int64_t pointsSpent() const { return pointsSpent_; }

private:
    void note(std::string line);
    bool learnt(const TownAnswer& answer, std::string_view name);

    Character& hero_;
    const ItemDatabase& items_;
    std::vector<std::string>* events_;
    ScriptedPrompt prompt_{{}, Unscripted::DefaultButton, Recording::Dropped};
    StockEntries bought_;
    std::int64_t moneySpent_ = 0;
    std::int64_t pointsSpent_ = 0;
};

// The slot holding the first empty inventory place, or -1.
int firstEmptySlot(const Character& hero);

}  // namespace korvo::sim
