/*
 * Checks the battle-visit helpers. drawOpponentEntry turns a group and one roll into an opponent
 * entry, and out-of-range groups give -1. opponentBeaten looks only at HP. payPoints credits the
 * opponent's points unless the hero is ill. The spoils functions number the opponent's equipment
 * and then its inventory as one run of slots. Each spoils test copies the same fixed opponent from
 * spoiled(), and ScriptedRandom supplies the rolls so a test can also count how many were taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CaseName.h"
#include "Random.h"
#include "TestItems.h"
#include "battle/Visit.h"

namespace korvo {
namespace {

// Columns: the group, the roll, the opponent entry met.
struct DrawCase {
    const char* what;
    int group;
    int roll;
    int entry;
};

// Each row seeds the script with exactly its roll; remaining() being 0 afterwards proves one roll
// was consumed, no more and no fewer.
class OpponentDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(OpponentDraw, TakesOneRoll) {
    const DrawCase& c = GetParam();
    ScriptedRandom random({c.roll});
    EXPECT_EQ(drawOpponentEntry(c.group, random), c.entry);
    EXPECT_EQ(random.remaining(), 0u);
}

// The rows agree with group × 4 + roll mod 4 for groups 0 to 3 (Beasts: 4 mod 4 = 0 gives 8) and
// with roll mod 15 from group 4 on (Hellspawn: 32767 mod 15 = 7, Monsters: 15 mod 15 = 0).
INSTANTIATE_TEST_SUITE_P(
    Visit, OpponentDraw,
    ::testing::Values(DrawCase{"RuffiansFirst", 0, 0, 0}, DrawCase{"RuffiansLast", 0, 7, 3},
                      DrawCase{"FightersFirst", 1, 0, 4}, DrawCase{"FightersLast", 1, 3, 7},
                      DrawCase{"BeastsFirst", 2, 4, 8}, DrawCase{"BeastsLast", 2, 3, 11},
                      // Entry 11 is never a Warrior: 7 takes its place.
                      DrawCase{"WarriorsElevenBecomesSeven", 3, 0, 7},
                      DrawCase{"WarriorsTwelve", 3, 1, 12}, DrawCase{"WarriorsLast", 3, 3, 14},
                      DrawCase{"Robots", 4, 17, 2}, DrawCase{"Champions", 5, 14, 14},
                      DrawCase{"Monsters", 6, 15, 0}, DrawCase{"Heroes", 7, 11, 11},
                      DrawCase{"Mechs", 8, 7, 7}, DrawCase{"Hellspawn", 9, 32767, 7}),
    test::CaseName{});

// The script holds no rolls, and -1 and 10 sit just outside the groups 0 to 9 named below.
TEST(Visit, NoGroupNoDraw) {
    ScriptedRandom random;
    EXPECT_EQ(drawOpponentEntry(-1, random), -1);
    EXPECT_EQ(drawOpponentEntry(10, random), -1);
}

TEST(Visit, GroupNames) {
    EXPECT_EQ(OPPONENT_GROUP_NAMES[0], "Ruffians");
    EXPECT_EQ(OPPONENT_GROUP_NAMES[3], "Warriors");
    EXPECT_EQ(OPPONENT_GROUP_NAMES[9], "Hellspawn");
}

// HP 0 counts as beaten, while the Death ailment with HP 3 left does not.
TEST(Visit, OnlyAnOpponentWithoutHpIsBeaten) {
    Character opponent;
    opponent.hp = 0;
    EXPECT_TRUE(opponentBeaten(opponent));
    opponent.hp = 3;
    opponent.ailments = Ailment::Death;
    EXPECT_FALSE(opponentBeaten(opponent));
}

// Columns: the hero's ailments, the opponent's points, the hero's points afterwards (from 40),
// the points withheld.
struct PaymentCase {
    const char* what;
    AilmentSet ailments;
    int points;
    int heroPoints;
    int withheld;
};

class Payment : public ::testing::TestWithParam<PaymentCase> {};

// A default hero starts at 40 points, so a healthy win over 25 gives 65; Illness keeps the hero at
// 40 and returns the whole 25 as withheld.
TEST_P(Payment, PaysTheOpponentsPointsUnlessIll) {
    const PaymentCase& c = GetParam();
    Character hero;
    hero.ailments = c.ailments;
    Character opponent;
    opponent.points = c.points;
    EXPECT_EQ(payPoints(hero, opponent), c.withheld);
    EXPECT_EQ(hero.points, c.heroPoints);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Visit, Payment, ::testing::Values(
    PaymentCase{"Healthy",                  0,                                25, 65, 0},
    PaymentCase{"Ill",                      Ailment::Illness,                 25, 40, 25},
    PaymentCase{"IllAgainstNoPoints",       Ailment::Illness,                 0,  40, 0},
    PaymentCase{"OtherAilmentsDoNotMatter", Ailment::All & ~Ailment::Illness, 25, 65, 0},
    PaymentCase{"NothingToPay",             0,                                0,  40, 0}),
    test::CaseName{});
// clang-format on

TEST(Visit, WithheldPointsAreNamed) {
    // The withheld amount is written into the message as a number.
    EXPECT_EQ(pointsWithheldText(25), "You are ill: the 25 points of this victory are lost.");
}

// An opponent with a sword in the right hand, 12 arrows as its second accessory, ore of rarity 2
// and size 3 in inventory slot 2 and a worthless scroll in slot 7.
Character spoiled() {
    // Equipment slot indices come from the Slot names, so the spoils numbering below depends on
    // their order.
    Character opponent;
    opponent.equipment[Slot::RightHand] = test::weapon("Sword");
    opponent.equipment[Slot::SecondAccessory] = test::ammunition(7, 12, 2);
    opponent.inventory[2] = Item{.dice = 2, .sides = 3, .category = Category::Ore, .name = "Ore"};
    opponent.inventory[7] = Item{.category = Category::Scroll, .name = "Blank"};
    return opponent;
}

// Columns: the spoils slot, the item's name there, whether it can be taken.
struct SpoilsCase {
    const char* what;
    int slot;
    const char* name;
    bool takable;
};

class SpoilsSlots : public ::testing::TestWithParam<SpoilsCase> {};

// Spoils slots 0 to 4 are the equipment and 5 to 14 the inventory, so slot 7 is inventory[2] (the
// ore) and slot 12 is inventory[7] (the scroll); empty slots and the worthless scroll cannot be
// taken.
TEST_P(SpoilsSlots, NumberEquipmentThenInventory) {
    const SpoilsCase& c = GetParam();
    const Character opponent = spoiled();
    EXPECT_EQ(spoilsItem(opponent, c.slot).name, c.name);
    EXPECT_EQ(canTakeSpoils(opponent, c.slot), c.takable);
}

INSTANTIATE_TEST_SUITE_P(Visit, SpoilsSlots,
                         ::testing::Values(SpoilsCase{"RightHand", 0, "Sword", true},
                                           SpoilsCase{"EmptyLeftHand", 1, "", false},
                                           SpoilsCase{"SecondAccessory", 4, "Ammo 7", true},
                                           SpoilsCase{"FirstInventorySlot", 5, "", false},
                                           SpoilsCase{"OreWithRarityAndSize", 7, "Ore", true},
                                           SpoilsCase{"WorthlessScroll", 12, "Blank", false},
                                           SpoilsCase{"LastInventorySlot", 14, "", false}),
                         test::CaseName{});

// A failed take must leave the hero equal to a default Character, with no item and no money added.
TEST(Visit, NoSpoilsOutsideTheFifteenSlots) {
    const Character opponent = spoiled();
    EXPECT_FALSE(canTakeSpoils(opponent, -1));
    EXPECT_FALSE(canTakeSpoils(opponent, 15));
    Character hero;
    EXPECT_EQ(takeSpoils(hero, opponent, -1), SpoilsPlace::Nothing);
    EXPECT_EQ(hero, Character{});
}

// The arrows land in the first free inventory slot, and the starting 50 money is untouched.
TEST(Visit, SpoilsGoIntoTheInventory) {
    const Character opponent = spoiled();
    Character hero;
    EXPECT_EQ(takeSpoils(hero, opponent, 4), SpoilsPlace::Inventory);
    EXPECT_EQ(hero.inventory[0], opponent.equipment[Slot::SecondAccessory]);
    EXPECT_EQ(hero.money, 50);
}

// With every inventory slot filled by a non-stacking scroll, the 12 arrows are paid at 2 each,
// adding 24, and slot 0 keeps its letter.
TEST(Visit, SpoilsWithoutRoomArePaidAtTheirPrice) {
    const Character opponent = spoiled();
    Character hero;
    for (Item& slot : hero.inventory) {
        slot = test::simpleItem(Category::Scroll, "Letter");
    }
    EXPECT_EQ(takeSpoils(hero, opponent, 4), SpoilsPlace::Money);
    EXPECT_EQ(hero.money, 50 + 24);  // 12 arrows at 2
    EXPECT_EQ(hero.inventory[0].name, "Letter");
    EXPECT_EQ(spoilsPaidText(spoilsItem(opponent, 4)),
              "You have no room for 12 Ammo 7, so you get 24 for it.");
}

// A matching stack of 5 of the same ammunition absorbs the 12 even though no slot is free: sides
// holds the count, 5 + 12 = 17, and no money is paid.
TEST(Visit, SpoilsJoinAnEqualStackInAFullInventory) {
    const Character opponent = spoiled();
    Character hero;
    for (Item& slot : hero.inventory) {
        slot = test::simpleItem(Category::Scroll, "Letter");
    }
    hero.inventory[6] = test::ammunition(7, 5, 2);
    EXPECT_EQ(takeSpoils(hero, opponent, 4), SpoilsPlace::Inventory);
    EXPECT_EQ(hero.inventory[6].sides, 17);
    EXPECT_EQ(hero.money, 50);
}

}  // namespace
}  // namespace korvo
