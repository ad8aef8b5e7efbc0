// korvo-data and korvo-sim, run as processes on inputs that once ended them on a signal or with
// a library's raw error text. The inputs are kept in fixtures/hostile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CaseName.h"
#include "CommandLineTool.h"
#include "KorvoJson.h"
#include "Program.h"
#include "TempFolder.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using test::lines;
using test::Outcome;
using test::TempFolder;

const fs::path kHostile = fs::path(KORVO_FIXTURES_DIR) / "hostile";
constexpr const char* kData = KORVO_DATA_PROGRAM;
constexpr const char* kSim = KORVO_SIM_PROGRAM;

// Runs `program` in `folder` on a copy of the hostile input `name`, given after `args`, with
// `tail` after it.
Outcome runOn(const char* program, const TempFolder& folder, const char* name,
              std::vector<std::string> args, const std::vector<std::string>& tail = {}) {
    // fs::copy_file with default options throws if the target already exists, so runOn takes a
    // given input name only once per folder.
    fs::copy_file(kHostile / name, folder / name);
    // `args` is taken by value, so appending here leaves the caller's list alone. The input is
    // given by its bare name, which resolves inside the folder the program runs in.
    args.push_back(name);
    // The order comes out as command, input, tail. For example, {"build"}, "x.json" and {"-o",
    // "OUT"} give `build x.json -o OUT`.
    args.insert(args.end(), tail.begin(), tail.end());
    return test::runProgram(program, folder, args);
}

// Columns: the program and its command, the hostile input, the one line on standard error: its
// start (the file and the JSON path or byte offset) and words it must hold. Each is exit 1.
struct RefusedCase {
    const char* what;
    const char* program;
    const char* command;
    const char* input;
    // Only this prefix of the message is compared. In a path ending in "...", the program's
    // message is expected to cut the deep path short at that point.
    const char* where;
    const char* problem;
};

class HostileInput : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HostileInput, IsRefusedWithItsPlace) {
    const RefusedCase c = GetParam();
    TempFolder folder;
    // The std::string on the right makes this a text comparison rather than a comparison of two
    // char pointers.
    const bool build = c.command == std::string("build");
    // Only build is given `-o OUT`, so that the last check can prove a refused build leaves no
    // output, not even a partial one.
    const Outcome run =
        runOn(c.program, folder, c.input, {c.command},
              build ? std::vector<std::string>{"-o", "OUT"} : std::vector<std::string>{});
    // Exit 1 means refused input. Standard output must be empty, so no partial result reaches it.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    // rfind with a start of 0 can only match at position 0, so this tests that the message starts
    // with "input: where: ".
    EXPECT_EQ(run.err.rfind(std::string(c.input) + ": " + c.where + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "OUT"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tools, HostileInput,
    ::testing::Values(
        RefusedCase{"ItemFieldOverflows", kData, "build", "overflow-item-field.json",
                    "$.items[1].dice", "1e400 is too large"},
        RefusedCase{"RollOverflows", kSim, "replay", "overflow-roll.json",
                    "$.rolls[1]", "-1e400 is too large"},
        RefusedCase{"DeepBitList", kData, "build", "deep-item-ailments.json",
                    "$.items[0].ailments[0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepAbilityList", kData, "build", "deep-hero-abilities.json",
                    "$.hero.abilities[1][0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepSpellList", kSim, "replay", "deep-spells.json",
                    "$.hero.spells[1][0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"DeepStepObject", kSim, "replay", "deep-step.json",
                    "$.steps[1].ticks[0][0][0][0][0]...", "nested deeper than 256"},
        RefusedCase{"TicksPastTheScenarioLimit", kSim, "replay",
                    "ticks-past-the-scenario-limit.json",
                    "$.steps[3]", "more than 1000000 ticks in all"},
        RefusedCase{"RepeatedItemKey", kData, "build", "repeated-item-key.json",
                    "$.items[1].dice", "the key is repeated"},
        RefusedCase{"RepeatedScenarioKey", kSim, "replay", "repeated-scenario-key.json",
                    "$.hero", "the key is repeated"},
        RefusedCase{"BlowOfAllTheDice", kData, "build", "blow-of-all-the-dice.json",
                    "$.items[1].dice", "2147483647 dice; an item has at most 1000"},
        RefusedCase{"ScenarioBlowOfAllTheDice", kSim, "replay",
                    "scenario-blow-of-all-the-dice.json",
                    "$.hero.equipment[0].dice", "an item has at most 1000"},
        RefusedCase{"SavegameNameLeavesTheFolder", kData, "build",
                    "savegame-name-leaves-the-folder.json", "$.hero.name", "may not contain /"}),
    test::CaseName{});
// clang-format on

// A value in a message is named by its kind, or by a short excerpt of it.
TEST(HostileInput, AMessageHoldsNoUntrustedValueWhole) {
    TempFolder folder;
    const std::string longName(100'000, 'x');
    // The result is 400 characters: 200 opening brackets, then 200 closing ones.
    const std::string deepList = std::string(200, '[') + std::string(200, ']');
    // Each source holds a key or value far longer than 300 bytes when written out. They put the
    // long name in a list, the nested brackets in a list, the long name as a key, and the long
    // name as a bare word that is no JSON value. The message must show each by kind or by excerpt.
    const std::string sources[] = {
        "{\"items\": [{\"ailments\": [\"" + longName + "\"]}]}",
        "{\"items\": [{\"ailments\": [" + deepList + "]}]}",
        "{\"items\": [{\"" + longName + "\": 1}]}",
        "{\"items\": [" + longName + "]}",
    };
    for (const std::string& source : sources) {
        // Each pass writes source.json again, so one folder serves all four sources.
        folder.write("source.json", source);
        const Outcome run = test::runProgram(kData, folder, {"build", "source.json", "-o", "OUT"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lines(run.err), 1) << run.err;
        // Printing only the first 300 bytes keeps a failure report from echoing a 100,000-byte
        // message.
        EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
    }
}

// Whether `text` could move a terminal's cursor, retitle its window or be invalid UTF-8: a
// control character other than the line feeds that end lines, or a byte that is not UTF-8.
bool holdsTerminalControls(const std::string& text) {
    for (const char c : text) {
        // The cast is needed because char may be signed. Without it, every byte of 0x80 or more
        // would be negative, would count as below 0x20, and any non-ASCII text would be reported
        // as a control.
        const auto byte = static_cast<unsigned char>(c);
        // This also catches a tab or carriage return, so "a\tb" returns true. Only a line feed is
        // allowed among the bytes below 0x20.
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            return true;
        }
    }
    return !json::isUtf8(text) || text.find("\xC2\x9B") != std::string::npos ||
           text.find("\xE2\x80\xAE") != std::string::npos;
}

// Columns: the hostile input korvo-data build is given, and how its text is shown escaped.
struct EscapedCase {
    const char* what;
    const char* input;
    const char* shown;
};

class TerminalText : public ::testing::TestWithParam<EscapedCase> {};

TEST_P(TerminalText, IsEscapedInMessages) {
    TempFolder folder;
    // This builds `build <input> -o OUT` in a fresh folder.
    const Outcome run = runOn(kData, folder, GetParam().input, {"build"}, {"-o", "OUT"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_FALSE(holdsTerminalControls(run.err)) << run.err;
    EXPECT_NE(run.err.find(GetParam().shown), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, TerminalText,
    ::testing::Values(EscapedCase{"KeyThatRetitlesTheWindow", "terminal-controls-in-a-key.json",
                                  "$.items[0].\\x1b]0;owned\\x07\\x1b[2J: no such key"},
                      EscapedCase{"RawByteInASyntaxError", "invalid-byte.json", "\\xff"}),
    test::CaseName{});

TEST(HostileInput, DuelEscapesTheNamesItPrints) {
    TempFolder folder;
    // A single default item and opponents with 1 hit point give a duel that needs no real data.
    folder.write("ITEM.DAT", writeItemFile({Item{}}));
    std::vector<Character> opponents(kOpponentsNeeded);
    for (Character& opponent : opponents) {
        // The literal is split because a \x escape goes on through every hex digit after it.
        // Written as one string, "\x9B2J" would be read as a single escape, and "\xAEtac" would
        // swallow the letters a and c.
        opponent.name =
            "\x1b]0;owned\x07Rat\xC2\x9B"
            "2J\xE2\x80\xAE"
            "tac\xF6";
        opponent.hp = opponent.maxHp = 1;
    }
    folder.write("OPP.DAT", writeOpponentFile(opponents));
    Character hero;
    hero.name = "K\xC3\xB6rvo";  // a hero's name is text: the name rule refuses any other
    // The hero has 10 hit points against opponents with 1.
    hero.hp = hero.maxHp = 10;
    folder.write("hero.plr", writeSavegame(hero));
    const Outcome run = test::runProgram(
        kSim, folder, {"duel", "--hero", "hero.plr", "--group", "0", "--battles", "3"});
    // ASSERT stops the test here, so the output checks do not run on a failed duel.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(holdsTerminalControls(run.out)) << run.out;
    // The hero's name is valid UTF-8 with no controls, so it is printed as stored, unescaped.
    EXPECT_NE(run.out.find("hero: K\xC3\xB6rvo\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" \\x1b]0;owned\\x07Rat\\u009b2J\\u202etac\\xf6: won "),
              std::string::npos)
        << run.out;
}

TEST(HostileInput, NamesThatAreNotUtf8AreWrittenInHexWhereverTheyStand) {
    TempFolder folder;
    // The scenario in hex-names.json is expected to replay with exit 0, so the program prints JSON
    // rather than an error.
    const Outcome run = runOn(kSim, folder, "hex-names.json", {"replay"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json::Json output = json::parse(run.out);
    // A name that is not UTF-8 becomes an object with a "hex" key instead of a JSON string.
    EXPECT_EQ(output["opponent"]["name"], (json::Json{{"hex", "4df6726b"}}));
    std::vector<std::string> hexLines;
    // Log lines that are plain text stay strings, so only the object entries are hex-written
    // lines. nameFromJson turns each one back into its raw bytes.
    for (const json::Json& line : output["log"]) {
        if (line.is_object()) {
            hexLines.push_back(json::nameFromJson(line, "$"));
        }
    }
    // This guard keeps the two indexings below within the vector when the log has fewer hex lines.
    ASSERT_GE(hexLines.size(), 2u) << run.out;
    EXPECT_EQ(hexLines[0], "You throw a K\xF6nif.");
    EXPECT_EQ(hexLines[1], "The M\xF6rk attacks.");
}

// Columns: an output path that names no file, and the file a temporary beside it would take.
// Each is wrong usage, refused before anything is touched.
struct NoFileCase {
    const char* what;
    const char* output;
    const char* temporary;
};

class OutputWithoutAFileName : public ::testing::TestWithParam<NoFileCase> {};

TEST_P(OutputWithoutAFileName, IsWrongUsage) {
    TempFolder folder;
    // Valid input is written so that only the output path can make the run fail.
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    // "sub" must exist, so that "sub/." and "sub/" name a real folder and the temporary inside it
    // can be planted.
    fs::create_directory(folder / "sub");
    // A file is planted where the temporary would go. If it still reads "kept" afterwards, the
    // program refused before creating, truncating or renaming its temporary. For example, output
    // "." gives "." plus ".tmp", which is "..tmp".
    folder.write(GetParam().temporary, std::string_view("kept"));
    const Outcome run =
        test::runProgram(kData, folder, {"build", "items.json", "-o", GetParam().output});
    // Exit 2 is wrong usage, as opposed to the exit 1 of refused input.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_EQ(test::text(folder.read(GetParam().temporary)), "kept");
}

INSTANTIATE_TEST_SUITE_P(Tools, OutputWithoutAFileName,
                         ::testing::Values(NoFileCase{"Empty", "", ".tmp"},
                                           NoFileCase{"Dot", ".", "..tmp"},
                                           NoFileCase{"DotDot", "..", "...tmp"},
                                           NoFileCase{"DotInAFolder", "sub/.", "sub/..tmp"},
                                           NoFileCase{"Folder", "sub/", "sub/.tmp"}),
                         test::CaseName{});

// Columns: what stands at the output path OUT, and why it cannot be written. Only a regular file
// is replaced: each of these is refused with exit 1 and left as it was, by korvo-data's -o and
// by korvo-sim career's --plot, which refuses it before the first career (a million careers
// would take days).
struct StandingCase {
    const char* what;
    // This takes a function pointer, which lambdas without captures convert to. An ASSERT inside
    // one only ends that lambda.
    void (*make)(const TempFolder&);
    const char* why;
};

class OutputThatIsNoRegularFile : public ::testing::TestWithParam<StandingCase> {};

TEST_P(OutputThatIsNoRegularFile, IsRefusedUntouched) {
    TempFolder folder;
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    // ITEM.DAT and OPP.DAT make the folder a game folder for the career command, so only OUT can
    // stop it.
    folder.write("ITEM.DAT", writeItemFile({Item{}}));
    folder.write("OPP.DAT", writeOpponentFile(std::vector<Character>(kOpponentsNeeded)));
    // This is the folder the LinkToAFolder case points its link at.
    fs::create_directory(folder / "folder");
    GetParam().make(folder);
    // symlink_status does not follow a link, so the check sees the link itself. A link must stay a
    // link, and a pipe must stay a pipe.
    const fs::file_type before = fs::symlink_status(folder / "OUT").type();
    const std::vector<std::vector<std::string>> commands = {
        {kData, "build", "items.json", "-o", "OUT"},
        {kSim, "career", "--game-dir", ".", "--careers", "1000000", "--plot", "OUT"}};
    for (const std::vector<std::string>& command : commands) {
        const Outcome run =
            test::runProgram(command[0], folder, {command.begin() + 1, command.end()});
        EXPECT_EQ(run.status, 1) << command[1];
        EXPECT_EQ(run.err, std::string("OUT: cannot be written: ") + GetParam().why + "\n");
        EXPECT_EQ(fs::symlink_status(folder / "OUT").type(), before);
        // "nowhere" is the target of the dangling link. If it exists, the program wrote through
        // the link instead of refusing.
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        // Taking symlink_status first makes even a dangling link named OUT.tmp count as something
        // left behind.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "OUT.tmp")));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tools, OutputThatIsNoRegularFile,
    ::testing::Values(
        StandingCase{"Pipe", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "OUT").c_str(), 0600), 0); }, "is a pipe"},
        StandingCase{"LinkToNothing", [](const TempFolder& f) { fs::create_symlink(f / "nowhere", f / "OUT"); }, "is a link that leads nowhere"},
        StandingCase{"LinkToAFolder", [](const TempFolder& f) { fs::create_symlink(f / "folder", f / "OUT"); }, "is a link to a folder"},
        StandingCase{"LinkToADevice", [](const TempFolder& f) { fs::create_symlink("/dev/null", f / "OUT"); }, "is a link to a device"},
        StandingCase{"Folder", [](const TempFolder& f) { fs::create_directory(f / "OUT"); }, "is a folder"}),
    test::CaseName{});
// clang-format on

TEST(HostileInput, OutputInAMissingFolderSaysSo) {
    TempFolder folder;
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    // Nothing in the test creates the folder "gone".
    const Outcome run = test::runProgram(kData, folder, {"build", "items.json", "-o", "gone/OUT"});
    EXPECT_EQ(run.status, 1);
    // The exact message names this case apart from the cases where OUT itself cannot be written.
    EXPECT_EQ(run.err, "gone/OUT: cannot be written: its folder does not exist\n");
}

#ifdef KORVO_SIM_HAS_PLOT
// The picture goes where a link leads, as a save does, and the link stays.
TEST(HostileInput, ThePictureIsWrittenThroughALinkAsASaveIs) {
    TempFolder folder;
    folder.write("ITEM.DAT", writeItemFile({Item{}}));
    folder.write("OPP.DAT", writeOpponentFile(std::vector<Character>(kOpponentsNeeded)));
    fs::create_directory(folder / "pictures");
    // The old contents are there to be replaced.
    folder.write("pictures/climb.svg", std::string_view("old"));
    // A relative link target resolves from the link's own folder, so this leads to
    // folder/pictures/climb.svg.
    fs::create_symlink(fs::path("pictures") / "climb.svg", folder / "climb.svg");
    const Outcome run = test::runProgram(
        kSim, folder,
        {"career", "--game-dir", ".", "--careers", "1", "--battles", "3", "--plot", "climb.svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "climb.svg"));
    // The file the link leads to must now hold an SVG document, which starts with "<?xml".
    EXPECT_EQ(test::text(folder.read("pictures/climb.svg")).rfind("<?xml", 0), 0u);
    // The temporary would stand beside the target in "pictures". None may be left there after
    // success.
    EXPECT_FALSE(fs::exists(folder / "pictures/climb.svg.tmp"));
}
#endif

// Columns: the program and its arguments; each gives an option twice or an empty file name, and
// is wrong usage (exit 2) that names the option.
struct RepeatCase {
    const char* what;
    const char* program;
    // These are the arguments after the program. The temporary folder is empty, so none of the
    // named files exist.
    std::vector<std::string> args;
    const char* named;
};

class RepeatedOption : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedOption, IsWrongUsage) {
    TempFolder folder;
    // The folder holds no files at all, so exit 2 shows the options are checked before any file is
    // opened. A failed read would give exit 1 instead.
    const Outcome run = test::runProgram(GetParam().program, folder, GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tools, RepeatedOption, ::testing::Values(
    RepeatCase{"Careers",   kSim,  {"career", "--game-dir", ".", "--careers", "1", "--careers", "2"}, "--careers is given twice"},
    RepeatCase{"GameDir",   kSim,  {"career", "--game-dir", ".", "--game-dir", "x"},                 "--game-dir is given twice"},
    RepeatCase{"Json",      kSim,  {"career", "--game-dir", ".", "--json", "--json"},                "--json is given twice"},
    RepeatCase{"EmptyPlot", kSim,  {"career", "--game-dir", ".", "--plot", ""},                      "--plot needs the name of a file"},
    RepeatCase{"DotPlot",   kSim,  {"career", "--game-dir", ".", "--plot", "."},                     "--plot needs the name of a file"},
    RepeatCase{"Group",     kSim,  {"duel", "--hero", "h.plr", "--group", "0", "--group", "1"},      "--group is given twice"},
    RepeatCase{"Output",    kData, {"build", "a.json", "-o", "A", "-o", "B"},                       "-o is given twice"},
    RepeatCase{"Kind",      kData, {"dump", "--kind", "items", "--kind", "opponents", "ITEM.DAT"},   "--kind is given twice"}),
    test::CaseName{});
// clang-format on

TEST(HostileInput, OutputThroughALinkReplacesTheFileItLeadsTo) {
    TempFolder folder;
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    fs::create_directory(folder / "data");
    folder.write("data/ITEM.DAT", std::string_view("old"));
    // OUT is a relative link to data/ITEM.DAT.
    fs::create_symlink(fs::path("data") / "ITEM.DAT", folder / "OUT");
    const Outcome run = test::runProgram(kData, folder, {"build", "items.json", "-o", "OUT"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder / "OUT"));
    // The built file must equal writeItemFile of one default item. This means `{"items": [{}]}`
    // builds the same bytes, and it reached the file the link leads to.
    EXPECT_EQ(folder.read("data/ITEM.DAT"), writeItemFile({Item{}}));
}

// Columns: the program and its arguments, which read the file "big" (or, for check, the
// folder whose ITEM.DAT is larger than the limit), the limit and how it is named.
struct LimitCase {
    const char* what;
    const char* program;
    std::vector<std::string> args;
    // This is the file made too large. For the "Check" case it is ITEM.DAT inside the checked
    // folder.
    const char* big;
    // The limit is in bytes, and the file is made one byte larger than it.
    std::uintmax_t limit;
    const char* named;
};

constexpr const char* kDataFile = "256 KiB (262144 bytes), the most the game and its tools read";
constexpr const char* kSavegame = "64 KiB (65536 bytes), the most the game and its tools read";
constexpr const char* kJson = "16 MiB (16777216 bytes)";

class FileLargerThanTheLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileLargerThanTheLimit, IsRefusedAtOnceNamingTheLimit) {
    TempFolder folder;
    // resize_file pads with zero bytes after this "{". The rest of the file is not valid JSON, so
    // the stated limit is the only expected outcome.
    folder.write(GetParam().big, std::string_view("{"));
    // limit + 1 is the smallest size past the limit. A limit of 262144 gives a file of 262145
    // bytes.
    fs::resize_file(folder / GetParam().big, GetParam().limit + 1);  // sparse: no disk taken
    const Outcome run = test::runProgram(GetParam().program, folder, GetParam().args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The message must name both the file and the limit text given for the case.
    EXPECT_NE(run.err.find(std::string(GetParam().big) + ": larger than " + GetParam().named),
              std::string::npos)
        << run.err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tools, FileLargerThanTheLimit,
    ::testing::Values(
        LimitCase{"DumpItems", kData, {"dump", "--kind", "items", "big"}, "big", kMaxItemFileBytes, kDataFile},
        LimitCase{"DumpOpponents", kData, {"dump", "--kind", "opponents", "big"}, "big", kMaxOpponentFileBytes, kDataFile},
        LimitCase{"DumpSavegame", kData, {"dump", "--kind", "savegame", "big"}, "big", kMaxSavegameBytes, kSavegame},
        LimitCase{"Check", kData, {"check", "."}, "ITEM.DAT", kMaxItemFileBytes, kDataFile},
        LimitCase{"DuelHero", kSim, {"duel", "--hero", "big", "--group", "0"}, "big", kMaxSavegameBytes, kSavegame},
        LimitCase{"Build", kData, {"build", "big", "-o", "OUT"}, "big", tool::kMaxJsonBytes, kJson},
        LimitCase{"Replay", kSim, {"replay", "big"}, "big", tool::kMaxJsonBytes, kJson}),
    test::CaseName{});
// clang-format on

// "[{}, {}, ...]" of `count` empty objects.
std::string emptyObjects(std::size_t count) {
    // emptyObjects(0) returns "[]", and emptyObjects(2) returns "[{}, {}]".
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) {
        // Only the first object goes without a leading ", ".
        list += i == 0 ? "{}" : ", {}";
    }
    return list + "]";
}

// Columns: the program and command, the document, where it is refused and what is said. Each
// would build a file larger than the game reads: it is refused at once, and no file is written.
struct ExpandingCase {
    const char* what;
    const char* program;
    const char* command;
    // This is a std::string rather than a pointer, because the documents are built at run time
    // from the counts below.
    std::string document;
    const char* where;
    const char* problem;
};

class DocumentOfMoreThanAFileHolds : public ::testing::TestWithParam<ExpandingCase> {};

TEST_P(DocumentOfMoreThanAFileHolds, IsRefusedBeforeItIsBuilt) {
    // A reference is enough here, since GetParam returns the parameter that gtest keeps for the
    // whole test.
    const ExpandingCase& c = GetParam();
    TempFolder folder;
    folder.write("doc.json", c.document);
    std::vector<std::string> args = {c.command, "doc.json"};
    if (c.command == std::string("build")) {
        // As in runOn, only build gets an output path to check afterwards.
        args.insert(args.end(), {"-o", "OUT"});
    }
    const Outcome run = test::runProgram(c.program, folder, args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(std::string("doc.json: ") + c.where + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    // symlink_status makes even a dangling link named OUT fail the check.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "OUT")));
}

// These counts come from mostItemsInAFile and mostOpponentsInAFile. One past them is refused in
// the cases below, and exactly them is built in TheMostRecordsAFileHoldsAreBuilt, which pins the
// limit at its boundary.
const std::size_t kMostItems = mostItemsInAFile();
const std::size_t kMostOpponents = mostOpponentsInAFile();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tools, DocumentOfMoreThanAFileHolds, ::testing::Values(
    ExpandingCase{"Opponents", kData, "build", "{\"opponents\": " + emptyObjects(kMostOpponents + 1) + "}",
                  "$.opponents", "opponents; an OPP.DAT the game reads holds at most"},
    ExpandingCase{"Items", kData, "build", "{\"items\": " + emptyObjects(kMostItems + 1) + "}",
                  "$.items", "items; an ITEM.DAT the game reads holds at most"},
    ExpandingCase{"ReplayItems", kSim, "replay", "{\"hero\": {}, \"opponent\": {}, \"items\": {\"items\": " + emptyObjects(kMostItems + 1) + "}}",
                  "$.items.items", "items; an ITEM.DAT the game reads holds at most"},
    ExpandingCase{"LongNames", kData, "build", "{\"items\": [{\"name\": \"" + std::string(kMaxItemFileBytes, 'x') + "\"}]}",
                  "$", "more than the 262144 the game and its tools read"}),
    test::CaseName{});
// clang-format on

// As many records as a file can hold are built, and the file is read back.
TEST(HostileInput, TheMostRecordsAFileHoldsAreBuilt) {
    TempFolder folder;
    // This is exactly the count refused at one more in the "Opponents" case.
    folder.write("opponents.json", "{\"opponents\": " + emptyObjects(kMostOpponents) + "}");
    const Outcome run =
        test::runProgram(kData, folder, {"build", "opponents.json", "-o", "OPP.DAT"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes built = folder.read("OPP.DAT");
    // The file built must itself fit the size the game reads.
    EXPECT_LE(built.size(), kMaxOpponentFileBytes);
    // Reading the file back proves that the most records build a file that is still accepted.
    const Parsed<std::vector<Character>> read = readOpponentFile(built);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().size(), kMostOpponents);
}

TEST(HostileInput, ASavegameWhoseNameLeavesTheFolderIsRefusedAtTheName) {
    TempFolder folder;
    Character hero;
    // The name holds "/", which the savegame name rule refuses.
    hero.name = "../x";
    folder.write("Ann.plr", writeSavegame(hero));
    const Outcome run = test::runProgram(kData, folder, {"dump", "Ann.plr"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The message must start with the file and a byte offset, with nothing printed on standard
    // output.
    EXPECT_EQ(run.err.rfind("Ann.plr: byte 4: the stored name cannot be a hero's", 0), 0u)
        << run.err;
}

TEST(HostileInput, CheckReportsAnItemOfTooManyDice) {
    TempFolder folder;
    // 2147483647 is the largest value of a 32-bit int.
    Item blade{.dice = 2147483647, .sides = 6, .category = Category::Weapon, .name = "Blade"};
    folder.write("ITEM.DAT", writeItemFile({Item{}, blade}));
    std::vector<Character> opponents(kOpponentsNeeded);
    // An opponent carries the item, so OPP.DAT also holds it and must be reported on its own.
    opponents[4].inventory[2] = blade;
    folder.write("OPP.DAT", writeOpponentFile(opponents));
    const Outcome run = test::runProgram(kData, folder, {"check", "."});
    EXPECT_EQ(run.status, 1);
    // The ITEM.DAT line is matched whole, including the byte offset 60 and the line feed.
    EXPECT_NE(run.err.find("ITEM.DAT: byte 60: 2147483647 dice; an item has at most 1000\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("OPP.DAT: byte "), std::string::npos) << run.err;
    // Searching from where "OPP.DAT" first appears forces the dice message to follow the OPP.DAT
    // line. If "OPP.DAT" is absent, find returns npos, and searching from npos also gives npos, so
    // the check fails.
    EXPECT_NE(run.err.find("2147483647 dice; an item has at most 1000\n", run.err.find("OPP.DAT")),
              std::string::npos)
        << run.err;
}

TEST(HostileInput, ADumpOfAnOpponentFileTheGameRefusesSaysWhy) {
    TempFolder folder;
    const Outcome run =
        runOn(kData, folder, "header-only-OPP.DAT", {"dump", "--kind", "opponents"});
    EXPECT_EQ(run.status, 1);
    // Even a refused dump prints what it read, here an empty opponents list, on standard output.
    EXPECT_EQ(json::parse(run.out)["opponents"], json::Json::array());
    // The message is exact: the file, the count read, and the least the game needs.
    EXPECT_EQ(run.err, "header-only-OPP.DAT: 0 opponents; the Korvo needs at least 15\n");
}

TEST(HostileInput, OutputThatCannotBeWrittenIsAnError) {
    // /dev/full is a device where every write fails as if the disk were full. The test is skipped
    // where the device does not exist.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    TempFolder folder;
    fs::copy_file(kHostile / "hex-names.json", folder / "hex-names.json");
    // The shell is needed for the redirections. Both paths are quoted so that spaces in them
    // survive.
    const std::string command = "cd " + test::quoted(folder.path().string()) + " && " +
                                test::quoted(kSim) +
                                " replay hex-names.json > /dev/full 2> .stderr";
    // std::system returns a wait status, so WIFEXITED first rules out an end on a signal before
    // the exit code is read.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    // Standard error went to a file, so only the one line the program wrote is compared.
    EXPECT_EQ(test::text(folder.read(".stderr")), "standard output: cannot be written\n");
}

// Under a memory limit too small for 256 thread stacks, the threads that cannot start are an
// error that says what failed. (AddressSanitizer cannot run under such a limit.)
#ifndef __SANITIZE_ADDRESS__
TEST(HostileInput, ThreadsThatCannotStartAreSaidSo) {
    TempFolder folder;
    folder.write("ITEM.DAT", writeItemFile({Item{}}));
    folder.write("OPP.DAT", writeOpponentFile(std::vector<Character>(kOpponentsNeeded)));
    Character hero;
    hero.name = "Ann";
    folder.write("hero.plr", writeSavegame(hero));
    // 256 jobs are asked for under the limit set by `ulimit -v`. Standard output goes to a file
    // that the test does not read.
    const std::string command = "cd " + test::quoted(folder.path().string()) +
                                " && ulimit -v 600000 && " + test::quoted(kSim) +
                                " duel --hero hero.plr --group 0 --battles 1000 --jobs 256 "
                                "> .stdout 2> .stderr";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    const std::string err = test::text(folder.read(".stderr"));
    // The error text is printed on failure, so a run that ends some other way shows why.
    EXPECT_EQ(WEXITSTATUS(raw), 1) << err;
    EXPECT_EQ(err.rfind("korvo-sim: cannot start thread ", 0), 0u) << err;
    // The message must name the thread count and the option that asked for it.
    EXPECT_NE(err.find(" of 256 (--jobs 256): "), std::string::npos) << err;
    // A single line means the failure is reported once, not once for each thread that could not
    // start.
    EXPECT_EQ(lines(err), 1) << err;
}
#endif

}  // namespace
}  // namespace korvo
