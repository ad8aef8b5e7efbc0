/*
 * Shared plumbing for the command-line tools: a size cap for each input form, reading and writing
 * files, and turning failures into one-line reports. readInput and whyUnreadable use the same cap
 * from limitOf, so an oversized file is reported with its limit instead of a bare failure.
 * runGuarded runs a command, maps UsageError to kBadUsage and every other caught error to
 * kBadInput, and passes each message through printable. The command may set `file` to name what it
 * is reading; a report whose error names no file then uses that name.
 */
#include "CommandLineTool.h"

#include <optional>
#include <utility>

#include "JsonNames.h"
#include "JsonReaders.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo::tool {

namespace {

struct FormLimit {
    std::uintmax_t bytes;
    std::string_view what;
};

// Json leaves the switch and takes the final return, as does any form not matched by a case.
FormLimit limitOf(InputForm form) {
    switch (form) {
        case InputForm::ItemFile:
            return {kMaxItemFileBytes, "of an ITEM.DAT"};
        case InputForm::OpponentFile:
            return {kMaxOpponentFileBytes, "of an OPP.DAT"};
        case InputForm::Savegame:
            return {kMaxSavegameBytes, "of a savegame"};
        case InputForm::Json:
            break;
    }
    return {kMaxJsonBytes, "the tools read of JSON"};
}

// "larger than 256 KiB (262144 bytes), the most the game and its tools read of an OPP.DAT"
std::string largerThan(InputForm form) {
    const FormLimit limit = limitOf(form);
    // Integer division drops any remainder: 262144 bytes is under 1048576, so 262144 / 1024 gives
    // "256 KiB"; a cap of 1.5 MiB would show as "1 MiB".
    const std::string size = limit.bytes >= 1024 * 1024
                                 ? std::to_string(limit.bytes / (1024 * 1024)) + " MiB"
                                 : std::to_string(limit.bytes / 1024) + " KiB";
    // JSON wording names only the tools, since the game reads none.
    const std::string who =
        form == InputForm::Json ? "the most " : "the most the game and its tools read ";
    return "larger than " + size + " (" + std::to_string(limit.bytes) + " bytes), " + who +
           std::string(limit.what);
}

}  // namespace

std::uintmax_t inputLimit(InputForm form) {
    return limitOf(form).bytes;
}

std::string whyUnreadable(const std::filesystem::path& file, InputForm form,
                          std::string_view otherwise) {
    // The size is checked only to explain a failure; otherwise the caller's own wording stands.
    if (isLargerThanFileLimit(file, limitOf(form).bytes)) {
        return largerThan(form);
    }
    return std::string(otherwise);
}

Bytes readInput(const std::string& file, InputForm form) {
    // Mended: a file of any size was read whole, and the JSON built from it, before any check.
    std::optional<Bytes> bytes = readWholeFile(file, limitOf(form).bytes);
    if (!bytes) {
        throw InputError{file, "", whyUnreadable(file, form, "cannot be read")};
    }
    return std::move(*bytes);
}

void checkOutput(const std::filesystem::path& file) {
    // Mended: "cannot be written" said not why.
    if (const WriteResult ready = checkWritable(file); !ready) {
        throw InputError{file.string(), "", "cannot be written: " + ready.failure};
    }
}

void writeOutput(const std::filesystem::path& file, ByteView bytes) {
    if (const WriteResult written = writeFileAtomically(file, bytes); !written) {
        throw InputError{file.string(), "", "cannot be written: " + written.failure};
    }
}

std::string_view textOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string tooFewOpponents(std::size_t count) {
    return std::to_string(count) + " opponents; the Korvo needs at least " +
           std::to_string(kOpponentsNeeded);
}

std::string printable(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        const std::size_t length = json::utf8SequenceAt(text, i, code);
        // Bytes that start no valid UTF-8 sequence, C0 controls and DEL are shown byte by byte, so
        // a tab becomes "\x09"; advancing one byte lets the next byte be tried as a fresh
        // sequence.
        if (length == 0 || code < 0x20 || code == 0x7F) {
            const auto byte = static_cast<unsigned char>(text[i]);
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0x0F];
            ++i;
            continue;
        }
        if ((code >= 0x80 && code <= 0x9F) || isBidiControl(code)) {
            shown += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                shown += kDigits[(code >> shift) & 0x0F];
            }
        } else {
            shown.append(text.substr(i, length));
        }
        i += length;
    }
    return shown;
}

namespace {

void report(std::ostream& err, const InputError& error, const std::string& file) {
    // An empty `where` adds no extra colon.
    const std::string where = error.where.empty() ? "" : error.where + ": ";
    err << printable((error.file.empty() ? file : error.file) + ": " + where + error.problem)
        << '\n';
}

}  // namespace

int runGuarded(std::string_view program, std::ostream& out, std::ostream& err,
               const std::function<int(std::string& file)>& command) {
    // Until the command sets it, failures are attributed to the program's name.
    std::string file(program);
    try {
        const int status = command(file);
        // Output buffered by the command is flushed here, so a failed write still yields kBadInput
        // rather than the command's status.
        if (!out.flush()) {
            throw InputError{"standard output", "", "cannot be written"};
        }
        return status;
    } catch (const UsageError& error) {
        err << program << ": " << printable(error.message) << " (see " << program << " --help)\n";
        return kBadUsage;
    } catch (const InputError& error) {
        report(err, error, file);
    } catch (const json::JsonError& error) {
        report(err, InputError{"", error.where(), error.problem()}, file);
    } catch (const std::exception& error) {
        report(err, InputError{"", "", error.what()}, file);
    }
    return kBadInput;
}

}  // namespace korvo::tool
