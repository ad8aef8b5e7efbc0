#include "Files.h"

#include <array>
#include <fstream>
#include <system_error>

namespace korvo {

std::optional<Bytes> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes;
    std::array<char, 1 << 16> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        const auto* start = reinterpret_cast<const std::uint8_t*>(buffer.data());
        bytes.insert(bytes.end(), start, start + in.gcount());
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, ByteView bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    const std::filesystem::file_status standing = std::filesystem::symlink_status(temporary, error);
    if (std::filesystem::exists(standing) && !std::filesystem::is_regular_file(standing)) {
        return false;  // a folder, link or pipe that is not ours stands there; leave it alone
    }
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    if (!written || out.fail()) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace korvo
