#pragma once

// Names and texts of the game in JSON. The game keeps strings as bytes and treats them as UTF-8;
// JSON holds only UTF-8, so a string that is not valid UTF-8 is written as {"hex": "..."}, its
// bytes in hex, and read back from that form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonReaders.h"
#include "model/Utf8.h"

namespace korvo::json {

// The game's own reading of UTF-8, which its name rule uses too.
using korvo::isUtf8;
using korvo::utf8SequenceAt;

// The string itself when it is valid UTF-8, otherwise {"hex": "4df6726b"}.
Json nameToJson(const std::string& name);
// A string, or {"hex": "..."} with an even number of hex digits.
std::string nameFromJson(const Json& json, const std::string& path);

}  // namespace korvo::json
