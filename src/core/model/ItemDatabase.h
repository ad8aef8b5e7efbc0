#pragma once

#include <vector>

#include "Item.h"

namespace korvo {

// Every item that exists in the game, by entry number. Entry 0 is the empty item that an emptied
// slot becomes. Until the game installs the items of ITEM.DAT the database holds one default
// item, so entry 0 always exists. Reading ITEM.DAT into it is loadItemDatabase (data/ItemFile.h).
class ItemDatabase {
public:
    ItemDatabase();

    // Replaces every entry. An empty list leaves the single default item: a database without
    // records behaves like a missing one.
    void install(std::vector<Item> items);
    void reset() { install({}); }

    int count() const { return static_cast<int>(items_.size()); }

    // Entry `index`, or entry 0 when the index is outside the database.
    const Item& entry(int index) const;

    const std::vector<Item>& entries() const { return items_; }

private:
    std::vector<Item> items_;
};

// The program-wide item database.
ItemDatabase& itemDatabase();

}  // namespace korvo
