/*
 * Tests the savegame. writeSavegame turns a Character into bytes, and readSavegame parses them
 * back into a Parsed result whose error carries the offset where reading stopped. saveHero writes
 * "<name>.plr" into a folder by way of a "<name>.plr.tmp" file. loadHero finds the file by the
 * hero's name and fills the hero only when the whole file parses, and savedHeroNames lists the
 * folder's savegames. Temporary folders hold real files, links and pipes, so the checks see on
 * disk what the save and load left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ByteFixtures.h"
#include "CaseName.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "data/Savegame.h"
#include "model/Character.h"

namespace korvo {
namespace {

using test::i32At;
using test::putI32;
using test::TempFolder;

// A default hero with only the name set. loadHero uses the name to find the file, so loads start
// from this.
Character namedHero(std::string name) {
    Character hero;
    hero.name = std::move(name);
    return hero;
}

// A hero with something in every field the savegame holds.
Character seasonedHero() {
    Character hero = namedHero("Bo");
    hero.hp = 31;
    hero.mp = 7;
    hero.maxHp = 40;
    hero.maxMp = 12;
    hero.pow = 6;
    hero.spd = 5;
    hero.mag = 4;
    hero.points = 321;
    // A negative amount, so the number's sign must survive the round trip.
    hero.money = -17;
    hero.abilities[2] = 1;
    hero.abilities[15] = 1;
    hero.mimicSkills[8] = 1;
    hero.spells[3][7] = 1;
    hero.spells[0][4] = 1;
    hero.equipment[Slot::RightHand] = test::ammunition(7, 12, 2);
    hero.equipment[Slot::LeftHand] = test::launcher(1);
    hero.equipment[Slot::Armor] = test::armor("Mail", 30, 8);
    // The armor also fills the item's three bit words, which the offsets test finds from +31 to
    // +35.
    hero.equipment[Slot::Armor].enchantments = Enchantment::HpUp;
    hero.equipment[Slot::Armor].ailments = Ailment::Poison | Ailment::Stone;
    hero.equipment[Slot::Armor].elements = Element::Earth;
    hero.inventory[9] = test::medicine(12, 3, Ailment::Blind);
    hero.inventory[0] = Item{.dice = 3, .sides = 40, .category = Category::Ore, .name = "Ore"};
    return hero;
}

// 711 = 8 bytes of version and name length, 3 for "Ann", 36 for nine numbers and 64 learned bytes,
// as the next test's offsets show. The other 600 hold the item records of a hero with no items.
TEST(Savegame, NewHeroNamedAnnTakes711Bytes) {
    EXPECT_EQ(writeSavegame(namedHero("Ann")).size(), 711u);
}

TEST(Savegame, FieldsStandAtTheirOffsets) {
    const Character hero = seasonedHero();
    const Bytes bytes = writeSavegame(hero);
    // Every field after the name moves by the name's length, so the offsets below are a fixed part
    // plus n.
    const std::size_t n = 2;  // "Bo"
    // Offset 0 holds the version, 2, and offset 4 holds the name's length.
    EXPECT_EQ(i32At(bytes, 0), 2);
    EXPECT_EQ(i32At(bytes, 4), 2);
    EXPECT_EQ(bytes.at(8), 'B');
    // hp, mp, maxHp, maxMp, pow, spd, mag, points, money
    const int numbers[] = {31, 7, 40, 12, 6, 5, 4, 321, -17};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(i32At(bytes, 8 + n + 4 * i), numbers[i]) << "number " << i;
    }
    // The nine 4-byte numbers end at 44 + n. Then come 16 ability bytes, 16 mimic-skill bytes and
    // 32 spell bytes, eight to a level, so level 3 column 7 is 3 * 8 + 7 = 31.
    EXPECT_EQ(bytes.at(44 + n + 2), 1);  // abilities
    EXPECT_EQ(bytes.at(44 + n + 15), 1);
    EXPECT_EQ(bytes.at(60 + n + 8), 1);     // mimic skills
    EXPECT_EQ(bytes.at(76 + n + 4), 1);     // spells, level 0 column 4
    EXPECT_EQ(bytes.at(76 + n + 31), 1);    // level 3 column 7
    const std::size_t rightHand = 108 + n;  // 12 arrows
    // An item record is 40 bytes before its name: category at +0, subtype at +4, dice at +8, sides
    // at +12 and the name's length at +36.
    EXPECT_EQ(i32At(bytes, rightHand + 0), Category::Range);
    EXPECT_EQ(i32At(bytes, rightHand + 4), 7);
    EXPECT_EQ(i32At(bytes, rightHand + 12), 12);
    EXPECT_EQ(i32At(bytes, rightHand + 20), 2);
    EXPECT_EQ(i32At(bytes, rightHand + 36), 6);  // "Ammo 7"
    // Each record is followed by its name, so the next item starts 40 bytes plus the name's length
    // later.
    const std::size_t leftHand = rightHand + 40 + 6;
    const std::size_t armor = leftHand + 40 + 10;  // "Launcher 1"
    EXPECT_EQ(i32At(bytes, armor + 8), 30);
    EXPECT_EQ(bytes.at(armor + 31), Element::Earth);
    EXPECT_EQ(bytes.at(armor + 32), Enchantment::HpUp);
    // The ailments take two bytes, low byte first: Poison sits in the first and Stone's bits in
    // the second.
    EXPECT_EQ(bytes.at(armor + 34), Ailment::Poison);
    EXPECT_EQ(bytes.at(armor + 35), Ailment::Stone >> 8);
}

TEST(Savegame, SaveAndLoadGiveTheHeroBackWithoutBitWords) {
    TempFolder folder;
    Character hero = seasonedHero();
    ASSERT_EQ(saveHero(hero, folder.path()), SaveResult::Saved);
    // After a successful save no temporary file is left beside the savegame.
    EXPECT_TRUE(std::filesystem::exists(folder / "Bo.plr"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Bo.plr.tmp"));

    // These hero-wide bit words are set before a second save that overwrites the first. The load
    // below shows that they are not kept.
    hero.ailments = Ailment::Poison;
    hero.enchantments = Enchantment::Haste;
    ASSERT_EQ(saveHero(hero, folder.path()), SaveResult::Saved);

    // The name picks the file, and every other field comes from it.
    Character loaded = namedHero("Bo");
    ASSERT_EQ(loadHero(loaded, folder.path()), LoadResult::Loaded);
    Character expected = seasonedHero();
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(loaded.ailments, 0);
    EXPECT_EQ(loaded.enchantments, 0);
    const Item& arrows = loaded.equipment[Slot::RightHand];
    EXPECT_EQ(arrows.sides, 12);
    // The count shown in the name comes from sides, and 24 matches 12 arrows times the 2 given to
    // test::ammunition.
    EXPECT_EQ(arrows.displayName(), "12 Ammo 7");
    EXPECT_EQ(arrows.price(), 24);
}

// Columns: the file the savegame lies in, the name stored in it, a second name for the same file
// (a hard link stands in for a file system that ignores letter case), the name typed, and the
// name the hero goes by: the stored one only where it names the very file that was read.
struct StoredNameCase {
    const char* what;
    const char* file;
    const char* stored;
    const char* sameFile;
    const char* typed;
    const char* heroName;
};

class StoredName : public ::testing::TestWithParam<StoredNameCase> {};

TEST_P(StoredName, IsTakenOnlyWhereItNamesTheFileRead) {
    const StoredNameCase& c = GetParam();
    TempFolder folder;
    const Bytes stored = writeSavegame(namedHero(c.stored));
    // The file holds a savegame storing c.stored, whatever the file itself is called.
    folder.write(c.file, stored);
    // An empty sameFile column means no second name is made.
    if (*c.sameFile != '\0') {
        std::filesystem::create_hard_link(folder / c.file, folder / c.sameFile);
    }
    // The typed name picks the file to read, and the stored name may replace it on the hero.
    Character hero = namedHero(c.typed);
    ASSERT_EQ(loadHero(hero, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(hero.name, c.heroName);

    // The save goes back to the file the hero came from, and leaves the others alone.
    hero.money = 4321;
    ASSERT_EQ(saveHero(hero, folder.path()), SaveResult::Saved);
    // Loading again under the name the hero now goes by must find the money just saved, so the
    // save went to the file that was read.
    Character again = namedHero(c.heroName);
    ASSERT_EQ(loadHero(again, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(again.money, 4321);
    // Where the stored name differs from the typed one and has no file of its own, the save must
    // not have made one.
    if (std::string(c.stored) != c.typed && *c.sameFile == '\0') {
        EXPECT_FALSE(std::filesystem::exists(folder / (std::string(c.stored) + ".plr")));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Savegame, StoredName, ::testing::Values(
    StoredNameCase{"Same",                      "Ann.plr",  "Ann", "",        "Ann",  "Ann"},
    StoredNameCase{"CaseOnAFileSystemOfCase",   "ann.plr",  "Ann", "",        "ann",  "ann"},
    StoredNameCase{"CaseOnAFileSystemWithout",  "ann.plr",  "Ann", "Ann.plr", "ann",  "Ann"},
    StoredNameCase{"ACopiedSavegame",           "Ann2.plr", "Ann", "",        "Ann2", "Ann2"},
    StoredNameCase{"ALinkOfAnotherName",        "Ann2.plr", "Ann", "Ann.plr", "Ann2", "Ann2"}),
    test::CaseName{});
// clang-format on

TEST(Savegame, HeroWithoutNameIsNeitherWrittenNorRead) {
    // A file called just ".plr" holds a good savegame, which is the file a hero without a name
    // would point to.
    TempFolder folder;
    folder.write(".plr", writeSavegame(seasonedHero()));
    Character hero;
    EXPECT_EQ(loadHero(hero, folder.path()), LoadResult::Missing);
    // The failed load leaves the hero exactly as it was.
    EXPECT_EQ(hero, Character{});
    // Nothing is written, and that is a failure the player is told of.
    EXPECT_EQ(saveHero(hero, folder.path()), SaveResult::Failed);
    // The stray file keeps its bytes.
    EXPECT_EQ(folder.read(".plr"), writeSavegame(seasonedHero()));
}

// The names the name window refuses, which a savegame from elsewhere may store.
const char* const kRefusedNames[] = {"../x", "", "   ", "a/b", "Ann\x1b[2J", "..\\x"};

TEST(Savegame, HeroWhoseNameTheWindowRefusesIsNeverWritten) {
    TempFolder folder;
    const std::filesystem::path game = folder / "game";
    // The subfolder "a" exists so that "a/b" would have somewhere to land if it were written.
    std::filesystem::create_directories(game / "a");
    for (const char* name : kRefusedNames) {
        Character hero = seasonedHero();
        hero.name = name;
        EXPECT_EQ(saveHero(hero, game), SaveResult::Failed) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(game / "a"));
    // Each count of 1 shows that nothing appeared beside "game", where "../x" would go, or inside
    // it besides "a".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game), {}), 1);
}

TEST(Savegame, StoredNameTheWindowRefusesMakesTheSavegameCorrupt) {
    for (const char* name : kRefusedNames) {
        // Each refused name gets a fresh folder, in a savegame stored as "Bo.plr" and read back
        // under that name.
        TempFolder folder;
        Character stored = seasonedHero();
        stored.name = name;
        const Bytes bytes = writeSavegame(stored);
        folder.write("Bo.plr", bytes);
        Character hero = namedHero("Bo");
        EXPECT_EQ(loadHero(hero, folder.path()), LoadResult::Corrupt) << name;
        EXPECT_EQ(hero, namedHero("Bo")) << name;
        const Parsed<Character> read = readSavegame(bytes, AfterLastRecord::Ignored);
        ASSERT_FALSE(read.ok()) << name;
        // The error points at offset 4, where the name's length is stored, not at the name's
        // bytes.
        EXPECT_EQ(read.error().offset, 4u) << name;  // the name's length
    }
}

// Columns: what stands where the savegame "Bo.plr" goes. The save fails and leaves it as it is.
struct StandingCase {
    const char* what;
    void (*make)(const TempFolder&);
};

class NotARegularFile : public ::testing::TestWithParam<StandingCase> {};

TEST_P(NotARegularFile, IsNeverReplacedBySave) {
    TempFolder folder;
    folder.write("elsewhere", std::string_view("precious"));
    // A regular file and a folder are made first, as targets for the links that some cases build.
    std::filesystem::create_directory(folder / "folder");
    GetParam().make(folder);
    const std::filesystem::path target = folder / "Bo.plr";
    // symlink_status does not follow links, so the type recorded belongs to the entry itself: a
    // pipe or a link.
    const auto before = std::filesystem::symlink_status(target).type();

    EXPECT_EQ(saveHero(seasonedHero(), folder.path()), SaveResult::Failed);
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
    EXPECT_EQ(folder.read("elsewhere"), Bytes({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    // The link to nothing must not have been followed to create its target.
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Bo.plr.tmp"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Savegame, NotARegularFile,
    ::testing::Values(
        StandingCase{"Pipe", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "Bo.plr").c_str(), 0600), 0); }},
        StandingCase{"LinkToNothing", [](const TempFolder& f) { std::filesystem::create_symlink(f / "nowhere", f / "Bo.plr"); }},
        StandingCase{"LinkToAFolder", [](const TempFolder& f) { std::filesystem::create_symlink(f / "folder", f / "Bo.plr"); }},
        StandingCase{"LinkToAPipe", [](const TempFolder& f) {
            // The link leads to a pipe made beside it, so only a look past the link shows that the
            // save would end in a pipe.
            ASSERT_EQ(::mkfifo((f / "pipe").c_str(), 0600), 0);
            std::filesystem::create_symlink(f / "pipe", f / "Bo.plr"); }}),
    test::CaseName{});
// clang-format on

TEST(Savegame, SaveThroughAPlayersLinkKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "game");
    std::filesystem::create_directories(folder / "shared");
    folder.write("shared/Bo.plr", writeSavegame(namedHero("Bo")));
    // The game folder's Bo.plr is a link into another folder, where an older savegame lies.
    std::filesystem::create_symlink(folder / "shared" / "Bo.plr", folder / "game" / "Bo.plr");

    ASSERT_EQ(saveHero(seasonedHero(), folder / "game"), SaveResult::Saved);
    // The link itself survives the save, and the new bytes land in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "game" / "Bo.plr"));
    EXPECT_EQ(folder.read("shared/Bo.plr"), writeSavegame(seasonedHero()));
    // No temporary file is left in the link's target folder either.
    EXPECT_FALSE(std::filesystem::exists(folder / "shared" / "Bo.plr.tmp"));
    Character loaded = namedHero("Bo");
    ASSERT_EQ(loadHero(loaded, folder / "game"), LoadResult::Loaded);
    EXPECT_EQ(loaded, seasonedHero());
}

TEST(Savegame, MissingFileLeavesANewHero) {
    TempFolder folder;
    Character hero = namedHero("Cid");
    // With no file, the hero stays as typed, a new hero.
    EXPECT_EQ(loadHero(hero, folder.path()), LoadResult::Missing);
    EXPECT_EQ(hero, namedHero("Cid"));
}

// Columns: how a good savegame of "Bo" is spoilt. Each is refused whole and left on disk as it
// was.
struct CorruptCase {
    const char* what;
    void (*spoil)(Bytes&);
};

class CorruptSavegame : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptSavegame, IsRefusedAndLeftAlone) {
    TempFolder folder;
    Bytes bytes = writeSavegame(seasonedHero());
    GetParam().spoil(bytes);
    folder.write("Bo.plr", bytes);
    Character hero = namedHero("Bo");
    // Loaded heroes come back with no ailments, as the round-trip test shows, so the curse
    // surviving proves that the load changed nothing.
    hero.ailments = Ailment::Curse;
    EXPECT_EQ(loadHero(hero, folder.path()), LoadResult::Corrupt);
    Character unchanged = namedHero("Bo");
    unchanged.ailments = Ailment::Curse;
    EXPECT_EQ(hero, unchanged);
    // The spoilt file is left on disk byte for byte.
    EXPECT_EQ(folder.read("Bo.plr"), bytes);
}

// The dice of the right hand's item stand after the version, "Bo", the numbers and the learned
// bytes, and the item's category and subtype.
constexpr std::size_t kRightHandDice = 108 + 2 + 8;

// The name length of the last inventory item, "Tonic", stands 9 bytes before the end.
void putLastNameLength(Bytes& b, std::int32_t length) {
    // The record's length field is 4 bytes and "Tonic" is 5, hence 9.
    putI32(b, b.size() - 9, length);
}

// For "Bo" the name ends at 10, the numbers at 46 and the spells at 110, so resize(9), resize(30)
// and resize(100) each cut inside one of them. resize(3) cuts the 4-byte version, and pop_back
// drops the last letter of "Tonic". A length of 6 for "Tonic" needs one byte more than is left.
INSTANTIATE_TEST_SUITE_P(
    Savegame, CorruptSavegame,
    ::testing::Values(
        CorruptCase{"VersionOne", [](Bytes& b) { putI32(b, 0, 1); }},
        CorruptCase{"VersionWithMajorOne", [](Bytes& b) { putI32(b, 0, 0x10002); }},
        CorruptCase{"EmptyFile", [](Bytes& b) { b.clear(); }},
        CorruptCase{"EndsInsideVersion", [](Bytes& b) { b.resize(3); }},
        CorruptCase{"EndsInsideName", [](Bytes& b) { b.resize(9); }},
        CorruptCase{"EndsInsideNumbers", [](Bytes& b) { b.resize(30); }},
        CorruptCase{"EndsInsideSpells", [](Bytes& b) { b.resize(100); }},
        CorruptCase{"EndsInsideLastItemName", [](Bytes& b) { b.pop_back(); }},
        CorruptCase{"NegativeNameLength", [](Bytes& b) { putI32(b, 4, -2); }},
        CorruptCase{"HugeNameLength", [](Bytes& b) { putI32(b, 4, 0x7FFFFFF0); }},
        CorruptCase{"NegativeItemNameLength", [](Bytes& b) { putLastNameLength(b, -1); }},
        CorruptCase{"ItemNameLengthPastTheEnd", [](Bytes& b) { putLastNameLength(b, 6); }},
        CorruptCase{"BlowOfTooManyDice", [](Bytes& b) { putI32(b, kRightHandDice, 1001); }},
        CorruptCase{"BlowOfAllTheDice", [](Bytes& b) { putI32(b, kRightHandDice, 0x7FFFFFFF); }},
        CorruptCase{"TooManySides", [](Bytes& b) { putI32(b, kRightHandDice + 4, 100001); }}),
    test::CaseName{});

TEST(Savegame, BytesAfterTheLastRecordAreIgnoredByTheGameOnly) {
    Bytes bytes = writeSavegame(seasonedHero());
    // end is where the good bytes stop, and the strict read must report the extra byte there.
    const std::size_t end = bytes.size();
    bytes.push_back(0);
    const Parsed<Character> lenient = readSavegame(bytes, AfterLastRecord::Ignored);
    ASSERT_TRUE(lenient.ok());
    EXPECT_EQ(lenient.value(), seasonedHero());
    const Parsed<Character> strict = readSavegame(bytes, AfterLastRecord::Refused);
    ASSERT_FALSE(strict.ok());
    EXPECT_EQ(strict.error().offset, end);
}

TEST(Savegame, RefusalNamesTheVersionFound) {
    Bytes bytes = writeSavegame(seasonedHero());
    putI32(bytes, 0, 1);
    const Parsed<Character> read = readSavegame(bytes, AfterLastRecord::Ignored);
    ASSERT_FALSE(read.ok());
    // The version is the first field, so its refusal is at offset 0.
    EXPECT_EQ(read.error().offset, 0u);
    EXPECT_NE(read.error().what.find("version 1"), std::string::npos) << read.error().what;
}

// Columns: what stands in the way of the new savegame. The save fails and the old one stays.
struct BlockedCase {
    const char* what;
    const char* folderName;
};

class BlockedSave : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedSave, ReportsFailureAndKeepsTheOldSavegame) {
    TempFolder folder;
    const Bytes old = writeSavegame(namedHero("Ann"));
    // When the folder takes the savegame's own name there can be no old file, so none is written.
    if (std::string(GetParam().folderName) != "Ann.plr") {
        folder.write("Ann.plr", old);
    }
    std::filesystem::create_directory(folder / GetParam().folderName);
    // The child "keep" lets the last checks see that the folder was neither removed nor replaced.
    std::filesystem::create_directory(folder / GetParam().folderName / "keep");

    EXPECT_EQ(saveHero(seasonedHero(), folder.path()),
              SaveResult::Saved);  // "Bo" is not in the way
    Character hero = seasonedHero();
    hero.name = "Ann";
    // Ann's save is the one blocked, either by the folder at Ann.plr or by the one at Ann.plr.tmp,
    // where the temporary file goes.
    EXPECT_EQ(saveHero(hero, folder.path()), SaveResult::Failed);
    if (std::string(GetParam().folderName) != "Ann.plr") {
        EXPECT_EQ(folder.read("Ann.plr"), old);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / GetParam().folderName / "keep"));
    // Ann.plr.tmp exists afterwards only where it is the blocking folder.
    EXPECT_EQ(std::filesystem::exists(folder / "Ann.plr.tmp"),
              std::string(GetParam().folderName) == "Ann.plr.tmp");
}

INSTANTIATE_TEST_SUITE_P(Savegame, BlockedSave,
                         ::testing::Values(BlockedCase{"FolderWhereTheSavegameGoes", "Ann.plr"},
                                           BlockedCase{"FolderWhereTheTemporaryFileGoes",
                                                       "Ann.plr.tmp"}),
                         test::CaseName{});

TEST(Savegame, SaveNeverWritesThroughALinkWhereTheTemporaryFileGoes) {
    TempFolder folder;
    folder.write("elsewhere", std::string_view("precious"));
    // The temporary file's name is taken by a link to a file with known bytes.
    std::filesystem::create_symlink(folder / "elsewhere", folder / "Bo.plr.tmp");
    EXPECT_EQ(saveHero(seasonedHero(), folder.path()), SaveResult::Failed);
    EXPECT_EQ(folder.read("elsewhere"), Bytes({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    // The failed save leaves no savegame either.
    EXPECT_FALSE(std::filesystem::exists(folder / "Bo.plr"));
}

TEST(Savegame, SaveIntoAMissingFolderFails) {
    TempFolder folder;
    EXPECT_EQ(saveHero(seasonedHero(), folder / "gone"), SaveResult::Failed);
}

TEST(SavedHeroes, AreOfferedTheMostRecentlySavedFirst) {
    TempFolder folder;
    const auto now = std::filesystem::file_time_type::clock::now();
    // file, seconds ago it was written
    const std::pair<const char*, int> files[] = {
        {"Old.plr", 300}, {"New.plr", 10}, {"Middle.plr", 100}, {"Also middle.plr", 100},
        {"notes.txt", 0}, {"ITEM.DAT", 0}, {".plr", 0},         {"Bo.plr.bak", 0},
    };
    // Each file's write time is set to its age in seconds before now. Names other than a plain
    // "<name>.plr", as well as the bare ".plr" and the folder Folder.plr, are left out of the
    // list.
    for (const auto& [name, age] : files) {
        std::filesystem::last_write_time(folder.write(name, "x"), now - std::chrono::seconds(age));
    }
    std::filesystem::create_directory(folder / "Folder.plr");
    // The newest comes first. Middle and Also middle share an age and come out in name order, with
    // ".plr" cut off.
    EXPECT_EQ(savedHeroNames(folder.path()),
              (std::vector<std::string>{"New", "Also middle", "Middle", "Old"}));
}

TEST(SavedHeroes, AFolderThatCannotBeReadHasNone) {
    TempFolder folder;
    EXPECT_TRUE(savedHeroNames(folder / "missing").empty());
    // folder.write returns the file's path, which is handed over here as if it were a folder.
    EXPECT_TRUE(savedHeroNames(folder.write("file", "x")).empty());
}

}  // namespace
}  // namespace korvo
