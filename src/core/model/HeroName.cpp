#include "HeroName.h"

#include "Utf8.h"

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
    // Mended: C1 controls (U+009B is a terminal's CSI), the marks and overrides that turn the
    // text around them ("Ann\u202Eexe") and bytes that are no UTF-8 (listed as U+FFFD, so the
    // name chosen was not the file's) got through.
    std::size_t at = 0;
    while (at < name.size()) {
        std::uint32_t code = 0;
        const std::size_t length = utf8SequenceAt(name, at, code);
        if (length == 0) {
            return "The name is not valid UTF-8 text.";
        }
        if (code == '/' || code == '\\') {
            return "The name may not contain / or \\.";
        }
        if (isControlCharacter(code) || isBidiControl(code)) {
            return "The name may not contain control characters.";
        }
        at += length;
    }
    return {};
}

}  // namespace korvo
