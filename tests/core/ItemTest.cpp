/*
 * Tests for Item and ItemDatabase: the default empty item, display names, prices by kind, merging
 * and consuming stacks, and how ItemDatabase falls back to entry 0. mergeStack, mergeOrSwap and
 * consumeOne each take the item that a vacated slot should become. Most tests pass
 * namedEmptyItem() there, so an equality check shows that the slot became that copy and not a
 * default Item.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CaseName.h"
#include "TestItems.h"
#include "model/Item.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::ammunition;

// Entry 0 carries a name so that the tests can tell a copy of it from a default item.
Item namedEmptyItem() {
    Item empty;
    empty.name = "(nothing)";
    return empty;
}

TEST(Item, DefaultIsAnEmptySlot) {
    const Item item;
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(item.category, Category::Nothing);
    EXPECT_EQ(item.subtype, 0);
    EXPECT_EQ(item.dice, 0);
    EXPECT_EQ(item.price(), 0);
    EXPECT_EQ(item.displayName(), "");
}

// A Range item of subtype 7 shows its count, read from `sides`, before its name. Setting sides to
// 12 turns "1 Arrows" into "12 Arrows". A throwing weapon and a plain weapon show only the name.
TEST(Item, DisplayNamePrefixesAmmunitionWithItsCount) {
    Item arrow = ammunition(7, 1);
    arrow.name = "Arrows";
    EXPECT_EQ(arrow.displayName(), "1 Arrows");
    arrow.sides = 12;
    EXPECT_EQ(arrow.displayName(), "12 Arrows");

    Item knife = ammunition(Subtype::ThrowingWeapon, 3);
    knife.name = "Throwing Knife";
    EXPECT_EQ(knife.displayName(), "Throwing Knife");
    EXPECT_EQ(test::weapon("Sword").displayName(), "Sword");
}

// Columns: the item, its price.
struct PriceCase {
    const char* what;
    Item item;
    int price;
};

class ItemPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ItemPrice, DependsOnTheKindOfItem) {
    EXPECT_EQ(GetParam().item.price(), GetParam().price);
}

// Worked prices. Ammunition is count times value (17 × 2 = 34). A throwing weapon costs its value
// of 7, whatever its dice and sides. A launcher (subtype 2) costs its value of 60. Ore is dice
// times sides (4 × 25 = 100), and its value of 999 is ignored. Medicine costs 10. An item left at
// Category::Nothing costs its value of 8.
INSTANTIATE_TEST_SUITE_P(
    Item, ItemPrice,
    ::testing::Values(
        PriceCase{"AmmunitionStack", ammunition(7, 17, 2), 34},
        PriceCase{"ThrowingWeapon",
                  Item{.dice = 2,
                       .sides = 5,
                       .value = 7,
                       .category = Category::Range,
                       .subtype = Subtype::ThrowingWeapon},
                  7},
        PriceCase{"Launcher",
                  Item{.sides = 9, .value = 60, .category = Category::Range, .subtype = 2}, 60},
        PriceCase{"Ore", Item{.dice = 4, .sides = 25, .value = 999, .category = Category::Ore},
                  100},
        PriceCase{"Medicine", test::medicine(10, 3), 10},
        PriceCase{"Nothing", Item{.dice = 3, .sides = 3, .value = 8}, 8}),
    test::CaseName{});

// 12 + 5 pieces give a stack of 17, priced 17 × 2 = 34. The merged-in item becomes exactly the
// empty item passed in.
TEST(Item, EqualStacksMerge) {
    Item stack = ammunition(7, 12, 2);
    Item more = ammunition(7, 5, 2);
    ASSERT_TRUE(stack.mergeStack(more, namedEmptyItem()));
    EXPECT_EQ(stack.sides, 17);
    EXPECT_EQ(stack.price(), 34);
    EXPECT_EQ(more, namedEmptyItem());
}

// Columns: a stack of 12 arrows (subtype 7, value 2, damage 1) is offered `other`.
struct NoMergeCase {
    const char* what;
    Item other;
};

class StacksThatDoNotMerge : public ::testing::TestWithParam<NoMergeCase> {};

// Each case differs from the 12-arrow stack in one field. A refused merge must leave the stack's
// count and every field of the other item as they were.
TEST_P(StacksThatDoNotMerge, LeaveBothItemsAsTheyWere) {
    Item stack = ammunition(7, 12, 2);
    Item other = GetParam().other;
    const Item before = other;
    EXPECT_FALSE(stack.mergeStack(other, namedEmptyItem()));
    EXPECT_EQ(stack.sides, 12);
    EXPECT_EQ(other, before);
}

// The cases change value (3), damage (2), subtype (8) or category (Weapon) in turn; all else
// matches the stack.
INSTANTIATE_TEST_SUITE_P(Item, StacksThatDoNotMerge,
                         ::testing::Values(NoMergeCase{"OtherValue", ammunition(7, 5, 3)},
                                           NoMergeCase{"OtherDamage", ammunition(7, 5, 2, 2)},
                                           NoMergeCase{"OtherSubtype", ammunition(8, 5, 2)},
                                           NoMergeCase{"NotRange",
                                                       Item{.dice = 1,
                                                            .sides = 5,
                                                            .value = 2,
                                                            .category = Category::Weapon,
                                                            .subtype = 7}}),
                         test::CaseName{});

// Even an exact copy of a throwing-weapon stack is refused, so these never combine by count.
TEST(Item, ThrowingWeaponsNeverMerge) {
    Item knives = ammunition(Subtype::ThrowingWeapon, 2);
    Item more = knives;
    EXPECT_FALSE(knives.mergeStack(more, Item{}));
}

// A sword and a ring cannot merge, so mergeOrSwap exchanges the two items whole.
TEST(Item, MergeOrSwapExchangesWhatDoesNotMerge) {
    Item sword = test::weapon("Sword");
    Item ring = test::accessory("Ring");
    sword.mergeOrSwap(ring, Item{});
    EXPECT_EQ(sword.name, "Ring");
    EXPECT_EQ(ring.name, "Sword");
}

// Each call takes one piece from `sides`. At the last piece the item becomes the given empty item
// instead of a stack of 0.
TEST(Item, ConsumingTheLastPieceLeavesEntryZero) {
    Item stack = ammunition(7, 2);
    stack.consumeOne(namedEmptyItem());
    EXPECT_EQ(stack.sides, 1);
    stack.consumeOne(namedEmptyItem());
    EXPECT_EQ(stack, namedEmptyItem());
}

// Any index past the end (3) or below zero (-1) returns entry 0, the named empty item. emptyItem()
// is that same entry.
TEST(ItemDatabase, EntryFallsBackToEntryZero) {
    const ItemDatabase items({namedEmptyItem(), test::weapon("Sword"), test::armor("Mail")});
    EXPECT_EQ(items.entry(1).name, "Sword");
    EXPECT_EQ(items.entry(2).name, "Mail");
    EXPECT_EQ(items.entry(3).name, "(nothing)");
    EXPECT_EQ(items.entry(-1).name, "(nothing)");
    EXPECT_EQ(items.emptyItem(), namedEmptyItem());
}

// With no items, or an empty vector, the database still holds one default Item, so entry 0 always
// exists. A non-empty list keeps its own size.
TEST(ItemDatabase, HoldsOneDefaultItemWhenMadeFromNone) {
    const ItemDatabase none;
    EXPECT_EQ(none.count(), 1);
    EXPECT_EQ(none.emptyItem(), Item{});

    const ItemDatabase madeEmpty(std::vector<Item>{});
    EXPECT_EQ(madeEmpty.count(), 1);
    EXPECT_EQ(madeEmpty.entry(0), Item{});

    EXPECT_EQ(ItemDatabase({namedEmptyItem(), test::weapon("Sword")}).count(), 2);
}

}  // namespace
}  // namespace korvo
