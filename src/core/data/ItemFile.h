#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Bytes.h"
#include "model/Item.h"
#include "model/ItemDatabase.h"

namespace korvo {

inline constexpr std::string_view kItemFileName = "ITEM.DAT";

// ITEM.DAT comes in two layouts. The current one starts with the data version and stores each
// item as a 4-byte record lead (ignored) and an item record. The legacy one, from before the
// header, has no version and stores each item as 52 four-byte integers and a name; whatever does
// not start with the data version is read as legacy.
enum class ItemLayout { Current, Legacy };

struct ItemFile {
    ItemLayout layout = ItemLayout::Current;
    std::vector<Item> items;
    // The first place where the file is not whole: a record cut short, a name length that is
    // negative or runs past the end, or an item beyond the item bounds. The items are still read
    // the way the game reads such a file: a cut-off record keeps the fields that could be read, a
    // negative length reads no name.
    std::optional<FormatError> damage;
};

ItemFile readItemFile(ByteView bytes);

// The current layout: the data version, then every item with a record lead of 0.
Bytes writeItemFile(const std::vector<Item>& items);

// The most items an ITEM.DAT within kMaxItemFileBytes can hold: each takes at least its record
// lead and a nameless item record. A document that describes more is refused before it is built.
std::size_t mostItemsInAFile();

// The item database of the ITEM.DAT in `folder`, in either layout. A missing or unreadable file,
// one without a single record and one with an item beyond the item bounds (itemBoundsProblem)
// give the single default item. A file cut short keeps the items it holds, the last one with the
// fields that could be read.
ItemDatabase loadItemDatabase(const std::filesystem::path& folder);

}  // namespace korvo
