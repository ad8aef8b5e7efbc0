#include "HeroSavegame.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace korvo {

namespace {

constexpr int kMostKeptCopies = 1000;

std::filesystem::path keptName(const std::filesystem::path& savegame, int number) {
    std::filesystem::path kept = savegame;
    kept += ".damaged";
    if (number > 1) {
        kept += "." + std::to_string(number);
    }
    return kept;
}

bool taken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// Renames `from` to `to` unless something stands at `to`; errno tells why not.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse to replace in a rename: a new link never replaces.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

}  // namespace

std::filesystem::path damagedSavegamePath(const std::filesystem::path& savegame) {
    for (int number = 1; number < kMostKeptCopies; ++number) {
        if (!taken(keptName(savegame, number))) {
            return keptName(savegame, number);
        }
    }
    return keptName(savegame, kMostKeptCopies);
}

std::optional<std::filesystem::path> keepDamagedSavegame(const std::filesystem::path& savegame) {
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        const std::filesystem::path kept = keptName(savegame, number);
        if (renameWithoutReplacing(savegame, kept)) {
            return kept;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string damagedSavegameText(const std::filesystem::path& keptAs) {
    return "A new hero starts. The damaged savegame will be kept as " + keptAs.string() + ".";
}

LoadResult HeroSavegame::load(Character& hero) {
    damaged_.clear();
    keptAs_.clear();
    const LoadResult result = loadHero(hero, folder_);
    if (result == LoadResult::Corrupt) {
        damaged_ = savegamePath(folder_, hero.name);
        keptAs_ = damagedSavegamePath(damaged_);
    }
    return result;
}

SaveResult HeroSavegame::save(const Character& hero) {
    if (!damaged_.empty() && !hero.name.empty() && savegamePath(folder_, hero.name) == damaged_) {
        const std::optional<std::filesystem::path> kept = keepDamagedSavegame(damaged_);
        if (!kept && taken(damaged_)) {
            return SaveResult::Failed;
        }
        damaged_.clear();
        if (kept) {
            keptAs_ = *kept;
        }
    }
    return saveHero(hero, folder_);
}

bool HeroSavegame::exists(std::string_view name) const {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(savegamePath(folder_, name), error);
}

}  // namespace korvo
