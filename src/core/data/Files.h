#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Bytes.h"

namespace korvo {

// The largest file of any kind read whole: low enough that no file is ever read into memory the
// machine does not have.
inline constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

// The largest file of each kind the game and its tools read. The game's own files are far
// smaller (ITEM.DAT 3 KB, OPP.DAT 12 KB, a savegame under 2 KB); each limit leaves room for
// twenty times the content and keeps every tool on the worst file within it (every bit set, as
// many records as fit) under a second and a hundred MB, and its JSON form within the tools'
// JSON limit (bench/LimitsBench.cpp).
inline constexpr std::uintmax_t kMaxItemFileBytes = 256 * 1024;
inline constexpr std::uintmax_t kMaxOpponentFileBytes = 256 * 1024;
inline constexpr std::uintmax_t kMaxSavegameBytes = 64 * 1024;

// The whole of a regular file, or nothing when there is none at `path`, it cannot be read or it
// is larger than `limit`.
std::optional<Bytes> readWholeFile(const std::filesystem::path& path,
                                   std::uintmax_t limit = kMaxFileBytes);

// Whether the file at `path` is larger than `limit`, so that readWholeFile refuses it.
bool isLargerThanFileLimit(const std::filesystem::path& path, std::uintmax_t limit = kMaxFileBytes);

// Whether a file was written, and when it was not, why not in a few words that follow "cannot be
// written: " ("its folder does not exist", "is a device", "no space left on the device").
struct WriteResult {
    std::string failure;  // empty when written
    explicit operator bool() const { return failure.empty(); }
};

// Whether writeFileAtomically may replace or create the file at `path`, by what stands there and
// its folder, without touching anything: for a command to refuse a bad output before its work.
WriteResult checkWritable(const std::filesystem::path& path);

// Replaces the file at `path` with `bytes` without ever leaving a half-written file there, even
// after a power cut: the bytes go into a temporary file beside it (the same name with ".tmp"
// added), created afresh and never through a link, synced to the disk and renamed over it; then
// the folder is synced. The new file keeps the permission bits of the one it replaces. A
// regular file left at the temporary name by a save that was cut off is replaced; anything else
// standing there makes the write fail.
//
// Only a regular file is ever replaced. A symbolic link that leads to a regular file stays: the
// file it leads to is replaced, beside which the temporary file goes. Anything else at `path` (a
// folder, a device, a pipe, a socket, a link that leads nowhere or to anything but a regular
// file) makes the write fail untouched, and so does a `path` that names no file ("", "dir/",
// "." or ".."). A failure when any step fails, saying why (checkWritable's reasons, or the
// system's: no space, a read-only file system); the file then still holds what it held before
// (or, when only the last sync failed, the new bytes), and the temporary file is removed.
WriteResult writeFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace korvo
