#include "ItemRecord.h"

namespace korvo {

namespace {

struct RecordReader {
    ByteReader& reader;

    void number(std::string_view name, int& field) { reader.read(field, name); }
    void bonus(std::string_view name, std::uint8_t& field) { reader.read(field, name); }
    template <typename Word, typename Names>
    void bits(std::string_view name, Word& field, const Names&) {
        reader.read(field, name);
    }
};

struct RecordWriter {
    ByteWriter& writer;

    void number(std::string_view, int field) { writer.write(static_cast<std::int32_t>(field)); }
    void bonus(std::string_view, std::uint8_t field) { writer.write(field); }
    template <typename Word, typename Names>
    void bits(std::string_view, Word field, const Names&) {
        writer.write(field);
    }
};

// Where dice and sides stand in a record: after category and subtype.
constexpr std::size_t kDiceInRecord = 8;

}  // namespace

void refuseItemOutOfBounds(ByteReader& reader, const Item& item, std::size_t diceOffset) {
    // Mended: a modded or hand-made file could give a weapon so many dice that one blow froze
    // the game for seconds, one roll per die.
    if (const std::optional<ItemBoundsProblem> problem = itemBoundsProblem(item)) {
        reader.refuse(problem->field == "dice" ? diceOffset : diceOffset + 4, problem->what);
    }
}

void readItemRecord(ByteReader& reader, Item& item) {
    const std::size_t start = reader.offset();
    visitItemFields(item, RecordReader{reader});
    reader.readString(item.name, "name length");
    refuseItemOutOfBounds(reader, item, start + kDiceInRecord);
}

void writeItemRecord(ByteWriter& writer, const Item& item) {
    visitItemFields(item, RecordWriter{writer});
    writer.writeString(item.name);
}

}  // namespace korvo
