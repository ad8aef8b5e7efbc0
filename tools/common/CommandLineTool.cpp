#include "CommandLineTool.h"

#include <optional>
#include <utility>

#include "JsonNames.h"
#include "JsonReaders.h"
#include "data/Files.h"
#include "data/OpponentDatabase.h"

namespace korvo::tool {

namespace {

std::string largerThan(std::uintmax_t limit, std::string_view what) {
    return "larger than " + std::to_string(limit / (1024 * 1024)) + " MiB (" +
           std::to_string(limit) + " bytes), the most " + std::string(what);
}

}  // namespace

std::string whyUnreadable(const std::filesystem::path& file, std::string_view otherwise) {
    if (isLargerThanFileLimit(file)) {
        return largerThan(kMaxFileBytes, "the game and its tools read");
    }
    return std::string(otherwise);
}

Bytes readInput(const std::string& file, InputForm form) {
    // Mended: a file of any size was read whole, and the JSON built from it, before any check.
    std::error_code error;
    if (form == InputForm::Json && std::filesystem::is_regular_file(file, error) &&
        std::filesystem::file_size(file, error) > kMaxJsonBytes && !error) {
        throw InputError{file, "", largerThan(kMaxJsonBytes, "the tools read of JSON")};
    }
    std::optional<Bytes> bytes = readWholeFile(file);
    if (!bytes) {
        throw InputError{file, "", whyUnreadable(file, "cannot be read")};
    }
    return std::move(*bytes);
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
        if (length == 0 || code < 0x20 || code == 0x7F) {
            const auto byte = static_cast<unsigned char>(text[i]);
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0x0F];
            ++i;
            continue;
        }
        if (code >= 0x80 && code <= 0x9F) {
            shown += "\\u00";
            shown += kDigits[code >> 4];
            shown += kDigits[code & 0x0F];
        } else {
            shown.append(text.substr(i, length));
        }
        i += length;
    }
    return shown;
}

namespace {

void report(std::ostream& err, const InputError& error, const std::string& file) {
    const std::string where = error.where.empty() ? "" : error.where + ": ";
    err << printable((error.file.empty() ? file : error.file) + ": " + where + error.problem)
        << '\n';
}

}  // namespace

int runGuarded(std::string_view program, std::ostream& out, std::ostream& err,
               const std::function<int(std::string& file)>& command) {
    std::string file(program);
    try {
        const int status = command(file);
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
