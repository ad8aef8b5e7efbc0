// The sim_career target: hostile ITEM.DAT and OPP.DAT bytes that korvo-data check passes, and a
// short career of every policy on them, which must end.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Career.h"
#include "DataTool.h"
#include "FuzzChecks.h"
#include "Policy.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "model/ItemDatabase.h"

namespace korvo::fuzz {

namespace {

// Each policy plays so many battles: enough to shop, train, fight, take spoils and reload.
constexpr int kCareerBattles = 6;

void writeBytes(const std::filesystem::path& file, ByteView bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The game folder the inputs are written into, one for the process.
const std::filesystem::path& gameFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                           ("korvo-fuzz-career-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

}  // namespace

void checkSimCareer(ByteView input) {
    // The first two bytes (low byte first) give the length of ITEM.DAT; OPP.DAT is the rest.
    if (input.size() < 2) {
        return;
    }
    const std::size_t itemBytes =
        std::min<std::size_t>(input[0] | static_cast<std::size_t>(input[1]) << 8, input.size() - 2);
    const std::filesystem::path& folder = gameFolder();
    writeBytes(folder / "ITEM.DAT", input.subspan(2, itemBytes));
    writeBytes(folder / "OPP.DAT", input.subspan(2 + itemBytes));
    std::ostringstream problems;
    if (!data::checkGameFolder(folder, problems)) {
        return;  // the game is not played with content the check refuses
    }
    const ItemDatabase items = loadItemDatabase(folder);
    const OpponentFolderRead read = readOpponentFolder(folder);
    require(read.usable(), "an OPP.DAT the check passes cannot be played");
    for (const sim::PolicyEntry& entry : sim::policies()) {
        const auto policy = entry.make();
        GameRandom random(1);
        const sim::CareerRecord record =
            sim::playCareer(*policy, read.opponents, items, {.battles = kCareerBattles}, random);
        require(record.battles >= 1 && record.battles <= kCareerBattles,
                "a career fought no battle, or more than it was given");
    }
}

}  // namespace korvo::fuzz
