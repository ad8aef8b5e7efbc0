#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace korvo {

bool isLargerThanFileLimit(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > limit;
}

std::optional<Bytes> readWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || isLargerThanFileLimit(path, limit)) {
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
        if (bytes.size() > limit) {
            return std::nullopt;  // it grew while being read
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

namespace {

// Opens a new file at `path` for writing, never one that stands there already and never through
// a link. A regular file left there by a save that was cut off is removed first; a link, folder
// or anything else that is not ours stays where it is, and the open fails. -1 on failure.
int createExclusively(const std::filesystem::path& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd >= 0 || errno != EEXIST) {
        return fd;
    }
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) != 0 || !S_ISREG(standing.st_mode) ||
        ::unlink(path.c_str()) != 0) {
        return -1;
    }
    return ::open(path.c_str(), flags, 0666);
}

bool writeAll(int fd, ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Gives the new file the permission bits of the file it replaces; a new savegame keeps the
// bits it was created with.
bool keepPermissions(int fd, const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        return true;
    }
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

// Writes the temporary file whole and onto the disk; closes it either way.
bool fillAndSync(int fd, ByteView bytes, const std::filesystem::path& target) {
    const bool synced = writeAll(fd, bytes) && keepPermissions(fd, target) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return synced && closed;
}

// Makes a rename in `folder` survive a power cut. A file system that cannot sync a folder
// (EINVAL) has nothing more to make durable.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Why the last system call failed, in words that follow "cannot be written: ".
std::string systemReason(int error) {
    switch (error) {
        case ENOSPC:
            return "no space left on the device";
        case EDQUOT:
            return "the disk quota is used up";
        case EROFS:
            return "the file system is read-only";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOENT:
        case ENOTDIR:
            return "its folder does not exist";
        default:
            return std::strerror(error);
    }
}

// What a file of this kind is, said of what stands where a file should go.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// The regular file that writing to `path` replaces: `path` itself when nothing or a regular file
// stands there, or the regular file that a symbolic link there leads to; otherwise why not.
struct Replaceable {
    std::filesystem::path path;
    std::string failure;
};

Replaceable replaceableFile(const std::filesystem::path& path) {
    // "", "folder/", "." and ".." name no file of their own: a temporary made beside them would
    // be someone else's "..tmp".
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        return {{}, "names no file"};
    }
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) != 0) {
        if (errno != ENOENT) {
            return {{}, systemReason(errno)};
        }
        const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        struct stat inside {};
        if (::stat(folder.c_str(), &inside) != 0 || !S_ISDIR(inside.st_mode)) {
            return {{}, "its folder does not exist"};
        }
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            return {{}, "its folder cannot be written to"};
        }
        return {path, {}};
    }
    if (S_ISREG(standing.st_mode)) {
        return {path, {}};
    }
    if (!S_ISLNK(standing.st_mode)) {
        return {{}, "is " + kindOf(standing.st_mode)};
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return {{}, "is a link that leads nowhere"};
    }
    if (!S_ISREG(target.st_mode)) {
        return {{}, "is a link to " + kindOf(target.st_mode)};
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error) {
        return {{}, error.message()};
    }
    return {resolved, {}};
}

}  // namespace

WriteResult checkWritable(const std::filesystem::path& path) {
    return {replaceableFile(path).failure};
}

WriteResult writeFileAtomically(const std::filesystem::path& requested, ByteView bytes) {
    // Mended: the new file used to be renamed over whatever stood at the path, a device or a
    // player's link to a savegame kept elsewhere included.
    const Replaceable replaced = replaceableFile(requested);
    if (!replaced.failure.empty()) {
        return {replaced.failure};
    }
    const std::filesystem::path& path = replaced.path;
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // Mended: the temporary file is created exclusively without following links, synced, and
    // the folder synced after the rename, so neither a planted link nor a power cut costs a save.
    const int fd = createExclusively(temporary);
    if (fd < 0) {
        return {errno == EEXIST ? "something that is not ours stands at " + temporary.string()
                                : systemReason(errno)};
    }
    if (!fillAndSync(fd, bytes, path) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {systemReason(error)};
    }
    if (!syncFolder(path.parent_path())) {
        return {systemReason(errno)};
    }
    return {};
}

}  // namespace korvo
