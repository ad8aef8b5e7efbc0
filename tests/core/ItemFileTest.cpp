/*
 * Tests readItemFile, writeItemFile and loadItemDatabase on ITEM.DAT bytes built here by
 * currentFile and legacyFile. In the current layout a 4-byte header of 2 comes first, then the
 * records, each with 40 fixed bytes and a name stored as a 4-byte length followed by its bytes.
 * Any other first four bytes mean the legacy layout, where those bytes are the first record's
 * lead. Damaged bytes are read as far as they go and the offset of the damage is reported.
 * loadItemDatabase refuses a file with an item out of bounds, and a missing, empty, header-only or
 * folder ITEM.DAT, keeping one default item instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "data/Bytes.h"
#include "data/ItemFile.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::TempFolder;

// One current-layout record, field by field as ITEM.DAT stores it.
struct RawItem {
    // Read and thrown away; it never reaches the Item.
    std::int32_t lead = 0;
    std::int32_t category = Category::Nothing;
    std::int32_t subtype = 0;
    std::int32_t dice = 0;
    std::int32_t sides = 0;
    std::int32_t plus = 0;
    std::int32_t value = 0;
    std::int32_t statBonus = 0;
    // The three bonus flags, the elements and the two bit sets fill the 8 bytes after the eight
    // integers.
    std::uint8_t bonusPow = 0;
    std::uint8_t bonusSpd = 0;
    std::uint8_t bonusMag = 0;
    std::uint8_t elements = 0;
    std::uint16_t enchantments = 0;
    std::uint16_t ailments = 0;
    std::string name;
};

// Each record is 8 four-byte integers, 4 one-byte fields, 2 two-byte fields, a 4-byte name length
// and the name; "Sword" makes 40 + 4 + 5 = 49 bytes.
Bytes currentFile(const std::vector<RawItem>& records, std::uint32_t header = 2) {
    ByteWriter w;
    // The default of 2 marks the current layout; with any other value the reader takes the legacy
    // path.
    w.write(header);
    for (const RawItem& r : records) {
        for (std::int32_t n :
             {r.lead, r.category, r.subtype, r.dice, r.sides, r.plus, r.value, r.statBonus}) {
            w.write(n);
        }
        for (std::uint8_t b : {r.bonusPow, r.bonusSpd, r.bonusMag, r.elements}) {
            w.write(b);
        }
        w.write(r.enchantments);
        w.write(r.ailments);
        w.writeString(r.name);
    }
    return w.take();
}

// Most fields are nonzero, so a field read into the wrong place shows in the comparison.
const RawItem kSword{.category = 1,
                     .subtype = 1,
                     .dice = 2,
                     .sides = 6,
                     .plus = 1,
                     .value = 120,
                     .statBonus = 2,
                     .bonusPow = 1,
                     .bonusMag = 1,
                     .elements = 0x81,
                     .enchantments = 0x8001,
                     .ailments = 0x4002,
                     .name = "Sword"};
const RawItem kArrows{
    .category = 4, .subtype = 7, .dice = 1, .sides = 12, .value = 2, .name = "Arrows"};

// The Item that kSword must read as, with the same values in Item's own fields.
const Item kSwordItem{.elements = 0x81,
                      .enchantments = 0x8001,
                      .ailments = 0x4002,
                      .dice = 2,
                      .sides = 6,
                      .plus = 1,
                      .value = 120,
                      .statBonus = 2,
                      .bonusPow = 1,
                      .bonusMag = 1,
                      .category = 1,
                      .subtype = 1,
                      .name = "Sword"};
const Item kArrowsItem{
    .dice = 1, .sides = 12, .value = 2, .category = 4, .subtype = 7, .name = "Arrows"};

TEST(ItemFile, CurrentLayoutKeepsFileOrderAndEveryField) {
    // An all-default record reads as a default Item, and record order is kept.
    const ItemFile file = readItemFile(currentFile({RawItem{}, kSword, kArrows}));
    EXPECT_EQ(file.layout, ItemLayout::Current);
    EXPECT_FALSE(file.damage);
    EXPECT_EQ(file.items, (std::vector<Item>{Item{}, kSwordItem, kArrowsItem}));
}

TEST(ItemFile, WritesTheCurrentLayoutWithLeadsOfZero) {
    // Writing produces byte for byte what currentFile builds, including header 2 and leads of 0.
    EXPECT_EQ(writeItemFile({Item{}, kSwordItem, kArrowsItem}),
              currentFile({RawItem{}, kSword, kArrows}));
}

TEST(ItemFile, RecordLeadsAreReadAndDiscarded) {
    RawItem sword = kSword;
    sword.lead = -1;
    RawItem arrows = kArrows;
    // Any lead, negative or large, gives the same items as a lead of 0.
    arrows.lead = 0x12345678;
    EXPECT_EQ(readItemFile(currentFile({sword, arrows})).items,
              readItemFile(currentFile({kSword, kArrows})).items);
}

// ---- The legacy layout ----

// A legacy record: 52 four-byte integers (lead, category, subtype, five numbers, three bonus
// flags, forty bit flags, name length) and the name. `flags` holds integers 12 to 51.
struct LegacyRecord {
    std::int32_t lead = 0;
    std::int32_t category = 0;
    std::int32_t subtype = 0;
    // In order: dice, sides, plus, value and stat bonus.
    std::vector<std::int32_t> numbers = {0, 0, 0, 0, 0};
    // Pow, Spd and Mag; any nonzero value reads as 1.
    std::vector<std::int32_t> bonuses = {0, 0, 0};
    // 40 flags, each turning on one bit if it is not zero.
    std::vector<std::int32_t> flags = std::vector<std::int32_t>(40, 0);
    std::string name;
};

// No header is written; the first record's lead stands where the current layout keeps its header.
Bytes legacyFile(const std::vector<LegacyRecord>& records) {
    ByteWriter w;
    for (const LegacyRecord& r : records) {
        w.write(r.lead);
        w.write(r.category);
        w.write(r.subtype);
        // Integers 3 to 51 of the record, in this order.
        for (auto list : {&r.numbers, &r.bonuses, &r.flags}) {
            for (std::int32_t n : *list) {
                w.write(n);
            }
        }
        w.writeString(r.name);
    }
    return w.take();
}

TEST(ItemFile, HeaderOtherThanTheDataVersionIsTheFirstLegacyRecordsLead) {
    // A lead of 3 is not the header 2, so the file is read as legacy.
    LegacyRecord record{.lead = 3,
                        .category = 1,
                        .subtype = 2,
                        .numbers = {3, 4, 5, 60, 7},
                        .bonuses = {2, 0, -1},
                        .name = "Halberd"};
    const Bytes bytes = legacyFile({record, LegacyRecord{.category = 6, .name = "Tonic"}});
    // 52 × 4 = 208 bytes per record, plus 7 bytes of "Halberd" and 5 of "Tonic", for 428 bytes.
    ASSERT_EQ(bytes.size(), 2 * 208 + 7 + 5u);
    const ItemFile file = readItemFile(bytes);
    EXPECT_EQ(file.layout, ItemLayout::Legacy);
    EXPECT_FALSE(file.damage);
    // Bonuses {2, 0, -1} become Pow 1, Spd 0 and Mag 1: any nonzero value sets the flag.
    EXPECT_EQ(file.items, (std::vector<Item>{Item{.dice = 3,
                                                  .sides = 4,
                                                  .plus = 5,
                                                  .value = 60,
                                                  .statBonus = 7,
                                                  .bonusPow = 1,
                                                  .bonusMag = 1,
                                                  .category = 1,
                                                  .subtype = 2,
                                                  .name = "Halberd"},
                                             Item{.category = 6, .subtype = 0, .name = "Tonic"}}));
}

// Columns: stored category and subtype, the category and subtype they become.
struct LegacyTypeCase {
    const char* what;
    int storedCategory;
    int storedSubtype;
    int category;
    int subtype;
};

class LegacyTypes : public ::testing::TestWithParam<LegacyTypeCase> {};

TEST_P(LegacyTypes, MapToTheCategoriesAndSubtypesOfToday) {
    const LegacyTypeCase c = GetParam();
    // A lead of 1 keeps the first four bytes from reading as the current header.
    LegacyRecord record{.lead = 1, .category = c.storedCategory, .subtype = c.storedSubtype};
    const ItemFile file = readItemFile(legacyFile({record}));
    ASSERT_EQ(file.items.size(), 1u);
    // In the cases, categories 9, 12 and negative become 7 with subtype 0, out-of-range weapon
    // subtypes become 5, armor subtype 9 becomes 6, ammunition subtypes 11 and 15 become 10, and
    // an accessory loses its subtype.
    EXPECT_EQ(file.items[0].category, c.category);
    EXPECT_EQ(file.items[0].subtype, c.subtype);
}

INSTANTIATE_TEST_SUITE_P(ItemFile, LegacyTypes,
                         ::testing::Values(LegacyTypeCase{"OreStands", 0, 0, 0, 0},
                                           LegacyTypeCase{"MedicineStands", 6, 0, 6, 0},
                                           LegacyTypeCase{"CategoryNineIsNothing", 9, 3, 7, 0},
                                           LegacyTypeCase{"NegativeCategoryIsNothing", -2, 0, 7, 0},
                                           LegacyTypeCase{"BluntWeaponStands", 1, 4, 1, 4},
                                           LegacyTypeCase{"WeaponBeyondIsTwoHanded", 1, 7, 1, 5},
                                           LegacyTypeCase{"NegativeWeaponIsTwoHanded", 1, -3, 1, 5},
                                           LegacyTypeCase{"PlateMailStands", 2, 5, 2, 5},
                                           LegacyTypeCase{"ArmorBeyondIsShield", 2, 9, 2, 6},
                                           LegacyTypeCase{"AmmunitionStands", 4, 9, 4, 9},
                                           LegacyTypeCase{"ThrowingWeaponIsAmmo35", 4, 11, 4, 10},
                                           LegacyTypeCase{"RangeFifteenIsAmmo35", 4, 15, 4, 10},
                                           LegacyTypeCase{"AccessoryHasNoSubtype", 3, 5, 3, 0},
                                           LegacyTypeCase{"NothingHasNoSubtype", 12, 4, 7, 0}),
                         test::CaseName{});

// Which of the item's three bit sets a legacy flag feeds.
enum class Word { Elements, Enchantments, Ailments };

// Integers 12 to 51 of a legacy record, each with the bit it sets, by name.
struct LegacyFlagCase {
    int field;
    Word word;
    const char* name;
};

// Every integer from 12 to 51 appears once, with the name of the bit it sets.
constexpr LegacyFlagCase kLegacyFlags[] = {
    {12, Word::Elements, "Ice"},
    {13, Word::Elements, "Dark"},
    {14, Word::Elements, "Earth"},
    {15, Word::Elements, "Lightning"},
    {16, Word::Elements, "Fire"},
    {17, Word::Elements, "Holy"},
    {18, Word::Elements, "Water"},
    {19, Word::Elements, "Wind"},
    {20, Word::Enchantments, "DoubleAttack"},
    {21, Word::Enchantments, "Enchantment4"},
    {22, Word::Enchantments, "Armor"},
    {23, Word::Ailments, "Bind"},
    {24, Word::Ailments, "Ailment5"},
    {25, Word::Ailments, "Blind"},
    {26, Word::Ailments, "Ailment10"},
    {27, Word::Enchantments, "Enchantment9"},
    {28, Word::Ailments, "Curse"},
    {29, Word::Enchantments, "AutoParry"},
    {30, Word::Enchantments, "Enchantment15"},
    {31, Word::Enchantments, "Enchantment14"},
    {32, Word::Enchantments, "Concentrate"},
    {33, Word::Ailments, "Toad"},
    {34, Word::Enchantments, "Rage"},
    {35, Word::Enchantments, "HpUp"},
    {36, Word::Enchantments, "Haste"},
    {37, Word::Enchantments, "MpUp"},
    {38, Word::Enchantments, "Shield"},
    {39, Word::Ailments, "Poison"},
    {40, Word::Enchantments, "Reflect"},
    {41, Word::Enchantments, "Regen"},
    {42, Word::Ailments, "Death"},
    {43, Word::Ailments, "Silence"},
    {44, Word::Ailments, "Slow"},
    {45, Word::Ailments, "Stone"},
    {46, Word::Ailments, "Sleep"},
    {47, Word::Ailments, "Stun"},
    {48, Word::Enchantments, "Invisible"},
    {49, Word::Ailments, "Venom"},
    {50, Word::Ailments, "Illness"},
    {51, Word::Ailments, "Undead"},
};

// The position of a name in the list is its bit, so index 3 gives 8. An unknown name fails the
// test and gives 0.
template <typename Names>
unsigned bitNamed(const Names& names, std::string_view name) {
    for (std::size_t bit = 0; bit < names.size(); ++bit) {
        if (names[bit] == name) {
            return 1u << bit;
        }
    }
    ADD_FAILURE() << "no bit named " << name;
    return 0;
}

TEST(ItemFile, EachLegacyFlagSetsItsOwnBitWhenNotZero) {
    for (const LegacyFlagCase& flag : kLegacyFlags) {
        LegacyRecord record{.category = 2};
        // Field 16 takes 7 and every other field -1, showing that any nonzero value sets the bit,
        // not just 1.
        record.flags[static_cast<std::size_t>(flag.field - 12)] = flag.field == 16 ? 7 : -1;
        // A second, empty record shows that the flag does not carry over to the next item.
        const ItemFile file = readItemFile(legacyFile({record, LegacyRecord{}}));
        ASSERT_EQ(file.items.size(), 2u);
        const Item& item = file.items[0];
        const unsigned elements =
            flag.word == Word::Elements ? bitNamed(ELEMENT_NAMES, flag.name) : 0;
        const unsigned enchantments =
            flag.word == Word::Enchantments ? bitNamed(ENCHANTMENT_NAMES, flag.name) : 0;
        const unsigned ailments =
            flag.word == Word::Ailments ? bitNamed(AILMENT_NAMES, flag.name) : 0;
        EXPECT_EQ(item.elements, elements) << "field " << flag.field;
        EXPECT_EQ(item.enchantments, enchantments) << "field " << flag.field;
        EXPECT_EQ(item.ailments, ailments) << "field " << flag.field;
        // An empty legacy record reads as category 0, not as the default Item.
        EXPECT_EQ(file.items[1], Item{.category = 0}) << "field " << flag.field;
    }
}

// ---- Damaged files: the game reads them as it always has, the damage is named ----

TEST(ItemFile, RecordCutShortKeepsTheFieldsThatCouldBeRead) {
    Bytes bytes = currentFile({kSword, kArrows});
    // The second record starts after the 4-byte header and the 49-byte sword record, at 53.
    const std::size_t secondRecord = 4 + 44 + 5;
    // The value follows lead, category, subtype, dice, sides and plus, so it lies 4 + 20 bytes
    // into the record, at 77.
    const std::size_t valueOfSecond = secondRecord + 4 + 20;
    // Only 2 of the value's 4 bytes remain, so the value and everything after it cannot be read.
    bytes.resize(valueOfSecond + 2);
    const ItemFile file = readItemFile(bytes);
    ASSERT_EQ(file.items.size(), 2u);
    EXPECT_EQ(file.items[0], kSwordItem);
    // One item receives every record, so what the cut-off record could not give stays from the
    // record before it; the name is rebuilt from nothing.
    Item expected = kSwordItem;
    expected.category = 4;
    expected.subtype = 7;
    expected.dice = 1;
    expected.sides = 12;
    expected.plus = 0;
    expected.name = "";
    EXPECT_EQ(file.items[1], expected);
    ASSERT_TRUE(file.damage);
    // The damage is reported at the start of the field that could not be read.
    EXPECT_EQ(file.damage->offset, valueOfSecond);
}

TEST(ItemFile, NegativeNameLengthReadsNoNameAndIsDamage) {
    Bytes bytes = currentFile({kSword, kArrows});
    // The first record's name length follows the 4-byte header and its 40 fixed bytes.
    const std::size_t nameLength = 4 + 40;
    bytes[nameLength] = 0xFB;  // the length 5 becomes -5: "Sword" is read as the next record
    // The stored integers are little-endian: 0xFB followed by three 0xFF bytes is -5.
    bytes[nameLength + 1] = bytes[nameLength + 2] = bytes[nameLength + 3] = 0xFF;
    const ItemFile file = readItemFile(bytes);
    ASSERT_FALSE(file.items.empty());
    EXPECT_EQ(file.items[0].name, "");
    ASSERT_TRUE(file.damage);
    EXPECT_EQ(file.damage->offset, nameLength);
}

TEST(ItemFile, HugeNameLengthTakesOnlyTheBytesLeft) {
    RawItem sword = kSword;
    Bytes bytes = currentFile({sword});
    const std::size_t nameLength = 4 + 40;
    bytes[nameLength + 3] = 0x7F;  // 2 GiB and 5 bytes
    const ItemFile file = readItemFile(bytes);
    ASSERT_EQ(file.items.size(), 1u);
    // The name takes only the bytes left in the file, which are exactly "Sword", and the damage is
    // reported at the length.
    EXPECT_EQ(file.items[0].name, "Sword");
    ASSERT_TRUE(file.damage);
    EXPECT_EQ(file.damage->offset, nameLength);
}

TEST(ItemFile, NameLengthZeroGivesAnEmptyName) {
    const ItemFile file = readItemFile(currentFile({RawItem{.category = 3}}));
    ASSERT_EQ(file.items.size(), 1u);
    // A name length of 0 is valid, so there is no damage.
    EXPECT_EQ(file.items[0], Item{.category = 3});
    EXPECT_FALSE(file.damage);
}

// ---- The item database a game folder gives ----

class ItemDatabaseLoad : public ::testing::Test {
protected:
    // Each test gets a fresh folder.
    TempFolder folder;
};

TEST_F(ItemDatabaseLoad, InstallsTheRecordsInFileOrder) {
    // The first record is named so that the fallback entry can be recognised.
    folder.write("ITEM.DAT", currentFile({RawItem{.name = "(empty)"}, kSword, kArrows}));
    const ItemDatabase items = loadItemDatabase(folder.path());
    ASSERT_EQ(items.count(), 3);
    EXPECT_EQ(items.entry(1), kSwordItem);
    EXPECT_EQ(items.entry(2), kArrowsItem);
    // Indexes past the end, and negative ones, give entry 0.
    EXPECT_EQ(items.entry(3).name, "(empty)");
    EXPECT_EQ(items.entry(-1).name, "(empty)");
}

TEST_F(ItemDatabaseLoad, ReadsALegacyFile) {
    folder.write("ITEM.DAT",
                 legacyFile({LegacyRecord{.category = 7}, LegacyRecord{.name = "Ore"}}));
    const ItemDatabase items = loadItemDatabase(folder.path());
    ASSERT_EQ(items.count(), 2);
    // The legacy category 7 record comes first, and the "Ore" record at entry 1 reads as category
    // 0.
    EXPECT_EQ(items.entry(1), (Item{.category = 0, .name = "Ore"}));
}

// Columns: what stands at ITEM.DAT. Each leaves the one default item.
struct NoRecordCase {
    const char* what;
    Bytes bytes;
};

class ItemDatabaseWithoutRecords : public ItemDatabaseLoad,
                                   public ::testing::WithParamInterface<NoRecordCase> {};

TEST_P(ItemDatabaseWithoutRecords, HoldsOneDefaultItem) {
    // Starting with an item shows that the load replaces what the database held.
    ItemDatabase items({test::weapon("Left over")});
    // The case label chooses the setup: a folder named ITEM.DAT, no file at all, or the case's
    // bytes written as the file.
    if (std::string(GetParam().what) == "Folder") {
        std::filesystem::create_directory(folder / "ITEM.DAT");
    } else if (std::string(GetParam().what) != "Missing") {
        folder.write("ITEM.DAT", GetParam().bytes);
    }
    items = loadItemDatabase(folder.path());
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.entry(0), Item{});
}

// Columns: an ITEM.DAT with an item beyond the item bounds, and where its reading says the
// damage lies. The game refuses the whole file as a missing one: one default item.
struct OutOfBoundsCase {
    const char* what;
    Bytes bytes;
    std::size_t damageAt;
};

class ItemDatabaseOutOfBounds : public ItemDatabaseLoad,
                                public ::testing::WithParamInterface<OutOfBoundsCase> {};

// The expected offsets follow the layout: AllTheDice is 4 + 44 + 12 = 60, after a first record
// with an empty name; OneDieTooMany is 4 + 12 = 16; OneSideTooMany is 4 + 16 = 20; the legacy file
// has no header, so its dice are at 12.
TEST_P(ItemDatabaseOutOfBounds, IsRefusedWhole) {
    // readItemFile alone reports where the damage lies, but loadItemDatabase refuses the whole
    // file.
    const ItemFile file = readItemFile(GetParam().bytes);
    ASSERT_TRUE(file.damage);
    EXPECT_EQ(file.damage->offset, GetParam().damageAt);
    folder.write("ITEM.DAT", GetParam().bytes);
    const ItemDatabase items = loadItemDatabase(folder.path());
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.entry(0), Item{});
}

// A copy of kSword with its dice and sides replaced, for testing the bounds.
RawItem swordWith(std::int32_t dice, std::int32_t sides) {
    RawItem sword = kSword;
    sword.dice = dice;
    sword.sides = sides;
    return sword;
}

// Offsets: the header, then each current record's lead, category and subtype before its dice.
INSTANTIATE_TEST_SUITE_P(
    ItemFile, ItemDatabaseOutOfBounds,
    ::testing::Values(
        OutOfBoundsCase{"AllTheDice", currentFile({RawItem{}, swordWith(0x7FFFFFFF, 6)}),
                        4 + 44 + 12},
        OutOfBoundsCase{"OneDieTooMany", currentFile({swordWith(1001, 6), kArrows}), 4 + 12},
        OutOfBoundsCase{"OneSideTooMany", currentFile({swordWith(2, 100001)}), 4 + 16},
        OutOfBoundsCase{"LegacyDice", legacyFile({LegacyRecord{.numbers = {5000, 1, 0, 0, 0}}}),
                        12}),
    test::CaseName{});

TEST_F(ItemDatabaseLoad, ItemsAtTheBoundsAreTaken) {
    // 1000 dice and 100000 sides are accepted, while 1001 dice or 100001 sides cause the file to
    // be refused, so the bounds are inclusive.
    folder.write("ITEM.DAT", currentFile({RawItem{}, swordWith(1000, 100000)}));
    const ItemDatabase items = loadItemDatabase(folder.path());
    ASSERT_EQ(items.count(), 2);
    EXPECT_EQ(items.entry(1).dice, 1000);
}

// HeaderOnly is the 4-byte header 2 with no records after it; EmptyFile has no bytes at all.
INSTANTIATE_TEST_SUITE_P(ItemFile, ItemDatabaseWithoutRecords,
                         ::testing::Values(NoRecordCase{"Missing", {}}, NoRecordCase{"Folder", {}},
                                           NoRecordCase{"EmptyFile", {}},
                                           NoRecordCase{"HeaderOnly", {2, 0, 0, 0}}),
                         test::CaseName{});

}  // namespace
}  // namespace korvo
