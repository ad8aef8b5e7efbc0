// korvo-data, run as a process on files the tests write into their own folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "KorvoJson.h"
#include "Program.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "Version.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo {
namespace {

using json::Json;
using test::lines;
using test::Outcome;
using test::TempFolder;
using test::text;

// Runs korvo-data in `folder` with `args`; relative file names are the folder's.
Outcome korvoData(const TempFolder& folder, const std::vector<std::string>& args) {
    // Every call starts a new process. Status, standard output and standard error come back in the
    // Outcome and are compared exactly, so a stray line on either stream fails a test.
    return test::runProgram(KORVO_DATA_PROGRAM, folder, args);
}

// ---- Fixtures: files that use every corner of their formats ----

Item oddItem() {
    // Each field sits at an edge of its type: all element and enchantment bits are set, the two
    // ailment bits are at opposite ends, dice is the lowest 32-bit value and counts are negative.
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone is not an int
    // literal, so negating it would not give an int.
    Item item{.elements = 0xFF,
              .enchantments = 0xFFFF,
              .ailments = 0x8001,
              .dice = -2147483647 - 1,
              .sides = kMaxItemSides,  // the most sides an item may have
              .plus = -5,
              .value = 3,
              .statBonus = -1,
              .bonusPow = 7,
              .bonusSpd = 1,
              .bonusMag = 0,
              .category = 99,
              .subtype = -4};
    // The explicit length keeps exactly these 8 bytes. Dump must then show the name as hex, and
    // the ItemNamePastTheEnd case expects this name length of 8.
    item.name = std::string("Caf\xC3\xA9 \xFF\xFE", 8);  // not UTF-8 as a whole
    return item;
}

// hp equals maxHp and mp equals maxMp, as build demands of opponents, so the same character can go
// into both an opponent file and a savegame.
Character oddCharacter(std::string name) {
    Character c;
    c.name = std::move(name);
    c.hp = c.maxHp = 33;
    // Negative mana round-trips unchanged; for opponents only the equality of mp and maxMp is
    // demanded.
    c.mp = c.maxMp = -3;
    c.pow = 9;
    c.points = 123456;
    c.abilities[0] = 200;
    c.mimicSkills[15] = 1;
    c.spells[2][3] = 255;
    c.equipment[Slot::Armor] = oddItem();
    // Only slots 0 and 9 of the inventory are filled, so the slots between stay default.
    c.inventory[9] = test::ammunition(7, 12);
    c.inventory[0] = Item{.dice = 2, .sides = 60, .category = Category::Ore, .name = "Ore"};
    return c;
}

// Entry 0 is the default item, entry 1 the odd item, and entry 2 a weapon whose name is valid
// UTF-8, so one dump shows both forms of name.
Bytes oddItemFile() {
    return writeItemFile({Item{}, oddItem(), test::weapon("Sword \xE2\x9A\x94")});
}

// A game folder that passes the check: 33 items, entry 0 empty, 15 opponents.
std::vector<Item> goodItems() {
    // Entry 0 stays the default item, which check demands; the loop then fills entries 1 to 32,
    // giving 33 entries.
    std::vector<Item> items{Item{}};
    for (int i = 1; i < 33; ++i) {
        // i % 6 keeps the second argument within 0 to 5.
        items.push_back(test::weapon("Blade " + std::to_string(i), i % 6, 1, 4));
    }
    // Entries 29 to 32 become the other kinds of item; the StockMissing case shows that entries 31
    // and 32 must exist because the shop stocks them.
    items[29] = test::ammunition(6, 10);
    items[30] = test::ammunition(Subtype::ThrowingWeapon, 1);
    items[31] = test::shield();
    items[32] = test::medicine(4, 0);
    return items;
}

// The default of 15 is the least the Korvo needs, per check's message; smaller counts give files
// that dump shows and then refuses, or that check reports.
std::vector<Character> goodOpponents(int count = 15) {
    std::vector<Character> opponents;
    for (int i = 0; i < count; ++i) {
        Character c;
        c.name = "Opponent " + std::to_string(i);
        c.equipment[Slot::RightHand] = test::weapon("Club", 4, 1, 4);
        // The club and the ore are both in range, so whatever a check case spoils is the only
        // problem reported.
        c.inventory[0] = Item{.dice = 1, .sides = 10, .category = Category::Ore, .name = "Tin"};
        opponents.push_back(c);
    }
    return opponents;
}

// ---- Usage ----

TEST(KorvoData, HelpGoesToStandardOutput) {
    TempFolder folder;
    // --help is not a usage error: it exits 0 and writes only to standard output.
    const Outcome run = korvoData(folder, {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("korvo-data dump"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(KorvoData, VersionIsTheGamesVersion) {
    TempFolder folder;
    const Outcome run = korvoData(folder, {"--version"});
    EXPECT_EQ(run.status, 0);
    // The line must match exactly, trailing newline included.
    EXPECT_EQ(run.out, "korvo-data " + std::string(kGameVersion) + "\n");
    EXPECT_EQ(run.err, "");
}

// Columns: the arguments. Each is wrong usage: exit 2, one line on standard error.
struct UsageCase {
    // Used as the case's name in test output; args are passed to the program unchanged.
    const char* what;
    std::vector<std::string> args;
};

class KorvoDataUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(KorvoDataUsage, ExitsWithTwo) {
    // The folder holds a readable file of each kind, so every case fails on its arguments alone
    // and not on a missing or damaged file.
    TempFolder folder;
    folder.write("ITEM.DAT", oddItemFile());
    folder.write("items.bin", oddItemFile());
    folder.write("source.json", std::string_view("{\"items\": []}"));
    const Outcome run = korvoData(folder, GetParam().args);
    // Exit 2 is kept for usage errors, apart from 1 for refused input and 0 for success, as the
    // other tests show.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
}

// The kind comes from a file name only when the name is recognised, so items.bin needs --kind.
// --kind must come before the file and must carry a value. -o belongs to build only, where it is
// required with a value. check needs a folder.
INSTANTIATE_TEST_SUITE_P(
    KorvoData, KorvoDataUsage,
    ::testing::Values(UsageCase{"NoCommand", {}}, UsageCase{"UnknownCommand", {"show", "ITEM.DAT"}},
                      UsageCase{"DumpWithoutFile", {"dump"}},
                      UsageCase{"DumpOfTwoFiles", {"dump", "ITEM.DAT", "ITEM.DAT"}},
                      UsageCase{"NameTellsNothing", {"dump", "items.bin"}},
                      UsageCase{"UnknownKind", {"dump", "--kind", "weapons", "items.bin"}},
                      UsageCase{"KindWithoutValue", {"dump", "items.bin", "--kind"}},
                      UsageCase{"KindAfterTheFile", {"dump", "items.bin", "--kind", "items"}},
                      UsageCase{"UnknownOption", {"dump", "--pretty", "ITEM.DAT"}},
                      UsageCase{"OutputForDump", {"dump", "ITEM.DAT", "-o", "x"}},
                      UsageCase{"BuildWithoutOutput", {"build", "source.json"}},
                      UsageCase{"OutputWithoutFile", {"build", "source.json", "-o"}},
                      UsageCase{"CheckWithoutFolder", {"check"}}),
    test::CaseName{});

// ---- dump and build ----

// Columns: the file's name, its bytes, the key that tells the document's kind, what dump says
// on standard error besides printing the file (a file the game refuses is shown, then refused).
struct RoundTripCase {
    const char* what;
    const char* fileName;
    // A function rather than the bytes themselves, so each case builds its file fresh inside the
    // test.
    Bytes (*bytes)();
    const char* key;
    // Empty means dump must succeed with nothing on standard error.
    const char* refusal = "";
};

class KorvoDataRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(KorvoDataRoundTrip, BuildOfADumpGivesTheSameBytes) {
    const RoundTripCase c = GetParam();
    TempFolder folder;
    const Bytes original = c.bytes();
    folder.write(c.fileName, original);
    // Dump prints the JSON document on standard output.
    const Outcome dump = korvoData(folder, {"dump", c.fileName});
    const std::string refusal = c.refusal;
    // A refused file still exits 1 after its JSON is printed, so the test goes on to build that
    // JSON back.
    ASSERT_EQ(dump.status, refusal.empty() ? 0 : 1) << dump.err;
    EXPECT_EQ(dump.err, refusal);
    const Json document = json::parse(dump.out);
    EXPECT_TRUE(document.contains(c.key));
    // Current-layout documents carry version 2; a legacy dump carries none (see the next test).
    EXPECT_EQ(document["version"], 2);

    folder.write("dumped.json", dump.out);
    const Outcome build = korvoData(folder, {"build", "dumped.json", "-o", "rebuilt"});
    ASSERT_EQ(build.status, 0) << build.err;
    // Even a file that dump refuses is built silently with exit 0, so the at-least-15 rule is
    // enforced by dump and check, not by build.
    EXPECT_EQ(build.out + build.err, "");
    // Byte equality shows that the dump and build steps together lose or change no field, name
    // byte or bit.
    EXPECT_EQ(folder.read("rebuilt"), original);
}

// The file names mix upper and lower case, and each kind is still told from its name; the first
// opponent's name is a lone byte that is not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    KorvoData, KorvoDataRoundTrip,
    ::testing::Values(
        RoundTripCase{"ItemFile", "item.dat", oddItemFile, "items"},
        RoundTripCase{"OpponentFile", "Opp.Dat",
                      [] {
                          return writeOpponentFile(
                              {oddCharacter(std::string("\x80", 1)), oddCharacter("Brute")});
                      },
                      "opponents", "Opp.Dat: 2 opponents; the Korvo needs at least 15\n"},
        RoundTripCase{"PlayableOpponentFile", "OPP.DAT",
                      [] { return writeOpponentFile(goodOpponents()); }, "opponents"},
        RoundTripCase{"Savegame", "Hero.PLR", [] { return writeSavegame(oddCharacter("Hero")); },
                      "hero"},
        RoundTripCase{"EmptyOpponentFile", "OPP.DAT", [] { return writeOpponentFile({}); },
                      "opponents", "OPP.DAT: 0 opponents; the Korvo needs at least 15\n"}),
    test::CaseName{});

TEST(KorvoData, DumpShowsNamesAndBitsAsTheGameCallsThem) {
    TempFolder folder;
    folder.write("ITEM.DAT", oddItemFile());
    const Outcome run = korvoData(folder, {"dump", "ITEM.DAT"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Entry 1 is oddItem().
    const Json item = json::parse(run.out)["items"][1];
    // A name that is not UTF-8 comes out as an object holding its bytes in hex, so build can write
    // it back byte for byte.
    EXPECT_EQ(item["name"], (Json{{"hex", "436166c3a920fffe"}}));
    // A bonus of 0 or 1 shows as false or true; a larger one shows as its number.
    EXPECT_EQ(item["bonusPow"], 7);
    EXPECT_EQ(item["bonusSpd"], true);
    EXPECT_EQ(item["bonusMag"], false);
    // Ailments are listed by name, one per set bit of 0x8001.
    EXPECT_EQ(item["ailments"], (Json{"Poison", "Stone"}));
    // All eight element bits are set, so eight entries.
    EXPECT_EQ(item["elements"].size(), 8u);
    EXPECT_EQ(json::parse(run.out)["items"][2]["name"], "Sword \xE2\x9A\x94");
}

TEST(KorvoData, DumpOfARecordLeadOrLegacyFileBuildsTheCurrentLayout) {
    TempFolder folder;
    Bytes leads = oddItemFile();
    leads[4] = 0x5A;  // the first record lead
    folder.write("ITEM.DAT", leads);
    // The changed lead byte does not stop dump.
    Outcome run = korvoData(folder, {"dump", "ITEM.DAT"});
    ASSERT_EQ(run.status, 0) << run.err;
    folder.write("items.json", run.out);
    run = korvoData(folder, {"build", "items.json", "-o", "rebuilt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The result equals the unmodified oddItemFile(), so build writes the current layout and does
    // not keep the lead byte.
    EXPECT_EQ(folder.read("rebuilt"), oddItemFile());

    // A legacy record: category 4, subtype 12 (read as 10), Fire (integer 16) and a name.
    ByteWriter legacy;
    // 51 four-byte integers and then the name, with no version in front. Since the name legacy.dat
    // tells no kind, --kind is given to dump.
    for (int i = 0; i < 51; ++i) {
        legacy.write(std::int32_t{i == 1 ? 4 : i == 2 ? 12 : i == 15 ? 1 : 0});
    }
    legacy.writeString("Shot");
    folder.write("legacy.dat", legacy.bytes());
    run = korvoData(folder, {"dump", "--kind", "items", "legacy.dat"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json document = json::parse(run.out);
    // The dump marks the layout and leaves out version, which current-layout dumps carry.
    EXPECT_EQ(document["layout"], "legacy");
    EXPECT_FALSE(document.contains("version"));
    folder.write("legacy.json", run.out);
    run = korvoData(folder, {"build", "legacy.json", "-o", "ITEM.DAT"});
    ASSERT_EQ(run.status, 0) << run.err;
    // readItemFile reports the layout it found: build wrote the current layout although the source
    // was legacy.
    const ItemFile rebuilt = readItemFile(folder.read("ITEM.DAT"));
    EXPECT_EQ(rebuilt.layout, ItemLayout::Current);
    EXPECT_EQ(rebuilt.items,
              (std::vector<Item>{
                  Item{.elements = Element::Fire, .category = 4, .subtype = 10, .name = "Shot"}}));
}

// Columns: the file, its bytes, what the one line on standard error must name. The file is
// refused whole: exit 1, nothing on standard output.
struct DamagedCase {
    const char* what;
    const char* fileName;
    Bytes (*bytes)();
    // Text that must appear somewhere in the one error line.
    const char* where;
};

class KorvoDataDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(KorvoDataDamaged, DumpRefusesAndNamesTheOffset) {
    TempFolder folder;
    // A null bytes function means no file is written, which gives the Missing case.
    if (GetParam().bytes != nullptr) {
        folder.write(GetParam().fileName, GetParam().bytes());
    }
    const Outcome run = korvoData(folder, {"dump", GetParam().fileName});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    // rfind at position 0 checks that the line starts with the file's name.
    EXPECT_EQ(run.err.rfind(GetParam().fileName, 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().where), std::string::npos) << run.err;
}

// bytes is taken by value, so the fixture is untouched; everything from index size on is dropped.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// ItemRecordCutShort cuts the file to 62 bytes and expects the error at byte 60.
// ItemNamePastTheEnd cuts it to 95 bytes, too short for the 8-byte name whose length the error
// places at byte 88. OpponentCutShort only asks for some byte offset.
INSTANTIATE_TEST_SUITE_P(
    KorvoData, KorvoDataDamaged,
    ::testing::Values(DamagedCase{"Missing", "ITEM.DAT", nullptr, "cannot be read"},
                      DamagedCase{"ItemRecordCutShort", "ITEM.DAT",
                                  [] { return cut(oddItemFile(), 48 + 4 + 8 + 2); }, "byte 60:"},
                      DamagedCase{"ItemNamePastTheEnd", "ITEM.DAT",
                                  [] { return cut(oddItemFile(), 48 + 40 + 4 + 3); },
                                  "byte 88: name length 8 runs past the end"},
                      DamagedCase{"OpponentCutShort", "OPP.DAT",
                                  [] { return cut(writeOpponentFile(goodOpponents(2)), 800); },
                                  "byte "},
                      DamagedCase{"OpponentVersionOne", "OPP.DAT",
                                  [] {
                                      // Byte 0 holds the data version, as the expected message
                                      // shows.
                                      Bytes b = writeOpponentFile(goodOpponents(1));
                                      b[0] = 1;
                                      return b;
                                  },
                                  "byte 0: data version 1"},
                      DamagedCase{"SavegameVersionOne", "Ann.plr",
                                  [] {
                                      Bytes b = writeSavegame(oddCharacter("Ann"));
                                      b[0] = 1;
                                      return b;
                                  },
                                  "version 1"},
                      DamagedCase{"SavegameWithATrailingByte", "Ann.plr",
                                  [] {
                                      // One extra byte after a complete savegame makes dump refuse
                                      // the file.
                                      Bytes b = writeSavegame(oddCharacter("Ann"));
                                      b.push_back(0);
                                      return b;
                                  },
                                  "after the last inventory record"},
                      DamagedCase{"SavegameNegativeNameLength", "Ann.plr",
                                  [] {
                                      Bytes b = writeSavegame(oddCharacter("Ann"));
                                      // Setting byte 7 to 0x80 is expected to make the name length
                                      // starting at byte 4 negative, and the error names byte 4.
                                      b[7] = 0x80;
                                      return b;
                                  },
                                  "byte 4:"}),
    test::CaseName{});

// Columns: the JSON source, the JSON path (or byte offset) the one line on standard error must
// name. The output file is left as it was.
struct RefusedCase {
    const char* what;
    const char* source;
    // A JSON path, or a byte offset when the source is not JSON.
    const char* where;
};

class KorvoDataRefusedBuild : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(KorvoDataRefusedBuild, NamesThePathAndLeavesTheOutputAlone) {
    TempFolder folder;
    folder.write("source.json", std::string_view(GetParam().source));
    // OUT holds "old" before build runs; a refused build must leave it exactly so.
    folder.write("OUT", std::string_view("old"));
    const Outcome run = korvoData(folder, {"build", "source.json", "-o", "OUT"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1) << run.err;
    // The path must be followed by a colon, so "$" cannot match a longer path by prefix.
    EXPECT_EQ(run.err.rfind(std::string("source.json: ") + GetParam().where + ":", 0), 0u)
        << run.err;
    EXPECT_EQ(text(folder.read("OUT")), "old");
    // No temporary file may be left beside the output after a refusal.
    EXPECT_FALSE(std::filesystem::exists(folder / "OUT.tmp"));
}

// Paths start at $ for the root, with .key for fields and [n] for array entries. Numbers must be
// whole and within signed 32 bits, elements within 8 bits and bonuses a number no larger than a
// byte. A hex name needs an even number of digits. A savegame needs a name, at most five equipment
// items and rows of spells of the full width.
INSTANTIATE_TEST_SUITE_P(
    KorvoData, KorvoDataRefusedBuild,
    ::testing::Values(
        RefusedCase{"NotJson", "{\"items\": [", "byte 11"},
        RefusedCase{"NotJsonAtAll", "x", "byte 0"},
        RefusedCase{"NothingToBuild", "{\"things\": []}", "$"},
        RefusedCase{"OtherVersion", "{\"version\": 3, \"items\": []}", "$.version"},
        RefusedCase{"UnknownLayout", "{\"layout\": \"old\", \"items\": []}", "$.layout"},
        RefusedCase{"UnknownKey", "{\"items\": [{\"dise\": 3}]}", "$.items[0].dise"},
        RefusedCase{"UnknownAilment", "{\"items\": [{\"ailments\": [\"Poisen\"]}]}",
                    "$.items[0].ailments[0]"},
        RefusedCase{"ElementsAboveEightBits", "{\"items\": [{}, {\"elements\": 256}]}",
                    "$.items[1].elements"},
        RefusedCase{"NumberAbove32Bits", "{\"items\": [{\"dice\": 2147483648}]}",
                    "$.items[0].dice"},
        RefusedCase{"NumberBelow32Bits", "{\"items\": [{\"plus\": -2147483649}]}",
                    "$.items[0].plus"},
        RefusedCase{"Fraction", "{\"items\": [{\"value\": 1.5}]}", "$.items[0].value"},
        RefusedCase{"BonusAsText", "{\"items\": [{\"bonusPow\": \"yes\"}]}", "$.items[0].bonusPow"},
        RefusedCase{"BonusAboveAByte", "{\"items\": [{\"bonusMag\": 256}]}", "$.items[0].bonusMag"},
        RefusedCase{"OddHexName", "{\"items\": [{\"name\": {\"hex\": \"abc\"}}]}",
                    "$.items[0].name.hex"},
        RefusedCase{"SavegameWithoutName", "{\"hero\": {\"hp\": 5}}", "$.hero.name"},
        RefusedCase{"SixEquipmentItems",
                    "{\"hero\": {\"name\": \"A\", \"equipment\": "
                    "[{}, {}, {}, {}, {}, {}]}}",
                    "$.hero.equipment"},
        RefusedCase{"UnknownAbility", "{\"hero\": {\"name\": \"A\", \"abilities\": [\"Fly\"]}}",
                    "$.hero.abilities[0]"},
        RefusedCase{"FifteenAbilityNumbers",
                    "{\"hero\": {\"name\": \"A\", \"abilities\": "
                    "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}}",
                    "$.hero.abilities"},
        RefusedCase{"SpellRowOfSeven",
                    "{\"hero\": {\"name\": \"A\", \"spells\": "
                    "[[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0]]}}",
                    "$.hero.spells[1]"},
        RefusedCase{"OpponentHpDiffers", "{\"opponents\": [{}, {\"hp\": 10, \"maxHp\": 12}]}",
                    "$.opponents[1].maxHp"},
        RefusedCase{"OpponentMpDiffers", "{\"opponents\": [{\"mp\": 0, \"maxMp\": 1}]}",
                    "$.opponents[0].maxMp"},
        // No data file keeps a character's ailments or enchantments, so none is dropped silently.
        RefusedCase{"SavegameWithAilments",
                    "{\"hero\": {\"name\": \"A\", \"ailments\": [\"Poison\"]}}", "$.hero.ailments"},
        RefusedCase{"OpponentWithEnchantments", "{\"opponents\": [{\"enchantments\": []}]}",
                    "$.opponents[0].enchantments"}),
    test::CaseName{});

TEST(KorvoData, BuildTakesTheFlexibleCharacterForm) {
    TempFolder folder;
    // The source mixes the forms build accepts: abilities, mimic skills and spells by name,
    // ailments as a number, elements as names, and many fields left out.
    folder.write("hero.json", std::string_view(R"({
        "hero": {
            "name": "Ann", "money": 7,
            "abilities": ["Steal", "2 Weapons"], "mimicSkills": ["Life Switch"],
            "spells": ["Fireball", "Meteor Storm"],
            "equipment": [{"name": "Knife", "category": 1, "dice": 1, "sides": 3,
                           "ailments": 3, "bonusSpd": 1}],
            "inventory": [{}, {"name": "Ore", "category": 0, "elements": ["Fire", "Earth"]}]
        }
    })"));
    Outcome run = korvoData(folder, {"build", "hero.json", "-o", "Ann.plr"});
    ASSERT_EQ(run.status, 0) << run.err;
    // AfterLastRecord::Refused makes trailing bytes an error, so the savegame build wrote has
    // none.
    const Parsed<Character> hero = readSavegame(folder.read("Ann.plr"), AfterLastRecord::Refused);
    ASSERT_TRUE(hero.ok());
    Character expected;
    expected.name = "Ann";
    expected.money = 7;
    // "Steal" and "2 Weapons" set abilities 0 and 15 to 1.
    expected.abilities[0] = expected.abilities[15] = 1;
    expected.mimicSkills[13] = 1;
    // The spell list is a flat list of names, each mapped to its row and column.
    expected.spells[0][0] = expected.spells[3][7] = 1;
    // The number 3 in the source becomes Poison | Curse.
    expected.equipment[0] = Item{.ailments = Ailment::Poison | Ailment::Curse,
                                 .dice = 1,
                                 .sides = 3,
                                 .bonusSpd = 1,
                                 .category = 1,
                                 .name = "Knife"};
    expected.inventory[1] =
        Item{.elements = Element::Fire | Element::Earth, .category = 0, .name = "Ore"};
    // expected starts as a default Character, so every field the source left out must come out as
    // its default.
    EXPECT_EQ(hero.value(), expected);

    folder.write("opponents.json",
                 std::string_view(R"({"version": 2, "opponents": [{"maxHp": 12, "mp": 3}]})"));
    // --kind opponents is given although the document already has an opponents key.
    run = korvoData(folder, {"build", "--kind", "opponents", "opponents.json", "-o", "OPP.DAT"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Parsed<std::vector<Character>> opponents = readOpponentFile(folder.read("OPP.DAT"));
    ASSERT_TRUE(opponents.ok());
    ASSERT_EQ(opponents.value().size(), 1u);
    // hp, left out, takes maxHp's 12, and mp's 3 stays; points, also left out, come out as 40.
    EXPECT_EQ(opponents.value()[0].hp, 12);
    EXPECT_EQ(opponents.value()[0].mp, 3);
    EXPECT_EQ(opponents.value()[0].points, 40);
}

TEST(KorvoData, BuildIntoAPlaceThatCannotBeWrittenFails) {
    TempFolder folder;
    folder.write("items.json", std::string_view("{\"items\": [{}]}"));
    // ITEM.DAT is a directory with something inside, so no file can be written in its place.
    std::filesystem::create_directories(folder / "ITEM.DAT" / "inside");
    const Outcome run = korvoData(folder, {"build", "items.json", "-o", "ITEM.DAT"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("ITEM.DAT: ", 0), 0u) << run.err;
    // The directory and its contents survive the failed build.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "ITEM.DAT" / "inside"));
}

// ---- check ----

void writeGameFolder(const TempFolder& folder, const std::vector<Item>& items,
                     const std::vector<Character>& opponents) {
    // Writes only the two files that check looks at.
    folder.write("ITEM.DAT", writeItemFile(items));
    folder.write("OPP.DAT", writeOpponentFile(opponents));
}

TEST(KorvoData, CheckPassesAPlayableFolderQuietly) {
    TempFolder folder;
    writeGameFolder(folder, goodItems(), goodOpponents());
    // A playable folder exits 0 with no output on either stream.
    const Outcome run = korvoData(folder, {"check", "."});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
}

// Columns: how a playable folder is spoilt, the lines standard error must hold, in order.
struct CheckCase {
    const char* what;
    void (*spoil)(const TempFolder&);
    // Problem texts relative to the folder; the test prefixes each with the folder's path.
    std::vector<std::string> problems;
};

class KorvoDataCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(KorvoDataCheck, WritesOneLinePerProblem) {
    TempFolder folder;
    writeGameFolder(folder, goodItems(), goodOpponents());
    GetParam().spoil(folder);
    // The folder's full path is passed, so each problem line begins with it.
    const Outcome run = korvoData(folder, {"check", folder.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    std::string expected;
    for (const std::string& problem : GetParam().problems) {
        // Each expected line is the folder path joined with the problem text, ending in a newline.
        expected += (folder.path() / problem).string() + "\n";
    }
    // Standard error must equal these lines in this order, so check reports every problem and
    // nothing more.
    EXPECT_EQ(run.err, expected);
}

// Starts from the good items, so the change is the only thing wrong.
void withItems(const TempFolder& folder, void (*change)(std::vector<Item>&)) {
    std::vector<Item> items = goodItems();
    change(items);
    folder.write("ITEM.DAT", writeItemFile(items));
}

// Starts from the 15 good opponents, so the change is the only thing wrong.
void withOpponents(const TempFolder& folder, void (*change)(std::vector<Character>&)) {
    std::vector<Character> opponents = goodOpponents();
    change(opponents);
    folder.write("OPP.DAT", writeOpponentFile(opponents));
}

// Both missing files are reported, the item file first. Within one entry, a subtype problem comes
// before a sides problem. Entry 6, armor with 2 dice and no sides, gives no line, and neither does
// entry 5's subtype 11, so the dice rule and the subtype ranges depend on the category.
INSTANTIATE_TEST_SUITE_P(
    KorvoData, KorvoDataCheck,
    ::testing::Values(
        CheckCase{"BothMissing",
                  [](const TempFolder& f) {
                      std::filesystem::remove(f / "ITEM.DAT");
                      std::filesystem::remove(f / "OPP.DAT");
                  },
                  {"ITEM.DAT: missing or unreadable", "OPP.DAT: missing or unreadable"}},
        CheckCase{"EntryZeroNotEmpty",
                  [](const TempFolder& f) {
                      // Entry 0 must have category 7; a medicine item has category 6.
                      withItems(f, [](auto& items) { items[0] = test::medicine(1, 1); });
                  },
                  {"ITEM.DAT: entry 0: the empty item has category 6, not 7"}},
        CheckCase{"StockMissing",
                  [](const TempFolder& f) { withItems(f, [](auto& items) { items.resize(31); }); },
                  {"ITEM.DAT: entry 31: missing; the shop stocks it",
                   "ITEM.DAT: entry 32: missing; the shop stocks it"}},
        CheckCase{"ItemOutOfRange",
                  [](const TempFolder& f) {
                      withItems(f, [](auto& items) {
                          items[3].category = 8;
                          items[4].subtype = 6;
                          items[5] = Item{.dice = 2, .category = Category::Range, .subtype = 11};
                          items[6] = Item{.dice = 2, .category = Category::Armor};
                          items[7] = Item{.category = Category::Scroll, .subtype = 1};
                          items[8] = Item{
                              .dice = 1, .sides = -1, .category = Category::Weapon, .subtype = -1};
                      });
                  },
                  {"ITEM.DAT: entry 3: category 8 is outside 0 to 7",
                   "ITEM.DAT: entry 4: subtype 6 is outside 0 to 5 for category 1",
                   "ITEM.DAT: entry 5: 2 dice need sides of at least 1, not 0",
                   "ITEM.DAT: entry 7: subtype 1 is outside 0 to 0 for category 5",
                   "ITEM.DAT: entry 8: subtype -1 is outside 0 to 5 for category 1",
                   "ITEM.DAT: entry 8: 1 dice need sides of at least 1, not -1"}},
        CheckCase{"ItemFileOfAnotherVersionReadAsLegacy",
                  [](const TempFolder& f) {
                      // With byte 0 no longer the data version 2, the file is read as legacy until
                      // a name length runs past the end, and only that one line is reported.
                      Bytes bytes = writeItemFile(goodItems());
                      bytes[0] = 1;
                      f.write("ITEM.DAT", bytes);
                  },
                  {"ITEM.DAT: byte 668: name length 16777216 runs past the end of the file"}},
        CheckCase{
            "FourteenOpponents",
            [](const TempFolder& f) { f.write("OPP.DAT", writeOpponentFile(goodOpponents(14))); },
            {"OPP.DAT: 14 opponents; the Korvo needs at least 15"}},
        CheckCase{"OpponentItemOutOfRange",
                  [](const TempFolder& f) {
                      withOpponents(f, [](auto& opponents) {
                          // The untouched item in inventory slot 2 has category 7, per the
                          // message, whose subtype range is 0 to 0.
                          opponents[3].inventory[2].subtype = 2;
                          opponents[14].equipment[0].sides = 0;
                      });
                  },
                  {"OPP.DAT: entry 3: inventory 2: subtype 2 is outside 0 to 0 for category 7",
                   "OPP.DAT: entry 14: equipment 0: 1 dice need sides of at least 1, not 0"}},
        CheckCase{"OpponentVersionOne",
                  [](const TempFolder& f) {
                      // Unlike the item file, an opponent file of another version is not read as
                      // legacy; it is refused at byte 0.
                      Bytes bytes = writeOpponentFile(goodOpponents());
                      bytes[0] = 1;
                      f.write("OPP.DAT", bytes);
                  },
                  {"OPP.DAT: byte 0: data version 1, not 2"}}),
    test::CaseName{});

TEST(KorvoData, CheckNamesALegacyItemFile) {
    TempFolder folder;
    writeGameFolder(folder, goodItems(), goodOpponents());
    ByteWriter legacy;
    // 33 records, entry 0 of category 7 and the rest category 6, yet check reports only one line,
    // that the file is legacy.
    for (int record = 0; record < 33; ++record) {
        for (int i = 0; i < 51; ++i) {
            legacy.write(std::int32_t{i == 1 ? (record == 0 ? 7 : 6) : 0});
        }
        legacy.writeString("Tonic");
    }
    folder.write("ITEM.DAT", legacy.bytes());
    const Outcome run = korvoData(folder, {"check", "."});
    EXPECT_EQ(run.status, 1);
    // The path reads "./ITEM.DAT" because "." was passed.
    EXPECT_EQ(run.err,
              "./ITEM.DAT: does not start with the data version 2 (read as the legacy layout)\n");
}

// ---- Garbage ----

TEST(KorvoData, NoInputCrashesIt) {
    TempFolder folder;
    // A fixed seed, so every run tries the same inputs and a failing round can be repeated.
    GameRandom random(20240601);
    // Two opponents only, so any OPP.DAT that dump still reads is printed and then refused.
    const Bytes good[] = {oddItemFile(), writeOpponentFile(goodOpponents(2)),
                          writeSavegame(oddCharacter("Ann"))};
    const char* names[] = {"ITEM.DAT", "OPP.DAT", "Ann.plr"};
    for (int round = 0; round < 30; ++round) {
        // Rounds cycle through the three kinds in turn.
        const std::size_t kind = static_cast<std::size_t>(round % 3);
        Bytes bytes = good[kind];
        // Even rounds cut the file to a random shorter length.
        if (round % 2 == 0) {
            bytes.resize(static_cast<std::size_t>(random.below(static_cast<int>(bytes.size()))));
        }
        // Then a few random bytes are overwritten; the empty check stops indexing into a file that
        // was cut to nothing.
        for (int flips = random.below(8); flips > 0 && !bytes.empty(); --flips) {
            const auto at = static_cast<std::size_t>(random.below(static_cast<int>(bytes.size())));
            bytes[at] = static_cast<std::uint8_t>(random.rand());
        }
        folder.write(names[kind], bytes);
        const Outcome dump = korvoData(folder, {"dump", names[kind]});
        // Only exit 0 or 1 is allowed; a crash, or a 2 meant for usage errors, fails the round.
        ASSERT_TRUE(dump.status == 0 || dump.status == 1) << dump.status << " " << dump.err;

        // Whatever dump shows of a current-layout file (also one it then refuses, as an OPP.DAT
        // of too few opponents) is built back to the very same bytes; a
        // cut-off dump is refused.
        folder.write("garbage.json",
                     round % 2 == 0 ? dump.out.substr(0, dump.out.size() / 2) : dump.out);
        // On even rounds build gets only the first half of the dump text, which must be refused
        // with 1 rather than crash.
        const Outcome build = korvoData(folder, {"build", "garbage.json", "-o", "rebuilt"});
        ASSERT_TRUE(build.status == 0 || build.status == 1) << build.status << " " << build.err;
        // A document without "layout" counts as current. Legacy dumps are rebuilt in the current
        // layout, so their bytes would differ and are not compared.
        if (!dump.out.empty() && build.status == 0 &&
            json::parse(dump.out).value("layout", "current") == "current") {
            // bytes is the damaged file as written this round, not the good fixture.
            EXPECT_EQ(folder.read("rebuilt"), bytes) << "round " << round;
        }
        // Removed so a rebuilt file from one round cannot stand in for a later round's.
        std::filesystem::remove(folder / "rebuilt");
        // check sees whatever ITEM.DAT and OPP.DAT earlier rounds left, which may be missing or
        // damaged, and must still exit 0 or 1.
        const Outcome check = korvoData(folder, {"check", "."});
        ASSERT_TRUE(check.status == 0 || check.status == 1) << check.status << " " << check.err;
    }
}

}  // namespace
}  // namespace korvo
