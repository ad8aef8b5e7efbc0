// korvo-data check: whether a game folder holds data files the game can play with.
#include <optional>
#include <set>
#include <string>

#include "CommandLineTool.h"
#include "DataTool.h"
#include "Version.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "town/Shop.h"

namespace korvo::data {

namespace {

// Collects the lines of one check: each problem is written to the stream at once, passed through
// tool::printable, and counted so that checkGameFolder can tell whether any was found.
class Problems {
public:
    explicit Problems(std::ostream& err) : err_(err) {}

    void add(const std::string& line) {
        err_ << tool::printable(line) << '\n';
        ++count_;
    }
    int count() const { return count_; }

private:
    std::ostream& err_;
    // Lines written so far; zero means the folder passed.
    int count_ = 0;
};

// The entries the shop stocks on its "Equipment" and "Healing" pages, in ascending order.
std::set<int> shopStockEntries() {
    // A set, so an entry stocked on both pages is looked for, and reported missing, only once.
    std::set<int> entries;
    for (const auto& page : SHOP_STOCK) {
        entries.insert(page.begin(), page.end());
    }
    return entries;
}

// Adds one line per fault of the item at `where`. A category out of range ends the check of the
// item, because the subtype bound comes from lastSubtype of that category.
void checkItem(const Item& item, const std::string& where, Problems& problems) {
    if (item.category < Category::Ore || item.category > Category::Nothing) {
        problems.add(where + ": category " + std::to_string(item.category) + " is outside 0 to 7");
        return;
    }
    const int last = lastSubtype(item.category);
    if (item.subtype < 0 || item.subtype > last) {
        problems.add(where + ": subtype " + std::to_string(item.subtype) + " is outside 0 to " +
                     std::to_string(last) + " for category " + std::to_string(item.category));
    }
    // Weapons, launchers, ammunition and throwing weapons roll dice of that many sides.
    const bool rolled = item.category == Category::Weapon || item.category == Category::Range;
    // Zero dice need no sides; only a roll of at least one die with sides below 1 is reported.
    if (rolled && item.dice > 0 && item.sides < 1) {
        problems.add(where + ": " + std::to_string(item.dice) +
                     " dice need sides of at least 1, not " + std::to_string(item.sides));
    }
}

void checkItemFile(const std::filesystem::path& path, Problems& problems) {
    const std::string name = path.string();
    const std::optional<Bytes> bytes = readWholeFile(path, kMaxItemFileBytes);
    // Without bytes there is nothing to check; whyUnreadable gives the reason for the one line.
    if (!bytes) {
        problems.add(name + ": " +
                     tool::whyUnreadable(path, tool::InputForm::ItemFile, "missing or unreadable"));
        return;
    }
    const ItemFile file = readItemFile(*bytes);
    // Damage ends the check: no item of a damaged file is looked at.
    if (file.damage) {
        problems.add(name + ": byte " + std::to_string(file.damage->offset) + ": " +
                     file.damage->what);
        return;
    }
    // A legacy layout gives a line but is not a stop; its items are still checked.
    if (file.layout != ItemLayout::Current) {
        problems.add(name + ": does not start with the data version " +
                     std::to_string(kDataVersion) + " (read as the legacy layout)");
    }
    // Without items there is no entry 0 and nothing to check, so the file ends here.
    if (file.items.empty()) {
        problems.add(name + ": holds no item");
        return;
    }
    if (!file.items[0].isEmpty()) {
        problems.add(name + ": entry 0: the empty item has category " +
                     std::to_string(file.items[0].category) + ", not 7");
    }
    // Example: if the shop stocks entry 40 and the file holds 40 items (entries 0 to 39), entry 40
    // is reported missing.
    for (int entry : shopStockEntries()) {
        if (entry >= static_cast<int>(file.items.size())) {
            problems.add(name + ": entry " + std::to_string(entry) +
                         ": missing; the shop stocks it");
        }
    }
    // Every entry goes through checkItem, entry 0 included, so an odd empty item can add lines
    // besides the one above.
    for (std::size_t i = 0; i < file.items.size(); ++i) {
        checkItem(file.items[i], name + ": entry " + std::to_string(i), problems);
    }
}

void checkOpponentFile(const std::filesystem::path& folder, Problems& problems) {
    const OpponentFolderRead read = readOpponentFolder(folder);
    const std::string name = read.path.string();
    // Missing and Damaged end the check with one line; TooFew gives its line and then the
    // opponents that were read are still checked; None goes straight on.
    switch (read.fault) {
        case OpponentFolderRead::Fault::Missing:
            problems.add(name + ": " +
                         tool::whyUnreadable(read.path, tool::InputForm::OpponentFile,
                                             "missing or unreadable"));
            return;
        case OpponentFolderRead::Fault::Damaged:
            problems.add(name + ": byte " + std::to_string(read.damage->offset) + ": " +
                         read.damage->what);
            return;
        case OpponentFolderRead::Fault::TooFew:
            problems.add(name + ": " + tool::tooFewOpponents(read.opponents.size()));
            break;
        case OpponentFolderRead::Fault::None:
            break;
    }
    // Only the items an opponent carries are checked, each slot of equipment and inventory named
    // in its line.
    for (std::size_t i = 0; i < read.opponents.size(); ++i) {
        const Character& opponent = read.opponents[i];
        const std::string entry = name + ": entry " + std::to_string(i);
        for (std::size_t slot = 0; slot < opponent.equipment.size(); ++slot) {
            checkItem(opponent.equipment[slot], entry + ": equipment " + std::to_string(slot),
                      problems);
        }
        for (std::size_t slot = 0; slot < opponent.inventory.size(); ++slot) {
            checkItem(opponent.inventory[slot], entry + ": inventory " + std::to_string(slot),
                      problems);
        }
    }
}

}  // namespace

// Both files are checked whatever the first gives, so one run lists every problem; the folder
// passes only when no line was written.
bool checkGameFolder(const std::filesystem::path& folder, std::ostream& err) {
    Problems problems(err);
    checkItemFile(folder / kItemFileName, problems);
    checkOpponentFile(folder, problems);
    return problems.count() == 0;
}

}  // namespace korvo::data
