#pragma once

// What every fuzz target checks of one input. The libFuzzer targets and the corpus replay of the
// test suite call the same functions, so an input that once failed keeps failing the same way.
// A check that fails prints what went wrong and aborts.

#include <array>
#include <string_view>

#include "data/Bytes.h"

namespace korvo::fuzz {

void checkItemFile(ByteView input);
void checkOpponentFile(ByteView input);
void checkSavegame(ByteView input);
void checkDataBuild(ByteView input);
void checkSimReplay(ByteView input);
// The input is an ITEM.DAT and an OPP.DAT (the first two bytes, low first, give the length of
// ITEM.DAT): when korvo-data check passes them, a short career of every policy must end.
void checkSimCareer(ByteView input);
// The input is a name: the name rule, the savegame's stored name, printable() and the shop's
// questions.
void checkNames(ByteView input);

// Prints what went wrong and aborts; require() does so when `holds` is false.
[[noreturn]] void fail(std::string_view what);
void require(bool holds, std::string_view what);

struct FuzzTarget {
    std::string_view name;  // also the name of its corpus folder
    void (*check)(ByteView input);
};

inline constexpr std::array<FuzzTarget, 7> kFuzzTargets = {{
    {"item_file", checkItemFile},
    {"opponent_file", checkOpponentFile},
    {"savegame", checkSavegame},
    {"data_build", checkDataBuild},
    {"sim_replay", checkSimReplay},
    {"sim_career", checkSimCareer},
    {"names", checkNames},
}};

}  // namespace korvo::fuzz
