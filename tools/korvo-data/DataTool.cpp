/*
 * Runs the korvo-data commands inside tool::runGuarded: run answers --help and --version itself,
 * parses the other arguments with parseArguments and hands dump, build or check to their
 * functions. dump reads a binary file up to its form's limit, takes its kind from --kind or the
 * file name, and prints it through printDump and printWithList one record at a time. build reads
 * JSON text, takes its kind from --kind or the document's keys, and turns it into bytes with
 * buildFromJsonText and buildFile before it writes OUT. Faults leave as thrown UsageError,
 * InputError or json::JsonError; the returned statuses are success or, for check, kBadInput.
 */
#include "DataTool.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "CommandLineTool.h"
#include "KorvoJson.h"
#include "Version.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo::data {

namespace {

constexpr std::string_view kUsage = R"(Usage: korvo-data COMMAND ...

Makes, shows and checks the game's data files.

  korvo-data dump [--kind KIND] FILE
      Prints FILE as JSON, record by record. KIND is items, opponents or savegame; without
      it, ITEM.DAT and OPP.DAT (in any letter case) and *.plr files are recognised by their
      names. A name that is not valid UTF-8 is printed as {"hex": "..."}, its bytes in hex.
      An OPP.DAT of fewer than 15 opponents is printed, then refused (exit status 1), as the
      game refuses it.
  korvo-data build [--kind KIND] SOURCE.json -o OUT
      Writes the binary file that SOURCE.json describes, in the form dump prints. Without
      --kind, the document's "items", "opponents" or "hero" key tells what it is. A key given
      twice in one object, or one the form does not have, is refused. OUT must name a file
      (not "", "." or ".."); only a regular file is replaced there, and a symbolic link to
      one stays a link (the file it leads to is replaced); anything else at OUT is refused.
  korvo-data check DIR
      Checks the ITEM.DAT and OPP.DAT in the game folder DIR; prints one line per problem.
  korvo-data --help
      Prints this text.
  korvo-data --version
      Prints the game's version.

An ITEM.DAT or OPP.DAT may be at most 256 KiB (262144 bytes), a savegame 64 KiB (65536
bytes), a JSON document 16 MiB (16777216 bytes); a larger one is refused at once. build refuses
a document of more items or opponents than such a file can hold before it builds any, and a
file it would make larger than the limit. -o and --kind may be given once. -o replaces only a
regular file or the one a link leads to; anything else is refused, saying why. An item may have
at most 1000 dice and 100000 sides (ammunition counts its pieces in sides): the game refuses a
file with an item beyond them, and so do dump, build and check. Text from files in messages is
printed with control characters, direction marks and bytes that are not UTF-8 escaped ("\x1b",
"\u202e", "\xff").

Exit status: 0 on success, 1 for a damaged or invalid file or a failed check, 2 for wrong usage.
)";

using tool::InputError;
using tool::UsageError;

// What parseArguments gathers: kind and output stay empty when not given; files holds every
// argument that is not an option, and must end with exactly one.
struct Arguments {
    std::optional<Kind> kind;
    std::vector<std::string> files;
    std::optional<std::string> output;
};

// Names match exactly, so "Items" is refused as an unknown kind.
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
    // Starts at 1, as args[0] is the command; it is also named in the message for a wrong number
    // of files.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--kind") {
            if (parsed.kind) {
                throw UsageError{"--kind is given twice"};
            }
            if (!hasValue) {
                throw UsageError{"--kind needs items, opponents or savegame"};
            }
            // --kind must come before the file: "dump FILE --kind items" is refused.
            if (!parsed.files.empty()) {
                throw UsageError{"--kind goes before the file"};
            }
            parsed.kind = kindNamed(args[++i]);
        } else if (arg == "-o" && takesOutput) {
            if (parsed.output) {
                throw UsageError{"-o is given twice"};
            }
            if (!hasValue) {
                throw UsageError{"-o needs a file"};
            }
            parsed.output = args[++i];
            // Only the last part of OUT is checked: "a/b.dat" passes with "b.dat", while "",
            // "out/", "." and "a/.." have an empty, "." or ".." file name and are refused.
            const std::filesystem::path name = std::filesystem::path(*parsed.output).filename();
            if (name.empty() || name == "." || name == "..") {
                throw UsageError{"-o needs the name of a file, not \"" + *parsed.output + "\""};
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option " + arg};
        } else {
            parsed.files.push_back(arg);
        }
    }
    // Zero files and two files are both refused, after every option has been read.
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

// Letter case is ignored: the lowercased name is compared with the lowercased file names, so
// "Item.Dat" is an item file, and the lowercased extension is compared with kSavegameExtension.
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

// The keys are tried in this order, so a document holding both "items" and "hero" is built as
// items; anything that is not an object, or holds none of the keys, is refused at "$".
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
    throw json::JsonError("$", "no \"items\", \"opponents\" or \"hero\" tells what to build");
}

// Wraps a format error in an InputError that names its byte offset, as "byte 12", with the error's
// own text.
InputError damaged(const FormatError& error) {
    return InputError{"", "byte " + std::to_string(error.offset), error.what};
}

// Prints `head`, an object whose last member is an empty list, as head.dump(2) would print it
// with the `count` elements that `elementAt` makes in that list: one element at a time, so that
// a dump never holds more than one record's JSON.
template <typename ElementAt>
void printWithList(std::ostream& out, const json::Json& head, std::size_t count,
                   ElementAt&& elementAt) {
    const std::string text = head.dump(2);
    // The head's list is its last member, so the last "[]" in its text is that list; with no
    // elements, or no such list, the text is printed as it stands.
    const std::size_t list = text.rfind("[]");
    if (count == 0 || list == std::string::npos) {
        out << text << '\n';
        return;
    }
    // Example: an item file's head prints as {"version": 2, "layout": "current", "items": []} over
    // several lines; all before "[]" goes out, then "[" and a line feed, each element, then "  ]"
    // and the rest of the text, the closing "}".
    out << text.substr(0, list) << "[\n";
    for (std::size_t i = 0; i < count; ++i) {
        // JSON strings hold no raw line feed, so every line feed starts a line of the element.
        std::string element = "    " + json::Json(elementAt(i)).dump(2);
        for (std::size_t at = element.find('\n'); at != std::string::npos;
             at = element.find('\n', at + 1)) {
            element.insert(at + 1, "    ");
        }
        // A comma follows every element but the last, as in dump's own output.
        out << element << (i + 1 < count ? ",\n" : "\n");
    }
    out << "  ]" << text.substr(list + 2) << '\n';
}

// Every file is shown whole or not at all: anything the game would read past is refused before
// anything is printed.
void printDump(Kind kind, const Bytes& bytes, std::ostream& out,
               std::optional<InputError>& refusal) {
    switch (kind) {
        case Kind::Items: {
            const ItemFile file = readItemFile(bytes);
            if (file.damage) {
                throw damaged(*file.damage);
            }
            // The head is the file with no items, so only its layout fields print before the list.
            printWithList(out, json::itemFileToJson(ItemFile{.layout = file.layout}),
                          file.items.size(),
                          [&](std::size_t i) { return json::itemToJson(file.items[i]); });
            return;
        }
        case Kind::Opponents: {
            const Parsed<std::vector<Character>> opponents = readOpponentFile(bytes);
            if (!opponents.ok()) {
                throw damaged(opponents.error());
            }
            const std::vector<Character>& list = opponents.value();
            // The game refuses such a file; its opponents are still shown.
            if (list.size() < static_cast<std::size_t>(kOpponentsNeeded)) {
                // The refusal is only recorded here; dump throws it once the whole file has been
                // printed.
                refusal = InputError{"", "", tool::tooFewOpponents(list.size())};
            }
            printWithList(out, json::opponentFileToJson({}), list.size(),
                          [&](std::size_t i) { return json::characterToJson(list[i]); });
            return;
        }
        case Kind::Savegame: {
            const Parsed<Character> hero = readSavegame(bytes, AfterLastRecord::Refused);
            if (!hero.ok()) {
                throw damaged(hero.error());
            }
            out << json::savegameToJson(hero.value()).dump(2) << '\n';
            return;
        }
    }
}

// The form that sets the read limit and the wording of messages for a kind. The return after the
// switch answers any value not listed, and so also serves Savegame.
tool::InputForm formOf(Kind kind) {
    switch (kind) {
        case Kind::Items:
            return tool::InputForm::ItemFile;
        case Kind::Opponents:
            return tool::InputForm::OpponentFile;
        case Kind::Savegame:
            break;
    }
    return tool::InputForm::Savegame;
}

// Each from-JSON reader throws json::JsonError at the path of what does not fit, so no bytes are
// made from a faulty document.
Bytes buildFile(Kind kind, const json::Json& document) {
    Bytes bytes;
    switch (kind) {
        case Kind::Items:
            bytes = writeItemFile(json::itemFileFromJson(document));
            break;
        case Kind::Opponents:
            bytes = writeOpponentFile(json::opponentFileFromJson(document));
            break;
        case Kind::Savegame:
            bytes = writeSavegame(json::savegameFromJson(document));
            break;
    }
    // Mended: a file larger than the game and the tools read was written all the same.
    if (const std::uintmax_t most = tool::inputLimit(formOf(kind)); bytes.size() > most) {
        throw json::JsonError("$", "the file would take " + std::to_string(bytes.size()) +
                                       " bytes, more than the " + std::to_string(most) +
                                       " the game and its tools read");
    }
    return bytes;
}

int dump(const Arguments& arguments, std::ostream& out) {
    const std::string& file = arguments.files[0];
    // --kind wins; without it the file name must tell the kind, before the file is read.
    const Kind kind = arguments.kind ? *arguments.kind : kindOfFile(file);
    std::optional<InputError> refusal;
    printDump(kind, tool::readInput(file, formOf(kind)), out, refusal);
    if (refusal) {
        throw *refusal;
    }
    return tool::kSuccess;
}

int build(const Arguments& arguments) {
    // OUT is checked before the source is read or built, so a bad OUT is refused before any work.
    tool::checkOutput(*arguments.output);
    const Bytes bytes =
        buildFromJsonText(tool::textOf(tool::readInput(arguments.files[0], tool::InputForm::Json)),
                          arguments.kind)
            .bytes;
    tool::writeOutput(*arguments.output, bytes);
    return tool::kSuccess;
}

int check(const Arguments& arguments, std::ostream& err) {
    // A failed check returns kBadInput; its lines are already on `err`.
    return checkGameFolder(arguments.files[0], err) ? tool::kSuccess : tool::kBadInput;
}

}  // namespace

BuiltFile buildFromJsonText(std::string_view text, std::optional<Kind> kind) {
    const json::Json document = json::parse(text);
    // The whole text is parsed first, so a syntax fault is reported before the kind is looked for.
    const Kind built = kind ? *kind : kindOfDocument(document);
    return {built, buildFile(built, document)};
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return tool::runGuarded("korvo-data", out, err, [&](std::string& file) {
        if (args.empty()) {
            throw UsageError{"no command given"};
        }
        const std::string& command = args[0];
        // --help anywhere counts and is answered before the command is checked, so "korvo-data
        // dump --help" prints the usage and succeeds.
        if (command == "--help" || command == "-h" ||
            std::find(args.begin(), args.end(), "--help") != args.end()) {
            out << kUsage;
            return tool::kSuccess;
        }
        if (command == "--version") {
            out << "korvo-data " << kGameVersion << '\n';
            return tool::kSuccess;
        }
        if (command != "dump" && command != "build" && command != "check") {
            throw UsageError{"unknown command \"" + command + "\""};
        }
        const Arguments arguments = parseArguments(args, command == "build");
        // Hands the one file to runGuarded through `file`, only once the arguments have parsed.
        file = arguments.files[0];
        if (command == "dump") {
            return dump(arguments, out);
        }
        if (command == "build") {
            return build(arguments);
        }
        return check(arguments, err);
    });
}

}  // namespace korvo::data
