/*
 * Converts the game's names between their bytes and JSON. Valid UTF-8 stays a JSON string. Any
 * other byte string becomes {"hex": ...}, two lowercase hex digits per byte: byte 0xF6 gives 0xF6
 * >> 4 = 15 for "f" and 0xF6 & 0x0F = 6 for "6". nameFromJson takes a plain string as it is, or
 * decodes the hex form.
 */
#include "JsonNames.h"

#include <cstdint>

namespace korvo::json {

Json nameToJson(const std::string& name) {
    if (isUtf8(name)) {
        return name;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return Json{{"hex", hex}};
}

// Takes upper-case digits as well as the lower-case ones nameToJson writes; -1 marks any other
// character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string nameFromJson(const Json& json, const std::string& path) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (!json.is_object()) {
        throw JsonError(
            path, std::string("a string or {\"hex\": ...} expected, not ") + json.type_name());
    }
    refuseUnknownKeys(json, path, {"hex"});
    const std::string hexPath = memberPath(path, "hex");
    const Json& hex = requiredKey(json, path, "hex");
    if (!hex.is_string()) {
        throw JsonError(hexPath, "a string of hex digits expected");
    }
    const std::string digits = hex.get<std::string>();
    // Checking the length first keeps digits[i + 1] within the string for every pair the loop
    // reads.
    if (digits.size() % 2 != 0) {
        throw JsonError(hexPath, "an even number of hex digits expected");
    }
    std::string name;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            throw JsonError(hexPath, describe(digits.substr(i, 2)) + " is not a hex byte");
        }
        // "f6" gives high 15 and low 6, so 15 * 16 + 6 = 246, the byte 0xF6; the hex form may hold
        // any bytes, valid UTF-8 included.
        name += static_cast<char>(high * 16 + low);
    }
    return name;
}

}  // namespace korvo::json
