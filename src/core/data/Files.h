#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "Bytes.h"

namespace korvo {

// The largest file the game and its tools read: far above any real one (a savegame takes under
// 2 KB, the game's ITEM.DAT and OPP.DAT a few KB, their JSON forms a few tens of KB), and low
// enough that no file is ever read whole into memory the machine does not have.
inline constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

// The whole of a regular file, or nothing when there is none at `path`, it cannot be read or it
// is larger than kMaxFileBytes.
std::optional<Bytes> readWholeFile(const std::filesystem::path& path);

// Whether the file at `path` is larger than kMaxFileBytes, so that readWholeFile refuses it.
bool isLargerThanFileLimit(const std::filesystem::path& path);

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
// "." or ".."). False when any step fails; the file then still holds what it held before (or,
// when only the last sync failed, the new bytes), and the temporary file is removed.
bool writeFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace korvo
