#pragma once

// What korvo-data and korvo-sim share: their exit statuses, the one error a command throws for a
// file it cannot use, reading an input file, and the guarded run that turns every error into one
// line on standard error and an exit status.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/Bytes.h"

namespace korvo::tool {

inline constexpr int kSuccess = 0;
inline constexpr int kBadInput = 1;  // a damaged or invalid file, a failed check, a refused step
inline constexpr int kBadUsage = 2;

// Wrong arguments.
struct UsageError {
    std::string message;
};

// A file that cannot be used or written. `file` is empty for the file the command works on;
// `where` names the byte offset or JSON path when there is one.
struct InputError {
    std::string file;
    std::string where;
    std::string problem;
};

// The largest JSON document the tools read: far above any real one (the game's content takes
// under 20 KB, the JSON form of the largest binary file a tool reads under 10 MB), and low
// enough that the document built from the worst text (a list of empty lists) stays within a
// few hundred MB.
inline constexpr std::uintmax_t kMaxJsonBytes = 16 * 1024 * 1024;

// What an input is, for its size limit: kMaxItemFileBytes, kMaxOpponentFileBytes,
// kMaxSavegameBytes or kMaxJsonBytes.
enum class InputForm { ItemFile, OpponentFile, Savegame, Json };

// The most bytes an input of `form` may take.
std::uintmax_t inputLimit(InputForm form);

// The bytes of `file`; an InputError, naming the limit, when it cannot be read or is larger than
// its form's limit.
Bytes readInput(const std::string& file, InputForm form);

// Why a file could not be read: that it is larger than its form's limit (naming the limit), or
// `otherwise` ("missing or unreadable").
std::string whyUnreadable(const std::filesystem::path& file, InputForm form,
                          std::string_view otherwise);
std::string_view textOf(const Bytes& bytes);

// Throws an InputError "FILE: cannot be written: why" when `file` cannot be written as
// writeFileAtomically writes (a folder, a device, a pipe, a link that leads nowhere, a missing
// folder), before anything is touched: a command checks its output before its work.
void checkOutput(const std::filesystem::path& file);
// Writes `bytes` to `file` with writeFileAtomically; an InputError saying why when it fails.
void writeOutput(const std::filesystem::path& file, ByteView bytes);

// "2 opponents; the Korvo needs at least 15": why an OPP.DAT cannot be played.
std::string tooFewOpponents(std::size_t count);

// `text` as a terminal may show it: control characters (tab and line feed among them, and C1
// controls such as U+009B), the unseen marks that turn text around (isBidiControl: "\u202e")
// and bytes that are not valid UTF-8 are written as escapes ("\x1b", "\u009b", "\xff"), so that
// no text from a file can move the cursor, retitle the window, reorder the line or leave the
// output invalid UTF-8. Every line the tools print that holds text from a file or the
// command line passes through it.
std::string printable(std::string_view text);

// Runs `command`, which names the file it works on in `file` as soon as it knows it, and returns
// its exit status. A UsageError is "PROGRAM: message (see PROGRAM --help)" and exit 2; an
// InputError, a json::JsonError or any other exception is "FILE: where: problem" and exit 1.
// Either line is printable().
// Output that cannot be written to `out` is an error too.
int runGuarded(std::string_view program, std::ostream& out, std::ostream& err,
               const std::function<int(std::string& file)>& command);

}  // namespace korvo::tool
