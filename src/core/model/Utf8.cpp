#include "Utf8.h"

namespace korvo {

// Reads text[at], so `at` must be below text.size(). Lead bytes C0, C1 and F5 to FF are refused,
// since C0 and C1 could only start overlong two-byte forms.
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
    // The lead needs `extra` bytes after it: with size 3, at 1 and extra 2, only 2 bytes remain
    // and it fails.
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
    // E0 80 80 decodes to 0, under 0x800, so it is overlong; F4 90 80 80 decodes to 0x110000, past
    // U+10FFFF.
    const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return 0;
    }
    return extra + 1;
}

// An empty text is valid; scanning stops at the first bad sequence.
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

bool isControlCharacter(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool isBidiControl(std::uint32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200E || code == 0x200F || code == 0x061C;
}

}  // namespace korvo
