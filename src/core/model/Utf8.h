#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvo {

// The length of the valid UTF-8 sequence at `at` in `text` (1 to 4), with its code point in
// `code`; 0 when the bytes there are not one (a stray or missing continuation byte, an overlong
// form, a surrogate or a code point past U+10FFFF).
std::size_t utf8SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code);

bool isUtf8(std::string_view text);

// Whether `code` is a control character: C0 (U+0000 to U+001F), DEL and C1 (U+0080 to U+009F,
// U+009B being a terminal's CSI).
bool isControlCharacter(std::uint32_t code);

// Whether `code` reorders or marks the direction of the text around it, unseen: the embeddings
// and overrides U+202A to U+202E, the isolates U+2066 to U+2069 and the marks LRM, RLM and ALM.
// A name holding one can show as another name ("Ann\u202Eexe.plr").
bool isBidiControl(std::uint32_t code);

}  // namespace korvo
