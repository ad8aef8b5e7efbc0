#pragma once

#include <string_view>

namespace korvo {

// The longest name a hero may have, in bytes: the name becomes the savegame's file name.
inline constexpr std::size_t kMaxHeroNameBytes = 200;

// Why `name` cannot be a hero's name, or an empty text when it can. The name becomes a file name
// in the game folder, so it may not reach into another folder or hold control characters; and
// a name of spaces only names nobody. It must be UTF-8 text without control characters (C0, DEL,
// C1) or the unseen marks that turn text around (isBidiControl). A name read from a savegame is
// held to the same rule.
// Mended: any name used to be taken, so a name like "../x" wrote its savegame elsewhere.
std::string_view heroNameProblem(std::string_view name);

}  // namespace korvo
