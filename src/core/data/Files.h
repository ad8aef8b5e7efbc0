#pragma once

#include <filesystem>
#include <optional>

#include "Bytes.h"

namespace korvo {

// The whole of a regular file, or nothing when there is none at `path` or it cannot be read.
std::optional<Bytes> readWholeFile(const std::filesystem::path& path);

// Replaces the file at `path` with `bytes` without ever leaving a half-written file there, even
// after a power cut: the bytes go into a temporary file beside it (the same name with ".tmp"
// added), created afresh and never through a link, synced to the disk and renamed over `path`;
// then the folder is synced. The new file keeps the permission bits of the one it replaces. A
// regular file left at the temporary name by a save that was cut off is replaced; anything else
// standing there makes the write fail. False when any step fails; `path` then still holds what
// it held before (or, when only the last sync failed, the new file), and the temporary file is
// removed.
bool writeFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace korvo
