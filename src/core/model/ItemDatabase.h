#pragma once

#include <vector>

#include "Item.h"

namespace korvo {

// Every item that exists in the game, by entry number. Entry 0 is the empty item that an emptied
// slot becomes. A database made from no items holds one default item, so entry 0 always exists.
// Reading ITEM.DAT into one is loadItemDatabase (data/ItemFile.h). Whoever loads it owns it and
// hands it, read-only, to the rules that need it: a battle, the shop, the inventory.
class ItemDatabase {
public:
    // The entries in file order. An empty list leaves the single default item: a database
    // without records behaves like a missing one.
    explicit ItemDatabase(std::vector<Item> items = {});

    int count() const { return static_cast<int>(items_.size()); }

    // Entry `index`, or entry 0 when the index is outside the database.
    const Item& entry(int index) const;
    // Entry 0: what an emptied slot becomes.
    const Item& emptyItem() const { return items_.front(); }

    const std::vector<Item>& entries() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace korvo
