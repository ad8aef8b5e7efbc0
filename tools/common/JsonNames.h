#pragma once

// Names and texts of the game in JSON. The game keeps strings as bytes and treats them as UTF-8;
// JSON holds only UTF-8, so a string that is not valid UTF-8 is written as {"hex": "..."}, its
// bytes in hex, and read back from that form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonReaders.h"

namespace korvo::json {

bool isUtf8(std::string_view text);

// The length of the valid UTF-8 sequence at `at` in `text` (1 to 4), with its code point in
// `code`; 0 when the bytes there are not one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code);

// The string itself when it is valid UTF-8, otherwise {"hex": "4df6726b"}.
Json nameToJson(const std::string& name);
// A string, or {"hex": "..."} with an even number of hex digits.
std::string nameFromJson(const Json& json, const std::string& path);

}  // namespace korvo::json
