#pragma once

#include "Bytes.h"
#include "model/Character.h"

namespace korvo {

// What OPP.DAT and the savegame store alike after a character's numbers: the 16 ability bytes,
// the 16 mimic skill bytes, the 32 spell bytes (level 0 first), then the five equipment and the
// ten inventory item records.
void readLearnedAndItems(ByteReader& reader, Character& character);
void writeLearnedAndItems(ByteWriter& writer, const Character& character);

}  // namespace korvo
