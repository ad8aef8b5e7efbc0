#pragma once

#include "Bytes.h"
#include "model/Bits.h"
#include "model/Item.h"

namespace korvo {

// The fields of an item record in the order of the data files, without the name that follows
// them. The binary formats and the JSON form of the tools both walk this one list, so they
// cannot drift apart. `visitor` has three members, each given the field's name and the field:
//   number(name, int&)                  a signed 32-bit number
//   bonus(name, std::uint8_t&)          one byte that says whether statBonus applies (0 or 1)
//   bits(name, word&, names)            a bit set; names[n] names the bit 1 << n
template <typename ItemType, typename Visitor>
void visitItemFields(ItemType& item, Visitor&& visitor) {
    visitor.number("category", item.category);
    visitor.number("subtype", item.subtype);
    visitor.number("dice", item.dice);
    visitor.number("sides", item.sides);
    visitor.number("plus", item.plus);
    visitor.number("value", item.value);
    visitor.number("statBonus", item.statBonus);
    visitor.bonus("bonusPow", item.bonusPow);
    visitor.bonus("bonusSpd", item.bonusSpd);
    visitor.bonus("bonusMag", item.bonusMag);
    visitor.bits("elements", item.elements, ELEMENT_NAMES);
    visitor.bits("enchantments", item.enchantments, ENCHANTMENT_NAMES);
    visitor.bits("ailments", item.ailments, AILMENT_NAMES);
}

// One item as ITEM.DAT (after its record lead), OPP.DAT and the savegame store it: the fields
// above, then the name as a 32-bit length and its bytes. 40 bytes plus the name.
inline constexpr int kItemRecordFixedSize = 40;

// Every field is overwritten by what the record holds; a field the file does not hold whole
// keeps its value, and the reader notes the fault. So it does for dice or sides beyond the
// item bounds (itemBoundsProblem).
void readItemRecord(ByteReader& reader, Item& item);

// Notes a fault when `item`, whose dice were read at `diceOffset` and sides right after them,
// lies outside the item bounds.
void refuseItemOutOfBounds(ByteReader& reader, const Item& item, std::size_t diceOffset);
void writeItemRecord(ByteWriter& writer, const Item& item);

}  // namespace korvo
