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

}  // namespace

void readItemRecord(ByteReader& reader, Item& item) {
    visitItemFields(item, RecordReader{reader});
    reader.readString(item.name, "name length");
}

void writeItemRecord(ByteWriter& writer, const Item& item) {
    visitItemFields(item, RecordWriter{writer});
    writer.writeString(item.name);
}

}  // namespace korvo
