/*
 * Checks the words shown on the item information screen and the status panels. describeItem gives
 * each item a category word, a subtype word, two number labels, the titles of its bit pages and a
 * bonus line. senseTrace and comprehensiveTexts give a Character's status lines. Every
 * picture-place array puts each ailment, enchantment or element bit in exactly one place, and the
 * last enchantment row differs between the status screen and the item screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TestItems.h"
#include "info/ItemDescription.h"
#include "info/PicturePlaces.h"
#include "info/StatusTexts.h"

namespace korvo {
namespace {

using Titles = std::vector<std::string_view>;

// Columns: the item, and the words the information screen gives it.
struct WordsCase {
    // Printed by PrintTo so that a failing case is named by its label.
    const char* what;
    Item item;
    std::string_view category;
    std::string_view subtype;
    std::string_view first;
    std::string_view second;
    // Titles of the pages of bit flags shown for the item; items with no such pages have none.
    Titles pages;
};

// gtest finds this overload through argument-dependent lookup and uses it to print the parameter,
// instead of dumping the struct's bytes.
void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.what;
}

class ItemWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ItemWords, FollowTheCategory) {
    const WordsCase& c = GetParam();
    const ItemDescription d = describeItem(c.item);
    EXPECT_EQ(d.categoryWord, c.category);
    EXPECT_EQ(d.subtypeWord, c.subtype);
    EXPECT_EQ(d.firstLabel, c.first);
    EXPECT_EQ(d.secondLabel, c.second);
    EXPECT_EQ(d.bitPageTitles, c.pages);
}

// Shared by the shield, the accessory and the unknown category cases.
const Titles kWornPages = {"Resists Ailments", "Enchantments", "Elementals"};
// Shared by the arrows, launcher, throwing weapon and weapon cases, including a weapon with an
// unknown subtype.
const Titles kAttackPages = {"Attack Effects", "Enchantments", "Elementals"};

INSTANTIATE_TEST_SUITE_P(
    ItemDescription, ItemWords,
    ::testing::Values(
        WordsCase{"Arrows", test::ammunition(7, 20, 3), "Range", "Arrow(s)", "Damage", "Number",
                  kAttackPages},
        WordsCase{"Launcher", test::launcher(4), "Range", "22 guage", "Hit Dice", "Sides",
                  kAttackPages},
        WordsCase{"ThrowingWeapon", test::ammunition(Subtype::ThrowingWeapon, 1), "Range",
                  "Throwing weapon", "Hit Dice", "Sides", kAttackPages},
        WordsCase{"Shield", test::shield(), "Armor", "Shield", "Defense", "M Def", kWornPages},
        WordsCase{"Weapon", test::twoHandedSword(), "Weapon", "Two-handed Sword", "Hit Dice",
                  "Sides", kAttackPages},
        WordsCase{"Medicine", test::medicine(1, 1), "Medicine", "", "HP", "MP",
                  Titles{"Cures Ailments", "Grants Enchantments"}},
        WordsCase{"Accessory", test::accessory("Ring"), "Accessory", "", "Defense", "M Def",
                  kWornPages},
        WordsCase{"Ore", test::simpleItem(Category::Ore, "Ore"), "Ore", "", "Rarity", "Size",
                  Titles{}},
        WordsCase{"Scroll", test::simpleItem(Category::Scroll, "Scroll"), "Scroll", "", "Group",
                  "Spell", Titles{}},
        WordsCase{"Nothing", Item{}, "Nothing", "", "", "", Titles{}},
        WordsCase{"UnknownCategory", test::simpleItem(9, "Oddity"), "", "", "", "", kWornPages},
        WordsCase{"UnknownSubtype", test::weapon("Odd Sword", 6), "Weapon", "", "Hit Dice", "Sides",
                  kAttackPages}),
    test::CaseName{});

// Columns: bonus, the Pow, Spd and Mag flags, the bonus line.
struct BonusCase {
    int bonus;
    bool pow, spd, mag;
    // Expected text of describeItem's bonus line.
    std::string line;
};

class BonusLine : public ::testing::TestWithParam<BonusCase> {};

TEST_P(BonusLine, NamesTheRaisedStatistics) {
    Item item = test::accessory("Ring");
    item.statBonus = GetParam().bonus;
    item.bonusPow = GetParam().pow;
    item.bonusSpd = GetParam().spd;
    item.bonusMag = GetParam().mag;
    // The cases show the form: "+N to" followed by the flagged statistics in the order Pow, Spd,
    // Mag. A bonus of 0 gives an empty line whatever the flags say, and a bonus with no flags ends
    // at "to".
    EXPECT_EQ(describeItem(item).bonusLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(ItemDescription, BonusLine,
                         ::testing::Values(BonusCase{2, true, false, true, "+2 to Pow Mag"},
                                           BonusCase{0, true, true, true, ""},
                                           BonusCase{-1, false, true, false, "+-1 to Spd"},
                                           BonusCase{3, false, false, false, "+3 to"}));

TEST(StatusTexts, SenseTraceNamesHpAndAilments) {
    Character bully;
    bully.name = "Dockside Bully";
    bully.maxHp = 20;
    bully.hp = 12;
    // With no ailments, the trace says so instead of leaving the list empty.
    EXPECT_EQ(senseTrace(bully), "Sense showed Dockside Bully: HP 12 of 20; no ailments.");
    bully.ailments = Ailment::Sleep | Ailment::Poison;
    // With HpUp the maximum shown goes from the stored 20 to 40, while HP stays at 12.
    bully.addEnchantments(Enchantment::HpUp);  // the maximum as the panel shows it
    // Poison is printed before Sleep, even though Sleep was named first when the set was built.
    EXPECT_EQ(senseTrace(bully), "Sense showed Dockside Bully: HP 12 of 40; Poison, Sleep.");
}

TEST(StatusTexts, NewHero) {
    const std::array<std::string, 10> expected = {
        "Damage 1-1",   "Defense 0",  "M Defense 0",    "Spell Power 0", "Spell Fail 25%",
        "Accuracy 46%", "Evasion 3%", "Spell Dodge 3%", "Skill power 2", "Reputation 4"};
    // A default Character already has nonzero derived values, such as a spell fail of 25% and an
    // accuracy of 46%.
    EXPECT_EQ(comprehensiveTexts(Character{}), expected);
}

// Every bit has exactly one place on its page.
template <std::size_t N, typename Bits>
bool placesEachBitOnce(const std::array<Bits, N>& places) {
    // The union of the bits seen so far.
    unsigned seen = 0;
    for (const Bits bit : places) {
        // Each entry must be a single bit, and a bit already seen means a duplicate place.
        if (std::popcount(static_cast<unsigned>(bit)) != 1 || (seen & bit) != 0) {
            return false;
        }
        seen |= bit;
    }
    // All N low bits must be covered; for N = 4 that means seen == 0b1111, so no bit is left
    // without a place.
    return seen == (1U << N) - 1;
}

TEST(PicturePlaces, PlaceEveryBitOnce) {
    EXPECT_TRUE(placesEachBitOnce(AILMENT_PLACES));
    EXPECT_TRUE(placesEachBitOnce(STATUS_ENCHANTMENT_PLACES));
    EXPECT_TRUE(placesEachBitOnce(ITEM_ENCHANTMENT_PLACES));
    EXPECT_TRUE(placesEachBitOnce(ELEMENT_PLACES));
}

TEST(PicturePlaces, LastEnchantmentRowDiffersBetweenStatusAndItemScreens) {
    // Columns: place in row 4, the status screen's bit, the item screen's bit.
    const struct {
        int place;
        EnchantmentSet status;
        EnchantmentSet item;
    } row4[] = {
        {0, Enchantment::Concentrate, Enchantment::Concentrate},
        {1, Enchantment::Rage, Enchantment::Rage},
        {2, Enchantment::Enchantment14, Enchantment::Enchantment15},
        {3, Enchantment::Enchantment15, Enchantment::Enchantment14},
    };
    for (const auto& c : row4) {
        SCOPED_TRACE(c.place);
        // Row 4 begins at index 12 of both arrays; its first two places agree on the two screens,
        // and Enchantment14 and Enchantment15 swap places.
        EXPECT_EQ(STATUS_ENCHANTMENT_PLACES[12 + c.place], c.status);
        EXPECT_EQ(ITEM_ENCHANTMENT_PLACES[12 + c.place], c.item);
    }
}

}  // namespace
}  // namespace korvo
