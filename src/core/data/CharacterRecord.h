#pragma once

#include "Bytes.h"
#include "model/Abilities.h"
#include "model/Bits.h"
#include "model/Character.h"

namespace korvo {

// The forms a character record takes.
enum class CharacterForm {
    Savegame,  // the hero's savegame, and the JSON form of every character
    Opponent,  // one opponent of OPP.DAT, after its record lead
    Scenario,  // the savegame's fields with the enchantment and ailment words (battle scenarios)
};

// The fields of a character record in the order `form` stores them. The binary formats and the
// JSON form of the tools all walk this one list, so they cannot drift apart. `visitor` has a
// member for each kind of field, given the field's name and the field:
//   name(name, std::string&)                 a 32-bit length and the bytes
//   number(name, int&)                       a signed 32-bit number
//   numberAndMaximum(name, int&, int&)       one number for a value and its maximum (Opponent)
//   bits(name, word&, names)                 a bit set; names[n] names the bit 1 << n (Scenario)
//   learned(name, std::array<std::uint8_t, 16>&, names)   one byte per ability or mimic skill
//   spells(name, SpellTable<std::uint8_t>&)  one byte per spell, level 0 first
//   items(name, std::array<Item, N>&)        N item records
template <CharacterForm form, typename CharacterType, typename Visitor>
void visitCharacterFields(CharacterType& character, Visitor&& visitor) {
    if constexpr (form == CharacterForm::Opponent) {
        visitor.numberAndMaximum("hp", character.hp, character.maxHp);
        visitor.numberAndMaximum("mp", character.mp, character.maxMp);
        visitor.number("pow", character.pow);
        visitor.number("mag", character.mag);
        visitor.number("spd", character.spd);
    } else {
        visitor.name("name", character.name);
        visitor.number("hp", character.hp);
        visitor.number("mp", character.mp);
        visitor.number("maxHp", character.maxHp);
        visitor.number("maxMp", character.maxMp);
        visitor.number("pow", character.pow);
        visitor.number("spd", character.spd);
        visitor.number("mag", character.mag);
    }
    visitor.number("points", character.points);
    visitor.number("money", character.money);
    if constexpr (form == CharacterForm::Scenario) {
        visitor.bits("enchantments", character.enchantments, ENCHANTMENT_NAMES);
        visitor.bits("ailments", character.ailments, AILMENT_NAMES);
    }
    visitor.learned("abilities", character.abilities, ABILITY_NAMES);
    visitor.learned("mimicSkills", character.mimicSkills, MIMIC_SKILL_NAMES);
    visitor.spells("spells", character.spells);
    visitor.items("equipment", character.equipment);
    visitor.items("inventory", character.inventory);
    if constexpr (form == CharacterForm::Opponent) {
        visitor.name("name", character.name);
    }
}

// A character record in the savegame or the OPP.DAT form, without what comes before it (the
// data version, an opponent's record lead); no file keeps the Scenario form, which is taken as
// the savegame's. A field the bytes do not hold whole keeps its value,
// and the reader notes the fault.
void readCharacterRecord(ByteReader& reader, Character& character, CharacterForm form);
void writeCharacterRecord(ByteWriter& writer, const Character& character, CharacterForm form);

}  // namespace korvo
