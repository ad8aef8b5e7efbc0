#pragma once

// The JSON forms of the game's records and data files, shared by the tools: korvo-data turns
// them into the binary files and back, and the battle simulator reads characters and item
// databases in the very same form.
//
// Writing gives every field. Reading takes what is given and leaves the rest at the record's
// defaults; it refuses only what does not fit a field, with the JSON path of the value.

#include <cstdint>
#include <string>
#include <vector>

#include "JsonNames.h"
#include "JsonReaders.h"
#include "data/ItemFile.h"
#include "model/Character.h"
#include "model/Item.h"

namespace korvo::json {

// An item:
//   {"name": "Short Sword", "category": 1, "subtype": 0, "dice": 1, "sides": 6, "plus": 0,
//    "value": 30, "statBonus": 0, "bonusPow": false, "bonusSpd": false, "bonusMag": false,
//    "elements": [], "enchantments": [], "ailments": ["Poison"]}
// The bit sets list the names of their bits in ascending order (a number is taken too). A bonus
// byte other than 0 or 1 is written as its number. A name that is not valid UTF-8 is written as
// {"hex": "..."}, its bytes in hex, which is taken too. Reading refuses dice or sides beyond the
// item bounds (itemBoundsProblem), as the game refuses such a file.
Json itemToJson(const Item& item);
Item itemFromJson(const Json& json, const std::string& path);

// Whether a character's enchantment and ailment words belong to its form, as lists of bit names
// ("ailments": ["Poison", "Sleep"]; a number is taken too). The data files store neither word; a
// battle scenario and its replay do.
enum class BitWords { Omitted, Included };

// Who a character is. An opponent's file holds one number for hp and maxHp (and for mp and
// maxMp): reading one takes the other's value when it is left out and refuses them when they
// differ.
enum class Role { Hero, Opponent };

// A character:
//   {"name", "hp", "mp", "maxHp", "maxMp", "pow", "spd", "mag", "points", "money",
//    "abilities": [16 numbers], "mimicSkills": [16 numbers], "spells": [4 lists of 8 numbers],
//    "equipment": [5 items], "inventory": [10 items]}
// Reading also takes abilities and mimic skills as lists of their names, spells as one list of
// spell names, shorter equipment and inventory lists (the rest empty items), and leaves missing
// keys at the values of a new hero. With BitWords::Included the form also holds "enchantments" and
// "ailments" after "money"; without, reading refuses them, as no file could keep them.
Json characterToJson(const Character& character, BitWords words = BitWords::Omitted);
Character characterFromJson(const Json& json, const std::string& path, Role role,
                            BitWords words = BitWords::Omitted);

// ITEM.DAT: {"version": 2, "layout": "current", "items": [...]}; a legacy file has
// "layout": "legacy" and no version. Reading takes either layout, as it is always written in the
// current one. `path` is where the document stands in a larger one.
Json itemFileToJson(const ItemFile& file);
std::vector<Item> itemFileFromJson(const Json& json, const std::string& path = "$");

// OPP.DAT: {"version": 2, "opponents": [characters]}.
Json opponentFileToJson(const std::vector<Character>& opponents);
std::vector<Character> opponentFileFromJson(const Json& json);

// A savegame: {"version": 2, "hero": character}. The hero must have a name that the game takes
// (heroNameProblem).
Json savegameToJson(const Character& hero);
Character savegameFromJson(const Json& json);

}  // namespace korvo::json
