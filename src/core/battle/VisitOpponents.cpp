#include "VisitOpponents.h"

#include <algorithm>
#include <array>

#include "Prompt.h"
#include "Random.h"
#include "Visit.h"
#include "data/OpponentDatabase.h"

namespace korvo {

namespace {

bool isOre(const Item& item) {
    return item.category == Category::Ore;
}

}  // namespace

OpponentRoster::OpponentRoster(const std::vector<Character>& opponents) {
    const auto drawable = static_cast<std::ptrdiff_t>(
        std::min(opponents.size(), static_cast<std::size_t>(kOpponentsNeeded)));
    drawable_.assign(opponents.begin(), opponents.begin() + drawable);
    for (auto entry = opponents.begin() + drawable; entry != opponents.end(); ++entry) {
        oreAfterDrawable_ += static_cast<std::uint64_t>(
            std::count_if(entry->inventory.begin(), entry->inventory.end(), isOre));
    }
}

std::optional<Character> OpponentRoster::draw(int group, Random& random) const {
    if (group < 0 || group >= kOpponentGroups) {
        return std::nullopt;
    }
    // The read rolls every ore size before the draw says whose are kept; the rolls of the entries
    // the draw cannot meet are skipped, which the game's generator does at once.
    std::array<std::array<int, kInventorySlots>, kOpponentsNeeded> sizes{};
    for (std::size_t entry = 0; entry < drawable_.size(); ++entry) {
        for (std::size_t slot = 0; slot < kInventorySlots; ++slot) {
            if (isOre(drawable_[entry].inventory[slot])) {
                sizes[entry][slot] = random.below(50) + 1;
            }
        }
    }
    random.skip(oreAfterDrawable_);
    const auto entry = static_cast<std::size_t>(drawOpponentEntry(group, random));
    if (entry >= drawable_.size()) {
        return std::nullopt;
    }
    Character opponent = drawable_[entry];
    // Kept on purpose: the same opponent carries ore of a new size on every visit.
    for (std::size_t slot = 0; slot < kInventorySlots; ++slot) {
        if (isOre(opponent.inventory[slot])) {
            opponent.inventory[slot].sides = sizes[entry][slot];
        }
    }
    return opponent;
}

std::optional<Character> OpponentFolder::draw(int group, Random& random, Prompt& prompt) {
    const OpponentFolderRead read = readOpponentFolder(folder_);
    if (const std::optional<LoadFailure> failure = loadFailure(read)) {
        prompt.tell(failure->text, failure->icon);
        return std::nullopt;
    }
    return OpponentRoster(read.opponents).draw(group, random);
}

std::optional<Character> ReadOpponents::draw(int group, Random& random, Prompt& prompt) {
    static_cast<void>(prompt);
    return roster_.draw(group, random);
}

}  // namespace korvo
