#pragma once

#include <filesystem>
#include <optional>

#include "Bytes.h"

namespace korvo {

// The whole of a regular file, or nothing when there is none at `path` or it cannot be read.
std::optional<Bytes> readWholeFile(const std::filesystem::path& path);

// Replaces the file at `path` with `bytes` without ever leaving a half-written file there: the
// bytes go into a temporary file beside it (the same name with ".tmp" added), which is flushed,
// closed and renamed over `path`. False when any step fails; `path` then still holds what it
// held before, and a temporary file this call created is removed.
bool writeFileAtomically(const std::filesystem::path& path, ByteView bytes);

}  // namespace korvo
