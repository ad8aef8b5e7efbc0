#include "JsonNames.h"

#include <cstdint>

namespace korvo::json {

std::size_t utf8SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - at <= extra) {
        return 0;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return 0;
    }
    return extra + 1;
}

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        const std::size_t length = utf8SequenceAt(text, i, code);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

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
        name += static_cast<char>(high * 16 + low);
    }
    return name;
}

}  // namespace korvo::json
