#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Savegame.h"

namespace korvo {

// The first free name beside `savegame` for keeping it after it could not be read:
// "<name>.plr.damaged", then "<name>.plr.damaged.2", ".3" and on. Any entry counts as taken,
// a link or a folder too.
std::filesystem::path damagedSavegamePath(const std::filesystem::path& savegame);

// Moves `savegame` to damagedSavegamePath without ever replacing anything that stands there.
// The path it went to, or nothing when it could not be moved.
std::optional<std::filesystem::path> keepDamagedSavegame(const std::filesystem::path& savegame);

// What the player is told after "Savegame corrupt!": a new hero starts, and the damaged file is
// kept at `keptAs` from the first save on.
std::string damagedSavegameText(const std::filesystem::path& keptAs);

// The savegames of the heroes played in one run of the game, in the game folder. A savegame that
// could not be read is kept aside before the first save over it, so the player can still look
// into it or send it to us.
class HeroSavegame {
public:
    explicit HeroSavegame(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Reads the hero's savegame as loadHero does, and remembers one that could not be read.
    LoadResult load(Character& hero);

    // Writes the hero's savegame as saveHero does. A damaged savegame that load() found there is
    // moved aside first; when it cannot be moved, nothing is written and the save fails.
    // Mended: the first save used to overwrite a damaged savegame for ever.
    SaveResult save(const Character& hero);

    // Whether the hero called `name` has a savegame file in the folder, readable or not.
    bool exists(std::string_view name) const;

    // Where the damaged savegame that load() found will be kept: empty when it found none.
    const std::filesystem::path& damagedKeptAs() const { return keptAs_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path damaged_;  // the savegame load() could not read
    std::filesystem::path keptAs_;
};

}  // namespace korvo
