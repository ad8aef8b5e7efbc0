#pragma once

#include <filesystem>
#include <vector>

#include "model/Item.h"

namespace korvo {

// Every item that exists in the game, by entry number. Entry 0 is the empty item that an emptied
// slot becomes. Until the game installs the items of ITEM.DAT the database holds one default
// item, so entry 0 always exists.
class ItemDatabase {
public:
    ItemDatabase();

    // Replaces every entry. An empty list leaves the single default item: a database without
    // records behaves like a missing one.
    void install(std::vector<Item> items);
    void reset() { install({}); }

    // Installs the items of the ITEM.DAT in `folder`, in either layout. A missing or unreadable
    // file, or one without a single record, leaves the single default item. A file cut short
    // keeps the items it holds, the last one with the fields that could be read.
    void load(const std::filesystem::path& folder);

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
