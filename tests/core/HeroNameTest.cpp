/*
 * Checks heroNameProblem, which returns an empty string for an accepted name and non-empty text
 * for a refused one. The tests cover lengths, path separators, control bytes, whitespace-only
 * names, and text that is not valid UTF-8 or hides invisible controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HeroName.h"

namespace korvo {
namespace {

TEST(HeroName, PlainNamesAreTaken) {
    // The accepted names include "..", exactly 200 characters, surrounding spaces, a dot followed
    // by a space, and right-to-left scripts.
    for (const std::string& name :
         {std::string("Ann"), std::string("Sir Ann the Bold"), std::string(".."),
          std::string("Åsa"), std::string(200, 'x'), std::string(" Ann "), std::string(". "),
          std::string("שרה"), std::string("ليلى"), std::string("Zo\xC3\xAB \xF0\x9F\x97\xA1")}) {
        EXPECT_EQ(heroNameProblem(name), "") << name;
    }
}

TEST(HeroName, NamesThatAreNoPlainFileNameAreRefused) {
    // Together with the 200-character name above, 201 marks the length limit. The length-4
    // constructor keeps the embedded zero byte that a plain literal would cut off.
    for (const std::string& name :
         {std::string(), std::string(201, 'x'), std::string("a/b"), std::string("..\\ann"),
          std::string("Ann\n"), std::string("A\0nn", 4), std::string("A\x7Fnn"), std::string(" "),
          std::string(3, ' ')}) {
        EXPECT_NE(heroNameProblem(name), "") << name;
    }
}

// Columns: what the name holds, the name. Each is refused, typed or stored.
struct UnseenCase {
    const char* what;
    std::string name;
};

// Adjacent literals are split after each hex escape so that the following letters, such as the 2
// in "2J", are not read as more hex digits.
TEST(HeroName, ControlsTheEyeCannotSeeAndBytesThatAreNoTextAreRefused) {
    // clang-format off
    const UnseenCase cases[] = {
        {"C1 CSI",                  "Ann\xC2\x9B" "2J"},
        {"C1 first",                "\xC2\x80" "Ann"},
        {"right-to-left override",  "Ann\xE2\x80\xAE" "exe"},
        {"left-to-right embedding", "\xE2\x80\xAA" "Ann"},
        {"first strong isolate",    "Ann\xE2\x81\xA8"},
        {"pop directional isolate", "Ann\xE2\x81\xA9"},
        {"right-to-left mark",      "Ann\xE2\x80\x8F"},
        {"Arabic letter mark",      "Ann\xD8\x9C"},
        {"byte that is no UTF-8",   "Ann\xFF"},
        {"sequence cut short",      "Ann\xC3"},
        {"overlong slash",          "a\xC0\xAF" "b"},
        {"surrogate",               "Ann\xED\xA0\x80"},
    };
    // clang-format on
    for (const UnseenCase& c : cases) {
        EXPECT_NE(heroNameProblem(c.name), "") << c.what;
    }
}

}  // namespace
}  // namespace korvo
