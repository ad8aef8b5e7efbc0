/*
 * Tests the opponent file format and loading of OPP.DAT. writeOpponentFile and readOpponentFile
 * turn a list of Characters into bytes and back, and loadOpponentDatabase reads the file from a
 * folder. The database accepts fifteen opponents and refuses fourteen. On load, each Ore in an
 * opponent's inventory gets a size rolled from the shared Random, in opponent and slot order;
 * equipped ore is left alone. A refused file gives a failure message and icon and no opponents.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteFixtures.h"
#include "CaseName.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "data/OpponentDatabase.h"

namespace korvo {
namespace {

using test::i32At;
using test::putI32;
using test::TempFolder;

// Every number is derived from `number` so that records differ. Opponent 1 has HP 11, MP 1 and 20
// points.
Character opponent(int number) {
    Character c;
    c.name = "Opponent " + std::to_string(number);
    c.hp = c.maxHp = 10 + number;
    c.mp = c.maxMp = number;
    c.pow = 2;
    c.mag = 3;
    c.spd = 4;
    c.points = 20 * number;
    c.money = 5;
    c.equipment[Slot::RightHand] = test::weapon("Club", 4, 1, 4);
    return c;
}

std::vector<Character> opponents(int count) {
    std::vector<Character> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(opponent(i));
    }
    return list;
}

// Only `sides` differs between calls, so the tests can see whether a roll replaced the stored
// size.
Item ore(int size) {
    return Item{.dice = 3, .sides = size, .category = Category::Ore, .name = "Silver"};
}

// After the 4-byte version (2), a record starts with eight int32 numbers. Abilities follow at byte
// 32, mimic skills at 48 and spells at 64, with 8 bytes per level. The right-hand weapon's
// category is at 96 and its dice at 100. The opponent's name length and its 10 characters close
// the file.
TEST(OpponentFile, RecordHoldsPowMagSpdInThatOrder) {
    Character c = opponent(1);
    c.pow = 6;
    c.mag = 7;
    c.spd = 8;
    c.abilities[13] = 1;
    c.mimicSkills[1] = 1;
    c.spells[1][2] = 1;
    const Bytes bytes = writeOpponentFile({c});
    // "Opponent 1" and "Club" are the only names: 700 bytes plus 14.
    ASSERT_EQ(bytes.size(), 4 + 700 + 14u);
    EXPECT_EQ(i32At(bytes, 0), 2);
    const std::size_t record = 4;
    // lead, HP, MP, Pow, Mag, Spd, points, money
    const int numbers[] = {0, 11, 1, 6, 7, 8, 20, 5};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(i32At(bytes, record + 4 * i), numbers[i]) << "number " << i;
    }
    EXPECT_EQ(bytes.at(record + 32 + 13), 1);     // abilities
    EXPECT_EQ(bytes.at(record + 48 + 1), 1);      // mimic skills
    EXPECT_EQ(bytes.at(record + 64 + 8 + 2), 1);  // spells, level 1 column 2
    EXPECT_EQ(i32At(bytes, record + 96), Category::Weapon);
    EXPECT_EQ(i32At(bytes, record + 96 + 4), 4);
    EXPECT_EQ(i32At(bytes, bytes.size() - 14), 10);  // the opponent's name length
}

// Three inventory ores get rolls 0, 49 and 32767. The sizes fit roll % 50 + 1: 1, 50 and 32767 %
// 50 + 1 = 18. The stored sizes (99, 0, 1) play no part. The equipped ore keeps 77, and Poison is
// not kept by the file.
TEST(OpponentDatabase, LoadsEveryOpponentAndRollsInventoryOre) {
    TempFolder folder;
    std::vector<Character> list = opponents(15);
    list[0].inventory[1] = ore(99);
    list[0].inventory[4] = ore(0);
    list[0].equipment[Slot::SecondAccessory] = ore(77);
    list[0].ailments = Ailment::Poison;  // not stored
    list[5].inventory[9] = ore(1);
    folder.write("OPP.DAT", writeOpponentFile(list));

    ScriptedRandom random({0, 49, 32767});
    const OpponentDatabaseLoad load = loadOpponentDatabase(folder.path(), random);
    ASSERT_TRUE(load.loaded());
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(load.opponents.count(), 15);
    EXPECT_EQ(load.opponents.at(0).inventory[1].sides, 1);
    EXPECT_EQ(load.opponents.at(0).inventory[4].sides, 50);
    EXPECT_EQ(load.opponents.at(5).inventory[9].sides, 18);
    EXPECT_EQ(load.opponents.at(0).equipment[Slot::SecondAccessory].sides, 77);

    // Each expected character is given the rolled sizes and cleared ailments, so all fields can
    // then be compared whole.
    list[0].inventory[1].sides = 1;
    list[0].inventory[4].sides = 50;
    list[5].inventory[9].sides = 18;
    list[0].ailments = 0;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(load.opponents.at(i), list[static_cast<std::size_t>(i)]) << i;
    }
}

// The simulator rolls a visit's ore on opponents it read once, as every visit's read does.
TEST(OpponentDatabase, RollsOreSizesOnOpponentsReadBefore) {
    // Rolls 149 and 50 give 149 % 50 + 1 = 50 and 50 % 50 + 1 = 1, taken in list order. The
    // equipped ore draws no roll.
    std::vector<Character> list = opponents(3);
    list[0].inventory[2] = ore(7);
    list[0].equipment[Slot::FirstAccessory] = ore(7);
    list[2].inventory[0] = ore(7);
    ScriptedRandom random({149, 50});
    rollOreSizes(list, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(list[0].inventory[2].sides, 50);
    EXPECT_EQ(list[0].equipment[Slot::FirstAccessory].sides, 7);
    EXPECT_EQ(list[2].inventory[0].sides, 1);
}

// The record keeps one HP and one MP number, from the current values. On read the maxima are set
// equal to them (99 becomes 20, 1 becomes 6), and enchantments are not kept.
TEST(OpponentFile, HpAndMpStandForTheMaxima) {
    Character c = opponent(3);
    c.hp = 20;
    c.maxHp = 99;
    c.mp = 6;
    c.maxMp = 1;
    c.enchantments = Enchantment::Haste;
    const Parsed<std::vector<Character>> read = readOpponentFile(writeOpponentFile({c}));
    ASSERT_TRUE(read.ok());
    const Character& loaded = read.value().at(0);
    EXPECT_EQ(loaded.hp, 20);
    EXPECT_EQ(loaded.maxHp, 20);
    EXPECT_EQ(loaded.mp, 6);
    EXPECT_EQ(loaded.maxMp, 6);
    EXPECT_EQ(loaded.enchantments, 0);
}

// Columns: what stands at OPP.DAT, the message and icon the player is shown. No ore is rolled
// for a file that is refused.
struct RefusedCase {
    const char* what;
    // Null means no OPP.DAT is written, so the load meets a missing file.
    Bytes (*bytes)();
    std::string_view text;
    Icon icon;
};

// The ore on the last opponent means a load that wrongly got as far as rolling would draw from an
// empty ScriptedRandom.
Bytes fifteenWith(void (*spoil)(Bytes&)) {
    std::vector<Character> list = opponents(15);
    list[14].inventory[0] = ore(5);
    Bytes bytes = writeOpponentFile(list);
    spoil(bytes);
    return bytes;
}

// The last opponent's name, "Opponent 14", and its length take the last 15 bytes.
constexpr std::size_t kLastNameLength = 15;

class RefusedOpponentDatabase : public ::testing::TestWithParam<RefusedCase> {};

// Every refusal must leave no opponents and carry a failure with the case's text and icon.
TEST_P(RefusedOpponentDatabase, ShowsTheMessageAndEndsTheVisit) {
    TempFolder folder;
    if (GetParam().bytes != nullptr) {
        folder.write("OPP.DAT", GetParam().bytes());
    }
    ScriptedRandom noRolls;
    const OpponentDatabaseLoad load = loadOpponentDatabase(folder.path(), noRolls);
    EXPECT_FALSE(load.loaded());
    EXPECT_EQ(load.opponents.count(), 0);
    ASSERT_TRUE(load.failure);
    EXPECT_EQ(load.failure->text, GetParam().text);
    EXPECT_EQ(load.failure->icon, GetParam().icon);
}

// Only a missing file uses its own text with a stop icon. Each damaged file uses the corrupt text
// with no icon: a wrong version, no bytes, fourteen records, a cut or extra byte, a negative or
// huge name length, or an absurd dice count.
INSTANTIATE_TEST_SUITE_P(
    OpponentDatabase, RefusedOpponentDatabase,
    ::testing::Values(
        RefusedCase{"Missing", nullptr, kNoOpponentDatabaseText, Icon::Stop},
        RefusedCase{"VersionOne", [] { return fifteenWith([](Bytes& b) { putI32(b, 0, 1); }); },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"EmptyFile", [] { return Bytes{}; }, kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"FourteenOpponents", [] { return writeOpponentFile(opponents(14)); },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"CutShortInsideARecord",
                    [] { return fifteenWith([](Bytes& b) { b.resize(b.size() - 3); }); },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"PartOfARecordAfterTheLast",
                    [] { return fifteenWith([](Bytes& b) { b.push_back(0); }); },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"NegativeNameLength",
                    [] {
                        // This overwrites the last opponent's name length.
                        return fifteenWith(
                            [](Bytes& b) { putI32(b, b.size() - kLastNameLength, -11); });
                    },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"WeaponOfAllTheDice",
                    [] {
                        std::vector<Character> list = opponents(15);
                        // The largest int32 dice count is written out and must be refused on load.
                        list[3].equipment[Slot::RightHand].dice = 0x7FFFFFFF;
                        return writeOpponentFile(list);
                    },
                    kOpponentDatabaseCorruptText, Icon::None},
        RefusedCase{"HugeNameLength",
                    [] {
                        // The name length claims far more bytes than remain.
                        return fifteenWith(
                            [](Bytes& b) { putI32(b, b.size() - kLastNameLength, 0x7FFFFFFF); });
                    },
                    kOpponentDatabaseCorruptText, Icon::None}),
    test::CaseName{});

// The second record starts after the version, the first record's 700 bytes and the 4-byte length
// and 10-byte name of "Opponent 0". Keeping 10 of its bytes leaves lead and HP whole, so the error
// points at MP, 8 bytes in. A version of 7 is refused at offset 0, and the message names it.
TEST(OpponentFile, RefusalNamesTheOffset) {
    Bytes bytes = writeOpponentFile(opponents(2));
    const std::size_t secondRecord = 4 + 700 + 10 + 4 * 1;
    bytes.resize(secondRecord + 10);
    const Parsed<std::vector<Character>> read = readOpponentFile(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().offset, secondRecord + 8);  // MP, the first field not whole

    putI32(bytes, 0, 7);
    const Parsed<std::vector<Character>> other = readOpponentFile(bytes);
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().offset, 0u);
    EXPECT_NE(other.error().what.find("version 7"), std::string::npos) << other.error().what;
}

}  // namespace
}  // namespace korvo
