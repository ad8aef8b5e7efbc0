/*
 * Checks that writeFileAtomically replaces a file through a temporary file named beside it with
 * ".tmp" appended. It must refuse anything other than a plain leftover file at that name, keep the
 * target's permission bits, and leave either the whole old content or the whole new content even
 * when the writer is killed partway through. checkWritable and writeFileAtomically are expected to
 * give the same failure text for each kind of unwritable path. The results convert to bool and
 * expose that text as failure. Each test works inside its own TempFolder.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>

#include "CaseName.h"
#include "TempFolder.h"
#include "data/Files.h"

namespace korvo {
namespace {

using test::TempFolder;

// A repeatable byte pattern in which i * 7 wraps modulo 256 when it is cast to a byte. The seed
// shifts the whole pattern.
Bytes filled(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return bytes;
}

// The two contents differ in size and seed, so a cut-off or mixed file can match neither kOld nor
// kNew.
const Bytes kOld = filled(90000, 1);
const Bytes kNew = filled(130000, 2);

// Columns: what stands at "hero.plr.tmp" before the write, how it is made, whether the write
// goes through. Whatever it is, nothing is written through it and "hero.plr" is whole.
struct PlantedCase {
    const char* what;
    std::function<void(const TempFolder&)> plant;
    bool written;
};

class PlantedTemporary : public ::testing::TestWithParam<PlantedCase> {};

// Besides the result and the target's content, the test checks that "elsewhere" was not written
// through a link, that "nowhere" was not created through a dangling link, and that the planted
// entry remains only when the write is refused. symlink_status is used so a link counts as present
// without being followed.
TEST_P(PlantedTemporary, IsReplacedOnlyWhenItIsAStaleFile) {
    TempFolder folder;
    folder.write("hero.plr", kOld);
    folder.write("elsewhere", std::string_view("precious"));
    GetParam().plant(folder);

    EXPECT_EQ(static_cast<bool>(writeFileAtomically(folder / "hero.plr", kNew)),
              GetParam().written);
    EXPECT_EQ(folder.read("hero.plr"), GetParam().written ? kNew : kOld);
    EXPECT_EQ(folder.read("elsewhere"), Bytes({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(folder / "hero.plr.tmp")),
              !GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedTemporary,
    ::testing::Values(
        PlantedCase{"LeftoverFile",
                    [](const TempFolder& folder) { folder.write("hero.plr.tmp", filled(5, 9)); },
                    true},
        PlantedCase{"LinkToAFile",
                    [](const TempFolder& folder) {
                        // A link to a real file, whose content must stay "precious".
                        std::filesystem::create_symlink(folder / "elsewhere",
                                                        folder / "hero.plr.tmp");
                    },
                    false},
        PlantedCase{"LinkToNothing",
                    [](const TempFolder& folder) {
                        // A link whose target does not exist, which must not be created.
                        std::filesystem::create_symlink(folder / "nowhere",
                                                        folder / "hero.plr.tmp");
                    },
                    false},
        PlantedCase{"Folder",
                    [](const TempFolder& folder) {
                        // The folder is given a child so it is not empty and cannot be removed as
                        // an empty folder.
                        std::filesystem::create_directories(folder / "hero.plr.tmp" / "keep");
                    },
                    false}),
    test::CaseName{});

TEST(Files, ReplacedFileKeepsItsPermissionBits) {
    // The list includes 0444, so even a read-only target is replaced, and the new file carries
    // that same mode.
    for (const mode_t mode : {0600, 0640, 0444, 0755}) {
        TempFolder folder;
        const std::filesystem::path target = folder.write("hero.plr", kOld);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(writeFileAtomically(target, kNew));
        struct stat written {};
        ASSERT_EQ(::stat(target.c_str(), &written), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits. std::oct prints a failing mode in octal.
        EXPECT_EQ(written.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(folder.read("hero.plr"), kNew);
    }
}

// Columns: a path that names no file, and the file a temporary beside it would have taken.
// Each is refused before anything is touched.
struct NoFileNameCase {
    const char* what;
    const char* path;
    const char* temporary;
};

class PathWithoutAFileName : public ::testing::TestWithParam<NoFileNameCase> {};

// The temporary field is the path that appending ".tmp" to the last component would give, for
// example "sub/." becomes "sub/..tmp". That file is planted so the test can check it is left
// alone.
TEST_P(PathWithoutAFileName, IsRefusedAndLeavesTheFolderAlone) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    folder.write(GetParam().temporary, std::string_view("someone's"));
    EXPECT_FALSE(writeFileAtomically(folder.path() / GetParam().path, kNew));
    EXPECT_EQ(folder.read(GetParam().temporary),
              Bytes({'s', 'o', 'm', 'e', 'o', 'n', 'e', '\'', 's'}));
}

INSTANTIATE_TEST_SUITE_P(Files, PathWithoutAFileName,
                         ::testing::Values(NoFileNameCase{"FolderOnly", "", ".tmp"},
                                           NoFileNameCase{"Dot", "sub/.", "sub/..tmp"},
                                           NoFileNameCase{"DotDot", "sub/..", "sub/...tmp"}),
                         test::CaseName{});

// Columns: what stands where "OUT" goes, how it is made, and the reason the write gives. The
// check before the work and the write itself say the same, and nothing is touched.
struct ReasonCase {
    const char* what;
    std::function<void(const TempFolder&)> make;
    const char* path;
    const char* reason;
};

class UnwritableOutput : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(UnwritableOutput, SaysWhy) {
    TempFolder folder;
    GetParam().make(folder);
    const std::filesystem::path path = folder / GetParam().path;
    // symlink_status records the entry's own type, so a link is compared as a link rather than as
    // its target.
    const std::filesystem::file_type before = std::filesystem::symlink_status(path).type();
    EXPECT_EQ(checkWritable(path).failure, GetParam().reason);
    EXPECT_EQ(writeFileAtomically(path, kNew).failure, GetParam().reason);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, UnwritableOutput, ::testing::Values(
    ReasonCase{"MissingFolder", [](const TempFolder&) {},                                                             "gone/OUT", "its folder does not exist"},
    ReasonCase{"FileForAFolder", [](const TempFolder& f) { f.write("file", std::string_view("x")); },                  "file/OUT", "its folder does not exist"},
    ReasonCase{"Folder",        [](const TempFolder& f) { std::filesystem::create_directory(f / "OUT"); },           "OUT",      "is a folder"},
    ReasonCase{"Pipe",          [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "OUT").c_str(), 0600), 0); },      "OUT",      "is a pipe"},
    ReasonCase{"LinkToADevice", [](const TempFolder& f) { std::filesystem::create_symlink("/dev/null", f / "OUT"); }, "OUT",      "is a link to a device"},
    ReasonCase{"LinkToNothing", [](const TempFolder& f) { std::filesystem::create_symlink(f / "no", f / "OUT"); },    "OUT",      "is a link that leads nowhere"},
    ReasonCase{"NoFileName",    [](const TempFolder&) {},                                                             "..",       "names no file"}),
    test::CaseName{});
// clang-format on

TEST(Files, ADeviceItselfIsNeverWritten) {
    // The device itself gets "is a device", while a link to one gets "is a link to a device".
    EXPECT_EQ(checkWritable("/dev/null").failure, "is a device");
}

// Waits up to ten seconds for the child's word that a save went through.
bool childSaved(int pipe) {
    // The poll waits up to 10000 ms. If the child dies first, its write end closes, read returns 0
    // and the result is false.
    pollfd ready{pipe, POLLIN, 0};
    char word = 0;
    return ::poll(&ready, 1, 10000) == 1 && ::read(pipe, &word, 1) == 1;
}

// A child replaces the file over and over and is killed at a different moment each round, its
// leftover temporary file included in what the next child finds.
TEST(Files, KilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    // The target starts as kOld, so even a first round killed before any rename can only find one
    // of the two known contents.
    TempFolder folder;
    const std::filesystem::path target = folder / "hero.plr";
    ASSERT_TRUE(writeFileAtomically(target, kOld));
    for (int round = 0; round < 60; ++round) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop. It alternates kNew and kOld and reports only the first
        // successful save, so the parent can tell that at least one replacement finished before
        // the kill.
        if (child == 0) {
            ::close(channel[0]);
            for (int save = 0;; ++save) {
                // A failed save neither reports nor stops the loop, so the child keeps trying
                // until it is killed.
                if (writeFileAtomically(target, save % 2 == 0 ? kNew : kOld) && save == 0) {
                    (void)!::write(channel[1], "s", 1);
                }
            }
        }
        ::close(channel[1]);
        // The parent closes its write end first, so a child that dies without reporting shows up
        // as a hang-up instead of a ten-second wait.
        const bool saved = childSaved(channel[0]);
        ::close(channel[0]);
        // The delay cycles through 0 to 3999 microseconds; for example, round 10 waits 1310 µs and
        // round 31 waits 61 µs.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 131 % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // This is checked only after the kill and waitpid, so a failing round does not leave a
        // child running.
        ASSERT_TRUE(saved) << "round " << round << ": the child never saved";
        const Bytes found = folder.read("hero.plr");
        ASSERT_TRUE(found == kOld || found == kNew)
            << "round " << round << ": " << found.size() << " bytes, neither file";
    }
}

}  // namespace
}  // namespace korvo
