#include "HeroName.h"

namespace korvo {

std::string_view heroNameProblem(std::string_view name) {
    if (name.empty()) {
        return "Type a name for your hero.";
    }
    // Mended: a name of spaces only made a hero nobody could read and a file "   .plr".
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return "A name needs a letter or sign, not only spaces.";
    }
    if (name.size() > kMaxHeroNameBytes) {
        return "The name is too long.";
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') {
            return "The name may not contain / or \\.";
        }
        if (byte < 0x20 || byte == 0x7F) {
            return "The name may not contain control characters.";
        }
    }
    return {};
}

}  // namespace korvo
