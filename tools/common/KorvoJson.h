#pragma once

// The JSON forms of the game's records and data files, shared by the tools: korvo-data turns
// them into the binary files and back, and the battle simulator reads characters and item
// databases in the very same form.
//
// Writing gives every field. Reading takes what is given and leaves the rest at the record's
// defaults; it refuses only what does not fit a field, with the JSON path of the value.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemFile.h"
#include "model/Character.h"
#include "model/Item.h"

namespace korvo::json {

using Json = nlohmann::ordered_json;

// A document that does not describe what it should. `where` is the JSON path of the value
// ("$.items[3].dice"), or the byte offset of text that is not JSON at all ("byte 17").
class JsonError : public std::runtime_error {
public:
    JsonError(std::string where, const std::string& problem);
    const std::string& where() const { return where_; }
    const std::string& problem() const { return problem_; }

private:
    std::string where_;
    std::string problem_;
};

// Parses JSON text; a syntax error is a JsonError at its byte offset.
Json parse(std::string_view text);

// An item:
//   {"name": "Short Sword", "category": 1, "subtype": 0, "dice": 1, "sides": 6, "plus": 0,
//    "value": 30, "statBonus": 0, "bonusPow": false, "bonusSpd": false, "bonusMag": false,
//    "elements": [], "enchantments": [], "ailments": ["Poison"]}
// The bit sets list the names of their bits in ascending order (a number is taken too). A bonus
// byte other than 0 or 1 is written as its number. A name that is not valid UTF-8 is written as
// {"hex": "..."}, its bytes in hex, which is taken too.
Json itemToJson(const Item& item);
Item itemFromJson(const Json& json, const std::string& path);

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
// keys at the values of a new hero. Enchantments and ailments are not part of the form.
Json characterToJson(const Character& character);
Character characterFromJson(const Json& json, const std::string& path, Role role);

// ITEM.DAT: {"version": 2, "layout": "current", "items": [...]}; a legacy file has
// "layout": "legacy" and no version. Reading takes either layout, as it is always written in the
// current one.
Json itemFileToJson(const ItemFile& file);
std::vector<Item> itemFileFromJson(const Json& json);

// OPP.DAT: {"version": 2, "opponents": [characters]}.
Json opponentFileToJson(const std::vector<Character>& opponents);
std::vector<Character> opponentFileFromJson(const Json& json);

// A savegame: {"version": 2, "hero": character}. The hero must have a name.
Json savegameToJson(const Character& hero);
Character savegameFromJson(const Json& json);

}  // namespace korvo::json
