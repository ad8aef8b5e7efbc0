#include "DataTool.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "KorvoJson.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo::data {

namespace {

constexpr std::string_view kUsage = R"(Usage: korvo-data COMMAND ...

Makes, shows and checks the game's data files.

  korvo-data dump [--kind KIND] FILE
      Prints FILE as JSON. KIND is items, opponents or savegame; without it, ITEM.DAT and
      OPP.DAT (in any letter case) and *.plr files are recognised by their names.
  korvo-data build [--kind KIND] SOURCE.json -o OUT
      Writes the binary file that SOURCE.json describes, in the form dump prints. Without
      --kind, the document's "items", "opponents" or "hero" key tells what it is.
  korvo-data check DIR
      Checks the ITEM.DAT and OPP.DAT in the game folder DIR; prints one line per problem.
  korvo-data --help
      Prints this text.

Exit status: 0 on success, 1 for a damaged or invalid file or a failed check, 2 for wrong usage.
)";

enum class Kind { Items, Opponents, Savegame };

struct UsageError {
    std::string message;
};

// A file that cannot be used; `where` names the byte offset or JSON path when there is one.
struct InputError {
    std::string where;
    std::string problem;
    std::string file;  // when it is not the file the command was given
};

struct Arguments {
    std::optional<Kind> kind;
    std::vector<std::string> files;
    std::optional<std::string> output;
};

Kind kindNamed(const std::string& name) {
    if (name == "items") {
        return Kind::Items;
    }
    if (name == "opponents") {
        return Kind::Opponents;
    }
    if (name == "savegame") {
        return Kind::Savegame;
    }
    throw UsageError{"unknown kind \"" + name + "\"; items, opponents or savegame"};
}

Arguments parseArguments(const std::vector<std::string>& args, bool takesOutput) {
    Arguments parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--kind") {
            if (!hasValue) {
                throw UsageError{"--kind needs items, opponents or savegame"};
            }
            if (!parsed.files.empty()) {
                throw UsageError{"--kind goes before the file"};
            }
            parsed.kind = kindNamed(args[++i]);
        } else if (arg == "-o" && takesOutput) {
            if (!hasValue) {
                throw UsageError{"-o needs a file"};
            }
            parsed.output = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            parsed.files.push_back(arg);
        }
    }
    if (parsed.files.size() != 1) {
        throw UsageError{args[0] + " takes one file"};
    }
    if (takesOutput && !parsed.output) {
        throw UsageError{"build needs -o OUT"};
    }
    return parsed;
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Kind kindOfFile(const std::filesystem::path& file) {
    const std::string name = lowercase(file.filename().string());
    if (name == lowercase(std::string(kItemFileName))) {
        return Kind::Items;
    }
    if (name == lowercase(std::string(kOpponentFileName))) {
        return Kind::Opponents;
    }
    if (lowercase(file.extension().string()) == kSavegameExtension) {
        return Kind::Savegame;
    }
    throw UsageError{"cannot tell what " + file.string() + " holds; give --kind"};
}

Kind kindOfDocument(const json::Json& document) {
    if (document.is_object()) {
        if (document.contains("items")) {
            return Kind::Items;
        }
        if (document.contains("opponents")) {
            return Kind::Opponents;
        }
        if (document.contains("hero")) {
            return Kind::Savegame;
        }
    }
    throw InputError{"$", "no \"items\", \"opponents\" or \"hero\" tells what to build"};
}

Bytes readInput(const std::string& file) {
    std::optional<Bytes> bytes = readWholeFile(file);
    if (!bytes) {
        throw InputError{"", "cannot be read"};
    }
    return std::move(*bytes);
}

InputError damaged(const FormatError& error) {
    return InputError{"byte " + std::to_string(error.offset), error.what};
}

// Every file is shown whole or not at all: anything the game would read past is refused.
json::Json dumpFile(Kind kind, const Bytes& bytes) {
    switch (kind) {
        case Kind::Items: {
            const ItemFile file = readItemFile(bytes);
            if (file.damage) {
                throw damaged(*file.damage);
            }
            return json::itemFileToJson(file);
        }
        case Kind::Opponents: {
            const Parsed<std::vector<Character>> opponents = readOpponentFile(bytes);
            if (!opponents.ok()) {
                throw damaged(opponents.error());
            }
            return json::opponentFileToJson(opponents.value());
        }
        case Kind::Savegame: {
            const Parsed<Character> hero = readSavegame(bytes, AfterLastRecord::Refused);
            if (!hero.ok()) {
                throw damaged(hero.error());
            }
            return json::savegameToJson(hero.value());
        }
    }
    return {};
}

Bytes buildFile(Kind kind, const json::Json& document) {
    switch (kind) {
        case Kind::Items:
            return writeItemFile(json::itemFileFromJson(document));
        case Kind::Opponents:
            return writeOpponentFile(json::opponentFileFromJson(document));
        case Kind::Savegame:
            return writeSavegame(json::savegameFromJson(document));
    }
    return {};
}

int dump(const Arguments& arguments, std::ostream& out) {
    const std::string& file = arguments.files[0];
    const Kind kind = arguments.kind ? *arguments.kind : kindOfFile(file);
    out << dumpFile(kind, readInput(file)).dump(2) << '\n';
    return kSuccess;
}

int build(const Arguments& arguments) {
    const Bytes text = readInput(arguments.files[0]);
    json::Json document;
    try {
        document =
            json::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        const Kind kind = arguments.kind ? *arguments.kind : kindOfDocument(document);
        const Bytes bytes = buildFile(kind, document);
        if (!writeFileAtomically(*arguments.output, bytes)) {
            throw InputError{"", "cannot be written", *arguments.output};
        }
    } catch (const json::JsonError& error) {
        throw InputError{error.where(), error.problem()};
    }
    return kSuccess;
}

int check(const Arguments& arguments, std::ostream& err) {
    return checkGameFolder(arguments.files[0], err) ? kSuccess : kBadInput;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    try {
        if (args.empty()) {
            throw UsageError{"no command given"};
        }
        const std::string& command = args[0];
        if (command == "--help" || command == "-h" ||
            std::find(args.begin(), args.end(), "--help") != args.end()) {
            out << kUsage;
            return kSuccess;
        }
        if (command != "dump" && command != "build" && command != "check") {
            throw UsageError{"unknown command \"" + command + "\""};
        }
        const Arguments arguments = parseArguments(args, command == "build");
        file = arguments.files[0];
        if (command == "dump") {
            return dump(arguments, out);
        }
        if (command == "build") {
            return build(arguments);
        }
        return check(arguments, err);
    } catch (const UsageError& error) {
        err << "korvo-data: " << error.message << " (see korvo-data --help)\n";
        return kBadUsage;
    } catch (const InputError& error) {
        err << (error.file.empty() ? file : error.file) << ": "
            << (error.where.empty() ? "" : error.where + ": ") << error.problem << '\n';
        return kBadInput;
    } catch (const std::exception& error) {
        err << file << ": " << error.what() << '\n';
        return kBadInput;
    }
}

}  // namespace korvo::data
