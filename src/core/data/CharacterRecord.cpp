#include "CharacterRecord.h"

#include "ItemRecord.h"

namespace korvo {

void readLearnedAndItems(ByteReader& reader, Character& character) {
    reader.read(character.abilities, "abilities");
    reader.read(character.mimicSkills, "mimic skills");
    for (auto& level : character.spells) {
        reader.read(level, "spells");
    }
    for (Item& item : character.equipment) {
        readItemRecord(reader, item);
    }
    for (Item& item : character.inventory) {
        readItemRecord(reader, item);
    }
}

void writeLearnedAndItems(ByteWriter& writer, const Character& character) {
    writer.write(character.abilities);
    writer.write(character.mimicSkills);
    for (const auto& level : character.spells) {
        writer.write(level);
    }
    for (const Item& item : character.equipment) {
        writeItemRecord(writer, item);
    }
    for (const Item& item : character.inventory) {
        writeItemRecord(writer, item);
    }
}

}  // namespace korvo
