/*
 * Converts items and characters to and from JSON. The records' own field walks (visitItemFields,
 * visitCharacterFields) drive small visitor structs that collect the allowed keys, write each
 * field, or read each field. Because of this, the keys a reader accepts are exactly the keys a
 * writer emits. A reader starts from a default-constructed record and overwrites only the keys
 * that are given, after unknown keys have been refused. Afterwards an item must pass
 * itemBoundsProblem, and an opponent's hp and mp are tied to their maximums.
 */
#include "KorvoJson.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/CharacterRecord.h"
#include "data/ItemRecord.h"
#include "model/Abilities.h"
#include "model/Spells.h"

namespace korvo::json {

namespace {

// ---- Numbers ----

int int32(const Json& json, const std::string& path) {
    // wholeNumber refuses anything outside the int32 range, so the cast never changes the value.
    return static_cast<int>(wholeNumber(json, path, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
}

std::uint8_t byte(const Json& json, const std::string& path) {
    return static_cast<std::uint8_t>(wholeNumber(json, path, 0, 255));
}

// ---- Bit sets and bonus bytes ----

template <std::size_t N>
std::uint32_t bitsFromJson(const Json& json, const std::string& path,
                           const std::array<std::string_view, N>& names) {
    // A number is the raw word, bounded to N bits: with N = 8 it may be 0 to 255. A list sets the
    // bit of each name's index, a repeated name sets the same bit again, and an empty list gives
    // 0.
    if (json.is_number()) {
        return static_cast<std::uint32_t>(wholeNumber(json, path, 0, (std::int64_t{1} << N) - 1));
    }
    if (!json.is_array()) {
        throw JsonError(
            path, std::string("a list of names or a number expected, not ") + json.type_name());
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        bits |= 1u << indexOfName(json[i], elementPath(path, i), names, "no bit");
    }
    return bits;
}

// Lists the names of the set bits among the first N, in bit order, which is a list bitsFromJson
// reads back.
template <std::size_t N>
Json bitsToJson(std::uint32_t bits, const std::array<std::string_view, N>& names) {
    Json list = Json::array();
    for (std::size_t bit = 0; bit < N; ++bit) {
        if ((bits >> bit) & 1u) {
            list.push_back(names[bit]);
        }
    }
    return list;
}

// 0 and 1 are written as false and true, and larger bytes stay numbers: 3 stays 3.
Json bonusToJson(std::uint8_t bonus) {
    if (bonus <= 1) {
        return bonus == 1;
    }
    return bonus;
}

// Takes either form bonusToJson writes. A number must still fit in a byte.
std::uint8_t bonusFromJson(const Json& json, const std::string& path) {
    if (json.is_boolean()) {
        return json.get<bool>() ? 1 : 0;
    }
    if (!json.is_number()) {
        throw JsonError(path,
                        std::string("true, false or a number expected, not ") + json.type_name());
    }
    return byte(json, path);
}

// ---- Items ----

struct ItemKeys {
    // Holds "name" from the start, because itemToJson and itemFromJson handle the name themselves,
    // outside visitItemFields.
    std::vector<std::string_view> keys{"name"};

    void number(std::string_view name, int&) { keys.push_back(name); }
    void bonus(std::string_view name, std::uint8_t&) { keys.push_back(name); }
    template <typename Word, typename Names>
    void bits(std::string_view name, Word&, const Names&) {
        keys.push_back(name);
    }
};

// Built once, on the first call, by walking a default Item. The list refuseUnknownKeys checks
// against is therefore the same list ItemWriter writes.
const std::vector<std::string_view>& itemKeys() {
    static const std::vector<std::string_view> keys = [] {
        Item item;
        ItemKeys collector;
        visitItemFields(item, collector);
        return collector.keys;
    }();
    return keys;
}

struct ItemWriter {
    Json& out;

    void number(std::string_view name, int value) { out[std::string(name)] = value; }
    void bonus(std::string_view name, std::uint8_t value) {
        out[std::string(name)] = bonusToJson(value);
    }
    template <typename Word, std::size_t N>
    void bits(std::string_view name, Word value, const std::array<std::string_view, N>& names) {
        out[std::string(name)] = bitsToJson(value, names);
    }
};

// A missing key leaves its field as it is in the Item passed in, which itemFromJson
// default-constructs.
struct ItemReader {
    const Json& in;
    const std::string& path;

    void number(std::string_view name, int& field) {
        if (const Json* value = findKey(in, name)) {
            field = int32(*value, memberPath(path, name));
        }
    }
    void bonus(std::string_view name, std::uint8_t& field) {
        if (const Json* value = findKey(in, name)) {
            field = bonusFromJson(*value, memberPath(path, name));
        }
    }
    template <typename Word, std::size_t N>
    void bits(std::string_view name, Word& field, const std::array<std::string_view, N>& names) {
        if (const Json* value = findKey(in, name)) {
            field = static_cast<Word>(bitsFromJson(*value, memberPath(path, name), names));
        }
    }
};

// A list shorter than N fills the first slots and leaves the slots past its end as they were. A
// longer list is refused before any slot is written.
template <std::size_t N>
void itemsFromJson(const Json& json, const std::string& path, std::array<Item, N>& slots) {
    requireArray(json, path);
    if (json.size() > N) {
        throw JsonError(path, "at most " + std::to_string(N) + " items fit, not " +
                                  std::to_string(json.size()));
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        slots[i] = itemFromJson(json[i], elementPath(path, i));
    }
}

// Writes all N slots, empty ones included, so the list always has N entries.
template <std::size_t N>
Json itemsToJson(const std::array<Item, N>& slots) {
    Json list = Json::array();
    for (const Item& item : slots) {
        list.push_back(itemToJson(item));
    }
    return list;
}

// ---- Characters ----

constexpr std::string_view kEnchantmentsKey = "enchantments";
constexpr std::string_view kAilmentsKey = "ailments";

// In the data-file form these two keys are also missing from characterKeys. Checking them first
// gives a message saying why, rather than refuseUnknownKeys's "no such key here".
void refuseBitWords(const Json& json, const std::string& path) {
    for (std::string_view key : {kEnchantmentsKey, kAilmentsKey}) {
        if (findKey(json, key) != nullptr) {
            throw JsonError(memberPath(path, key),
                            "the data files keep no " + std::string(key) + " of a character");
        }
    }
}

// Abilities or mimic skills: 16 numbers, or the names of those learned.
void learnedFromJson(const Json& json, const std::string& path,
                     const std::array<std::string_view, 16>& names,
                     std::array<std::uint8_t, 16>& learned) {
    // The first element chooses the form. If it is not a string, the list must hold exactly 16
    // numbers of 0 to 255. Otherwise every element must be a name, and each name sets its entry to
    // 1. A number after a name fails in indexOfName. An empty list leaves everything unlearned.
    requireArray(json, path);
    // Clearing first means the names form sets to 0 every entry it does not name, whatever the
    // field held before.
    learned.fill(0);
    if (!json.empty() && !json.front().is_string()) {
        if (json.size() != learned.size()) {
            throw JsonError(path, "16 numbers or a list of names expected, not " +
                                      std::to_string(json.size()) + " entries");
        }
        for (std::size_t i = 0; i < learned.size(); ++i) {
            learned[i] = byte(json[i], elementPath(path, i));
        }
        return;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        learned[indexOfName(json[i], elementPath(path, i), names, "nothing to learn")] = 1;
    }
}

// Spells: 4 lists of 8 numbers, or one list of the names of the spells learned.
void spellsFromJson(const Json& json, const std::string& path, SpellTable<std::uint8_t>& spells) {
    requireArray(json, path);
    // Reset for the same reason as in learnedFromJson: a list of names leaves every unnamed spell
    // at 0.
    spells = {};
    if (!json.empty() && !json.front().is_string()) {
        if (json.size() != kSpellLevels) {
            throw JsonError(path, "4 lists of 8 numbers or a list of spell names expected");
        }
        for (std::size_t level = 0; level < spells.size(); ++level) {
            const Json& row = json[level];
            const std::string rowPath = elementPath(path, level);
            requireArray(row, rowPath);
            if (row.size() != kSpellColumns) {
                throw JsonError(rowPath, "8 numbers expected, not " + std::to_string(row.size()));
            }
            for (std::size_t column = 0; column < spells[level].size(); ++column) {
                spells[level][column] = byte(row[column], elementPath(rowPath, column));
            }
        }
        return;
    }
    // The names are searched as one flattened row-major list. index / kColumns gives the level and
    // index % kColumns the column: with 8 columns, index 11 is level 1, column 3.
    constexpr auto kColumns = static_cast<std::size_t>(kSpellColumns);
    const auto spellAt = [](std::size_t index) {
        return SPELL_NAMES[index / kColumns][index % kColumns];
    };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::size_t index = indexOfName(json[i], elementPath(path, i),
                                              kColumns * kSpellLevels, spellAt, "no spell");
        spells[index / kColumns][index % kColumns] = 1;
    }
}

// An opponent's file holds one number for a value and its maximum.
void linkToMaximum(const Json& json, const std::string& path, std::string_view key,
                   std::string_view maxKey, int& value, int& maximum) {
    // Runs after CharacterReader, so `value` and `maximum` already hold whatever was given. If
    // both are given they must be equal. If only one is given, it is copied to the other: "hp": 30
    // alone gives maxHp 30. If neither is given, both keep their defaults.
    const bool hasValue = findKey(json, key) != nullptr;
    const bool hasMaximum = findKey(json, maxKey) != nullptr;
    if (hasValue && hasMaximum && value != maximum) {
        throw JsonError(memberPath(path, maxKey),
                        std::to_string(maximum) + " differs from " + std::string(key) + " " +
                            std::to_string(value) + "; an opponent has one number for both");
    }
    if (hasValue) {
        maximum = value;
    } else if (hasMaximum) {
        value = maximum;
    }
}

// A character's JSON form walks the savegame's fields, with the bit words when they are included.
template <typename CharacterType, typename Visitor>
void visitCharacterJson(CharacterType& character, BitWords words, Visitor&& visitor) {
    // The Scenario form includes the enchantments and ailments words, and the Savegame form leaves
    // them out.
    if (words == BitWords::Included) {
        visitCharacterFields<CharacterForm::Scenario>(character, visitor);
    } else {
        visitCharacterFields<CharacterForm::Savegame>(character, visitor);
    }
}

// Accepts any arguments after the key and keeps only the key, so it works with every field kind
// the walk visits.
struct CharacterKeys {
    std::vector<std::string_view> keys;

    void name(std::string_view key, const auto&...) { keys.push_back(key); }
    void number(std::string_view key, const auto&...) { keys.push_back(key); }
    void bits(std::string_view key, const auto&...) { keys.push_back(key); }
    void learned(std::string_view key, const auto&...) { keys.push_back(key); }
    void spells(std::string_view key, const auto&...) { keys.push_back(key); }
    void items(std::string_view key, const auto&...) { keys.push_back(key); }
};

// Each list is built once, from a default Character, for its form. The two forms differ only in
// whether the bit words are included.
const std::vector<std::string_view>& characterKeys(BitWords words) {
    static const auto keysOf = [](BitWords form) {
        CharacterKeys collector;
        const Character character;
        visitCharacterJson(character, form, collector);
        return collector.keys;
    };
    static const std::vector<std::string_view> omitted = keysOf(BitWords::Omitted);
    static const std::vector<std::string_view> included = keysOf(BitWords::Included);
    return words == BitWords::Included ? included : omitted;
}

// Always writes learned and spells as their numbers. A written list never begins with a string, so
// the readers take it back in the numbers form.
struct CharacterWriter {
    Json& out;

    void name(std::string_view key, const std::string& value) {
        out[std::string(key)] = nameToJson(value);
    }
    void number(std::string_view key, int value) { out[std::string(key)] = value; }
    template <typename Word, std::size_t N>
    void bits(std::string_view key, Word value, const std::array<std::string_view, N>& names) {
        out[std::string(key)] = bitsToJson(value, names);
    }
    void learned(std::string_view key, const std::array<std::uint8_t, 16>& value, const auto&) {
        out[std::string(key)] = value;
    }
    void spells(std::string_view key, const SpellTable<std::uint8_t>& value) {
        out[std::string(key)] = value;
    }
    template <std::size_t N>
    void items(std::string_view key, const std::array<Item, N>& value) {
        out[std::string(key)] = itemsToJson(value);
    }
};

// Reads what is given and leaves the rest as it is.
struct CharacterReader {
    const Json& in;
    const std::string& path;

    // Calls `read` only when the key is present, and passes the member path so that any refusal
    // names where it happened.
    template <typename Read>
    void ifGiven(std::string_view key, Read&& read) {
        if (const Json* value = findKey(in, key)) {
            read(*value, memberPath(path, key));
        }
    }
    void name(std::string_view key, std::string& field) {
        ifGiven(key,
                [&](const Json& value, const std::string& at) { field = nameFromJson(value, at); });
    }
    void number(std::string_view key, int& field) {
        ifGiven(key, [&](const Json& value, const std::string& at) { field = int32(value, at); });
    }
    template <typename Word, std::size_t N>
    void bits(std::string_view key, Word& field, const std::array<std::string_view, N>& names) {
        ifGiven(key, [&](const Json& value, const std::string& at) {
            field = static_cast<Word>(bitsFromJson(value, at, names));
        });
    }
    void learned(std::string_view key, std::array<std::uint8_t, 16>& field,
                 const std::array<std::string_view, 16>& names) {
        ifGiven(key, [&](const Json& value, const std::string& at) {
            learnedFromJson(value, at, names, field);
        });
    }
    void spells(std::string_view key, SpellTable<std::uint8_t>& field) {
        ifGiven(key, [&](const Json& value, const std::string& at) {
            spellsFromJson(value, at, field);
        });
    }
    template <std::size_t N>
    void items(std::string_view key, std::array<Item, N>& field) {
        ifGiven(key,
                [&](const Json& value, const std::string& at) { itemsFromJson(value, at, field); });
    }
};

}  // namespace

// The name goes first and then the fields in visit order. The ordered Json keeps that insertion
// order in the output.
Json itemToJson(const Item& item) {
    Json out = Json::object();
    out["name"] = nameToJson(item.name);
    visitItemFields(item, ItemWriter{out});
    return out;
}

// Each field is range-checked as it is read. itemBoundsProblem then checks the whole item, and its
// error is placed at the field it names.
Item itemFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    refuseUnknownKeys(json, path, itemKeys());
    Item item;
    if (const Json* name = findKey(json, "name")) {
        item.name = nameFromJson(*name, memberPath(path, "name"));
    }
    visitItemFields(item, ItemReader{json, path});
    if (const std::optional<ItemBoundsProblem> problem = itemBoundsProblem(item)) {
        throw JsonError(memberPath(path, problem->field), problem->what);
    }
    return item;
}

Json characterToJson(const Character& character, BitWords words) {
    Json out = Json::object();
    visitCharacterJson(character, words, CharacterWriter{out});
    return out;
}

// refuseBitWords runs before refuseUnknownKeys so its clearer message wins. linkToMaximum runs
// after reading because it compares the values just read. Only opponents are linked, so a hero
// keeps separate hp and maxHp.
Character characterFromJson(const Json& json, const std::string& path, Role role, BitWords words) {
    requireObject(json, path);
    if (words == BitWords::Omitted) {
        refuseBitWords(json, path);
    }
    refuseUnknownKeys(json, path, characterKeys(words));
    Character character;
    visitCharacterJson(character, words, CharacterReader{json, path});
    if (role == Role::Opponent) {
        linkToMaximum(json, path, "hp", "maxHp", character.hp, character.maxHp);
        linkToMaximum(json, path, "mp", "maxMp", character.mp, character.maxMp);
    }
    return character;
}

}  // namespace korvo::json
