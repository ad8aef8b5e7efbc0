#include "CommandLineTool.h"

#include <optional>
#include <utility>

#include "JsonReaders.h"
#include "data/Files.h"
#include "data/OpponentDatabase.h"

namespace korvo::tool {

Bytes readInput(const std::string& file) {
    std::optional<Bytes> bytes = readWholeFile(file);
    if (!bytes) {
        throw InputError{file, "", "cannot be read"};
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

namespace {

void report(std::ostream& err, const InputError& error, const std::string& file) {
    err << (error.file.empty() ? file : error.file) << ": "
        << (error.where.empty() ? "" : error.where + ": ") << error.problem << '\n';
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
        err << program << ": " << error.message << " (see " << program << " --help)\n";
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
