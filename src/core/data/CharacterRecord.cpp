/*
 * Reads and writes a Character by handing visitCharacterFields one of two visitors, so both
 * directions walk the same field list in the same order. RecordReader stores each field through a
 * ByteReader, and RecordWriter appends it through a ByteWriter. Neither visitor has a bits member,
 * so only the Savegame and Opponent layouts are built here. Scenario goes down the Savegame path.
 */
#include "CharacterRecord.h"

#include "ItemRecord.h"

namespace korvo {

namespace {

struct RecordReader {
    ByteReader& reader;

    // The fault text is always "name length", whichever field this is.
    void name(std::string_view, std::string& field) { reader.readString(field, "name length"); }
    // The return value is dropped. A field that cannot be read keeps its old value, and the fault
    // stays on the reader.
    void number(std::string_view name, int& field) { reader.read(field, name); }
    void numberAndMaximum(std::string_view name, int& field, int& maximum) {
        reader.read(field, name);
        // One stored number sets both the value and its maximum. If the read fails, the maximum
        // takes the value the field already had.
        maximum = field;
    }
    template <typename Names>
    void learned(std::string_view name, std::array<std::uint8_t, 16>& field, const Names&) {
        // This fills all 16 bytes through the span overload. The names matter only to other
        // visitors.
        reader.read(field, name);
    }
    void spells(std::string_view name, SpellTable<std::uint8_t>& field) {
        // One byte per spell level, read in table order.
        for (auto& level : field) {
            reader.read(level, name);
        }
    }
    template <std::size_t N>
    void items(std::string_view, std::array<Item, N>& field) {
        for (Item& item : field) {
            // Each item is still attempted after a fault. Once the reader is at the end, those
            // attempts fail and leave the items unchanged.
            readItemRecord(reader, item);
        }
    }
};

struct RecordWriter {
    ByteWriter& writer;

    void name(std::string_view, const std::string& field) { writer.writeString(field); }
    void number(std::string_view, int field) { writer.write(static_cast<std::int32_t>(field)); }
    // The maximum is not written, since the Opponent form stores one number for both.
    void numberAndMaximum(std::string_view, int field, int) {
        writer.write(static_cast<std::int32_t>(field));
    }
    template <typename Names>
    void learned(std::string_view, const std::array<std::uint8_t, 16>& field, const Names&) {
        writer.write(field);
    }
    void spells(std::string_view, const SpellTable<std::uint8_t>& field) {
        for (const auto& level : field) {
            writer.write(level);
        }
    }
    template <std::size_t N>
    void items(std::string_view, const std::array<Item, N>& field) {
        for (const Item& item : field) {
            writeItemRecord(writer, item);
        }
    }
};

}  // namespace

void readCharacterRecord(ByteReader& reader, Character& character, CharacterForm form) {
    // Any form other than Opponent, Scenario included, uses the Savegame order.
    if (form == CharacterForm::Opponent) {
        visitCharacterFields<CharacterForm::Opponent>(character, RecordReader{reader});
    } else {
        visitCharacterFields<CharacterForm::Savegame>(character, RecordReader{reader});
    }
}

void writeCharacterRecord(ByteWriter& writer, const Character& character, CharacterForm form) {
    if (form == CharacterForm::Opponent) {
        visitCharacterFields<CharacterForm::Opponent>(character, RecordWriter{writer});
    } else {
        visitCharacterFields<CharacterForm::Savegame>(character, RecordWriter{writer});
    }
}

}  // namespace korvo
