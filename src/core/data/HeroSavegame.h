#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Savegame.h"

namespace korvo {

// The most copies of one hero's damaged savegames kept side by side: ".damaged" and
// ".damaged.2" to ".damaged.1000".
inline constexpr int kMostKeptCopies = 1000;

// The first free name beside `savegame` for keeping it after it could not be read:
// "<name>.plr.damaged", then "<name>.plr.damaged.2", ".3" and on; nothing when all
// kMostKeptCopies are taken. Any entry counts as taken, a link or a folder too.
std::optional<std::filesystem::path> damagedSavegamePath(const std::filesystem::path& savegame);

// Where keepDamagedSavegame put the damaged savegame, or why it could not.
struct KeptAside {
    std::filesystem::path keptAs;  // empty when nothing was kept
    std::string failure;
};

// Keeps the damaged `savegame` at damagedSavegamePath without ever replacing anything that
// stands there. A regular file is moved. A symbolic link stays where it is, as every save keeps
// a link: the file it leads to is copied, and the next save replaces that file through the link.
KeptAside keepDamagedSavegame(const std::filesystem::path& savegame);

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
    // kept aside first; when it cannot be, nothing is written and the save fails.
    // Mended: the first save used to overwrite a damaged savegame for ever.
    SaveResult save(const Character& hero);

    // Why the last save failed, in a sentence for the player; empty after a save that worked.
    const std::string& whyNotSaved() const { return whyNotSaved_; }

    // Whether the hero called `name` has a savegame file in the folder, readable or not.
    bool exists(std::string_view name) const;

    // Where the damaged savegame that load() found will be kept: empty when it found none, or
    // when every name for keeping it is taken.
    const std::filesystem::path& damagedKeptAs() const { return keptAs_; }

    // What the player is told about the damaged savegame that load() found: where it will be
    // kept, or that it cannot be and so will not be saved over.
    std::string damagedText() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path damaged_;  // the savegame load() could not read
    std::filesystem::path keptAs_;
    std::string whyNotSaved_;
};

}  // namespace korvo
