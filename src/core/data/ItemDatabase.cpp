#include "ItemDatabase.h"

#include <utility>

#include "Files.h"
#include "ItemFile.h"

namespace korvo {

ItemDatabase::ItemDatabase() {
    reset();
}

void ItemDatabase::install(std::vector<Item> items) {
    items_ = std::move(items);
    if (items_.empty()) {
        items_.emplace_back();
    }
}

void ItemDatabase::load(const std::filesystem::path& folder) {
    const std::optional<Bytes> bytes = readWholeFile(folder / kItemFileName);
    if (!bytes) {
        reset();
        return;
    }
    // Mended: a file without records used to leave an empty database that failed every lookup.
    install(readItemFile(*bytes).items);
}

const Item& ItemDatabase::entry(int index) const {
    if (index < 0 || index >= count()) {
        return items_.front();
    }
    return items_[static_cast<std::size_t>(index)];
}

ItemDatabase& itemDatabase() {
    static ItemDatabase database;
    return database;
}

}  // namespace korvo
