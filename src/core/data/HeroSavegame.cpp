/*
 * Keeps an unreadable savegame aside before a save would overwrite it. load() records the path of
 * a savegame that loadHero reported as Corrupt, along with the first free ".damaged" name for it.
 * The next save() of the same hero moves the file aside, or copies it when it is a link, and only
 * then writes the new one. It refuses to write when the damaged file still stands but could not be
 * kept. damaged_, keptAs_ and whyNotSaved_ carry this state between calls, so load() must come
 * before save() for the keeping to happen.
 */
#include "HeroSavegame.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace korvo {

namespace {

// Number 1 gives "<name>.plr.damaged", and 2 gives "<name>.plr.damaged.2".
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
    // symlink_status does not follow links, so a dangling link or a folder also counts as taken.
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

std::string allTaken(const std::filesystem::path& savegame) {
    return keptName(savegame, 1).filename().string() + " to " +
           keptName(savegame, kMostKeptCopies).filename().string() + " are all taken";
}

// Renames `from` to `to` unless something stands at `to`; errno tells why not.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // RENAME_NOREPLACE makes the kernel refuse with EEXIST instead of replacing, with no gap
    // between a check and the rename.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // EINVAL and ENOSYS mean the flag is unsupported. Any other errno, EEXIST included, goes back
    // to the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse to replace in a rename: a new link never replaces.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

bool copyAll(int from, int to) {
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // True only at end of file (read returns 0); a read error gives false.
            return got == 0;
        }
        // Loops until each chunk is fully written, since write may accept fewer bytes than asked.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno != EINTR) {
                return false;
            }
            done += put > 0 ? put : 0;
        }
    }
}

// Copies the regular file a link leads to into the first free kept name, created afresh.
KeptAside copyAside(const std::filesystem::path& link) {
    // O_NONBLOCK keeps the open from waiting when the link now leads to a pipe; fstat then rejects
    // anything that is not a regular file.
    const int from = ::open(link.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat source {};
    if (from < 0 || ::fstat(from, &source) != 0 || !S_ISREG(source.st_mode)) {
        if (from >= 0) {
            ::close(from);
        }
        return {{}, "it is no longer a link to a regular file"};
    }
    // This failure stands if every kept name turns out to be taken.
    KeptAside kept{{}, allTaken(link)};
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        const std::filesystem::path name = keptName(link, number);
        // O_EXCL and O_NOFOLLOW mean an existing entry or a link at the kept name is never written
        // through. The copy takes the source's permission bits.
        const int to = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              source.st_mode & 0777);
        if (to < 0 && errno == EEXIST) {
            continue;
        }
        if (to < 0) {
            kept.failure = std::strerror(errno);
            break;
        }
        const bool copied = copyAll(from, to) && ::fsync(to) == 0;
        // errno is saved here because close could change it.
        const int error = errno;
        // A copy that failed is removed, so a partial file does not hold a kept name.
        if (::close(to) == 0 && copied) {
            kept = {name, {}};
        } else {
            ::unlink(name.c_str());
            kept.failure = std::strerror(error);
        }
        break;
    }
    ::close(from);
    return kept;
}

}  // namespace

std::optional<std::filesystem::path> damagedSavegamePath(const std::filesystem::path& savegame) {
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        if (!taken(keptName(savegame, number))) {
            return keptName(savegame, number);
        }
    }
    return std::nullopt;
}

KeptAside keepDamagedSavegame(const std::filesystem::path& savegame) {
    struct stat standing {};
    // Mended: a link to a damaged savegame was moved aside and a regular file took its place,
    // where every other save keeps the player's link.
    if (::lstat(savegame.c_str(), &standing) == 0 && S_ISLNK(standing.st_mode)) {
        return copyAside(savegame);
    }
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        const std::filesystem::path kept = keptName(savegame, number);
        // If another entry appears at this name meanwhile, the rename fails with EEXIST and the
        // next number is tried.
        if (renameWithoutReplacing(savegame, kept)) {
            return {kept, {}};
        }
        if (errno != EEXIST) {
            return {{}, std::strerror(errno)};
        }
    }
    return {{}, allTaken(savegame)};
}

std::string damagedSavegameText(const std::filesystem::path& keptAs) {
    return "A new hero starts. The damaged savegame will be kept as " + keptAs.string() + ".";
}

std::string HeroSavegame::damagedText() const {
    // keptAs_ is empty here when every kept name was taken at load time.
    if (!keptAs_.empty()) {
        return damagedSavegameText(keptAs_);
    }
    // Mended: with every name taken, the text named a file that stood there already.
    return "A new hero starts. The damaged savegame " + damaged_.filename().string() +
           " cannot be kept aside (" + allTaken(damaged_) +
           "), so this hero cannot be saved until one of them is moved away.";
}

LoadResult HeroSavegame::load(Character& hero) {
    // Cleared so that state from a previously loaded hero does not carry over.
    damaged_.clear();
    keptAs_.clear();
    const LoadResult result = loadHero(hero, folder_);
    if (result == LoadResult::Corrupt) {
        damaged_ = savegamePath(folder_, hero.name);
        // This name is only a forecast for damagedText. save() keeps the file aside again and
        // stores where it actually went.
        keptAs_ = damagedSavegamePath(damaged_).value_or(std::filesystem::path());
    }
    return result;
}

SaveResult HeroSavegame::save(const Character& hero) {
    whyNotSaved_.clear();
    // Applies only when saving under the same name whose savegame load() found damaged.
    if (!damaged_.empty() && !hero.name.empty() && savegamePath(folder_, hero.name) == damaged_) {
        const KeptAside kept = keepDamagedSavegame(damaged_);
        // Keeping fails only if the damaged file still stands. If it is already gone, the save
        // goes ahead.
        if (kept.keptAs.empty() && taken(damaged_)) {
            // Mended: the save failed without a word of why.
            whyNotSaved_ = "The damaged savegame " + damaged_.filename().string() +
                           " cannot be kept aside: " + kept.failure + ".";
            return SaveResult::Failed;
        }
        // Cleared so later saves overwrite the new savegame normally.
        damaged_.clear();
        if (!kept.keptAs.empty()) {
            keptAs_ = kept.keptAs;
        }
    }
    const WriteResult written = writeHeroSavegame(hero, folder_);
    if (!written) {
        whyNotSaved_ = savegamePath(folder_, hero.name).filename().string() +
                       " cannot be written: " + written.failure + ".";
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool HeroSavegame::exists(std::string_view name) const {
    std::error_code error;
    // An empty name gives false without touching the disk. is_regular_file follows links, so a
    // link to a regular file counts.
    return !name.empty() && std::filesystem::is_regular_file(savegamePath(folder_, name), error);
}

}  // namespace korvo
