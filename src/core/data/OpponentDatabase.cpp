/*
 * Turns the bytes of OPP.DAT into opponents and back, and loads them for a visit.
 * readOpponentFolder reads the file, readOpponentFile parses it record by record through
 * readCharacterRecord, and loadFailure turns the resulting fault into the player's message.
 * loadOpponentDatabase calls these in that order, then rolls ore sizes and copies the opponents
 * into a RecordList. Only an undamaged file with at least kOpponentsNeeded records gets past
 * loadFailure.
 */
#include "OpponentDatabase.h"

#include "CharacterRecord.h"
#include "Files.h"
#include "Random.h"
#include "Version.h"

namespace korvo {

namespace {

// The lead is read and dropped; if it is cut short, the reader's fault is what readOpponentFile
// checks after the whole record.
void readOpponentRecord(ByteReader& reader, Character& opponent) {
    std::int32_t lead = 0;
    reader.read(lead, "record lead");
    readCharacterRecord(reader, opponent, CharacterForm::Opponent);
}

void writeOpponentRecord(ByteWriter& writer, const Character& opponent) {
    writer.write(std::int32_t{0});
    writeCharacterRecord(writer, opponent, CharacterForm::Opponent);
}

}  // namespace

Parsed<std::vector<Character>> readOpponentFile(ByteView bytes) {
    ByteReader reader(bytes);
    std::uint32_t version = 0;
    if (!reader.read(version, "header")) {
        // A failed header read leaves its fault in the reader, and that fault becomes the error.
        return *reader.fault();
    }
    if (version != kDataVersion) {
        return FormatError{
            0, "data version " + std::to_string(version) + ", not " + std::to_string(kDataVersion)};
    }
    std::vector<Character> opponents;
    while (!reader.atEnd()) {
        Character opponent;
        readOpponentRecord(reader, opponent);
        // Mended: a record cut short, or a bad name length, makes the whole file damaged.
        if (reader.fault()) {
            return *reader.fault();
        }
        opponents.push_back(std::move(opponent));
    }
    return opponents;
}

Bytes writeOpponentFile(const std::vector<Character>& opponents) {
    ByteWriter writer;
    writer.write(kDataVersion);
    for (const Character& opponent : opponents) {
        writeOpponentRecord(writer, opponent);
    }
    return writer.take();
}

std::size_t mostOpponentsInAFile() {
    // The empty file gives the header's size. A nameless opponent with nameless items gives the
    // smallest record, so the division rounds down to a count that can surely fit.
    const std::size_t header = writeOpponentFile({}).size();
    Character nameless;
    nameless.name.clear();
    for (Item& item : nameless.equipment) {
        item.name.clear();
    }
    for (Item& item : nameless.inventory) {
        item.name.clear();
    }
    const std::size_t least = writeOpponentFile({nameless}).size() - header;
    return (kMaxOpponentFileBytes - header) / least;
}

OpponentFolderRead readOpponentFolder(const std::filesystem::path& folder) {
    OpponentFolderRead read;
    read.path = folder / kOpponentFileName;
    const std::optional<Bytes> bytes = readWholeFile(read.path, kMaxOpponentFileBytes);
    if (!bytes) {
        read.fault = OpponentFolderRead::Fault::Missing;
        return read;
    }
    Parsed<std::vector<Character>> parsed = readOpponentFile(*bytes);
    if (!parsed.ok()) {
        read.fault = OpponentFolderRead::Fault::Damaged;
        read.damage = parsed.error();
        return read;
    }
    read.opponents = std::move(parsed.value());
    // Too few opponents still keeps them, unlike a damaged file.
    if (read.opponents.size() < static_cast<std::size_t>(kOpponentsNeeded)) {
        read.fault = OpponentFolderRead::Fault::TooFew;
    }
    return read;
}

void rollOreSizes(std::vector<Character>& opponents, Random& random) {
    for (Character& opponent : opponents) {
        // Kept on purpose: the same opponent carries ore of a new size on every visit.
        for (Item& item : opponent.inventory) {
            if (item.category == Category::Ore) {
                item.sides = random.below(50) + 1;
            }
        }
    }
}

std::optional<LoadFailure> loadFailure(const OpponentFolderRead& read) {
    // Missing is tested first, since it alone gets the stop icon; Damaged and TooFew share the
    // corrupt text.
    if (read.fault == OpponentFolderRead::Fault::Missing) {
        return LoadFailure{kNoOpponentDatabaseText, Icon::Stop};
    }
    // Mended: a damaged file, or one too short for the Korvo's draw, is refused like one of
    // another version instead of failing a lookup later.
    if (!read.usable()) {
        return LoadFailure{kOpponentDatabaseCorruptText, Icon::None};
    }
    return std::nullopt;
}

OpponentDatabaseLoad loadOpponentDatabase(const std::filesystem::path& folder, Random& random) {
    OpponentDatabaseLoad load;
    OpponentFolderRead read = readOpponentFolder(folder);
    load.failure = loadFailure(read);
    if (load.failure) {
        return load;
    }
    // Rolled only after the file passes, so a refused file draws no random numbers.
    rollOreSizes(read.opponents, random);
    for (Character& opponent : read.opponents) {
        // Each opponent is copied into the list in file order.
        load.opponents.append(opponent);
    }
    return load;
}

}  // namespace korvo
