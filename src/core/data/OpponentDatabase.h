#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Bytes.h"
#include "Prompt.h"
#include "RecordList.h"
#include "model/Character.h"

namespace korvo {

class Random;

inline constexpr std::string_view kOpponentFileName = "OPP.DAT";

// The Korvo draws opponents from entries 0 to 14.
inline constexpr int kOpponentsNeeded = 15;

inline constexpr std::string_view kNoOpponentDatabaseText =
    "No opponent database!  Reinstall the game.";
inline constexpr std::string_view kOpponentDatabaseCorruptText =
    "Unable to load database, possibly corrupt or out-of-date";

// OPP.DAT: the data version, then one record per opponent up to the end of the file. A record
// holds a 4-byte lead (ignored), HP, MP, Pow, Mag, Spd, points and money as signed 32-bit
// numbers, the 16 ability bytes, the 16 mimic skill bytes, the 32 spell bytes, the five
// equipment and ten inventory item records, and the name. HP and MP stand for both the current
// values and the maxima. There is no other layout.
//
// Reads the opponents exactly as the file holds them (no ore size is rolled). Refuses a file of
// another version, a record cut short and a bad name length.
Parsed<std::vector<Character>> readOpponentFile(ByteView bytes);

// Writes each opponent's hp and mp as its HP and MP, with record leads of 0.
Bytes writeOpponentFile(const std::vector<Character>& opponents);

// The most opponents an OPP.DAT within kMaxOpponentFileBytes can hold: each takes at least its
// record lead and a record without a name. A document that describes more is refused before it
// is built.
std::size_t mostOpponentsInAFile();

// The OPP.DAT of a folder as read, and whether the Korvo can draw from it.
struct OpponentFolderRead {
    enum class Fault { None, Missing, Damaged, TooFew };

    std::filesystem::path path;         // the folder's OPP.DAT
    Fault fault = Fault::None;          // Missing: cannot be read; TooFew: fewer than 15
    std::optional<FormatError> damage;  // where and why, when Damaged
    std::vector<Character> opponents;   // as the file holds them; empty when missing or damaged

    bool usable() const { return fault == Fault::None; }
};

// Reads the OPP.DAT in `folder` exactly as it is (no ore size is rolled) and says whether the
// Korvo can draw from it: it must be readable, undamaged and hold at least 15 opponents.
OpponentFolderRead readOpponentFolder(const std::filesystem::path& folder);

// Why the opponent database could not be loaded: the message the player is shown.
struct LoadFailure {
    std::string_view text;
    Icon icon;
};

// Why the Korvo cannot draw from a folder's OPP.DAT as read, or nothing when it can.
std::optional<LoadFailure> loadFailure(const OpponentFolderRead& read);

struct OpponentDatabaseLoad {
    RecordList<Character> opponents;     // empty when the load failed
    std::optional<LoadFailure> failure;  // the message to show, when it failed

    bool loaded() const { return !failure.has_value(); }
};

// Gives every ore in the opponents' inventories a new size, rand() % 50 + 1, opponent by opponent
// and slot by slot, as each visit's read of OPP.DAT does; ore in the equipment keeps its size.
void rollOreSizes(std::vector<Character>& opponents, Random& random);

// Reads the OPP.DAT in `folder` afresh for one visit to the Korvo. Every ore in an opponent's
// inventory gets a new size, rand() % 50 + 1, rolled opponent by opponent and slot by slot; ore
// in the equipment keeps its size. A missing file fails with kNoOpponentDatabaseText and the stop
// icon; one of another version with kOpponentDatabaseCorruptText and no icon.
OpponentDatabaseLoad loadOpponentDatabase(const std::filesystem::path& folder, Random& random);

}  // namespace korvo
