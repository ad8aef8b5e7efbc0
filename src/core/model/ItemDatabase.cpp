/*
 * Holds the item list and adds one default item to an empty list, so entry and emptyItem can
 * return front() unchecked.
 */
#include "ItemDatabase.h"

#include <utility>

namespace korvo {

ItemDatabase::ItemDatabase(std::vector<Item> items) : items_(std::move(items)) {
    if (items_.empty()) {
        items_.emplace_back();
    }
}

const Item& ItemDatabase::entry(int index) const {
    if (index < 0 || index >= count()) {
        return items_.front();
    }
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace korvo
