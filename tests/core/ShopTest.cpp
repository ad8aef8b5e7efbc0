/*
 * Tests the shop's dealings with a hero through a ScriptedPrompt. offerPurchase asks first and
 * only then checks money and room, while offerBrowse checks room before showing anything.
 * saleOffer prices what the shop pays, offerSale asks with Ok and Cancel and pays on Ok, and
 * shopItem picks stock from an ItemDatabase. Each deal returns a TownAnswer that is either done
 * with an amount or carries a refusal, and a refused deal leaves the hero unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "TestItems.h"
#include "town/Shop.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

// An accessory whose value is set directly, for tests that need a given price.
Item pricedAt(int value) {
    Item item = test::accessory("Trinket");
    item.value = value;
    return item;
}

TEST(Shop, BuyingWithExactlyEnoughMoneyLeavesNothing) {
    Character hero;
    hero.money = 30;
    ScriptedPrompt prompt({Answer::Yes});
    // The sword costs 30, as the question shows, so money of 30 is just enough.
    const TownAnswer answer = offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_TRUE(answer.isDone());
    EXPECT_EQ(answer.amount, 30);
    EXPECT_EQ(prompt.texts(), Texts{"Buy Short Sword for 30?"});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    EXPECT_EQ(hero.money, 0);
    // The empty inventory takes the sword in slot 0.
    EXPECT_EQ(hero.inventory[0].name, "Short Sword");
}

TEST(Shop, TooLittleMoneyIsRefusedAfterTheQuestion) {
    Character hero;
    hero.money = 29;
    ScriptedPrompt prompt({Answer::Yes});
    const TownAnswer answer = offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_EQ(answer.refusal, TownRefusal::NotEnoughMoney);
    EXPECT_EQ(answer.text, "You don't have enough money.");
    // The refusal is both shown as a second box and returned in answer.text.
    EXPECT_EQ(prompt.texts(), (Texts{"Buy Short Sword for 30?", "You don't have enough money."}));
    EXPECT_EQ(prompt.shown()[1].icon, Icon::None);
    EXPECT_EQ(hero.money, 29);
    EXPECT_TRUE(hero.inventory[0].isEmpty());
}

TEST(Shop, DecliningChangesNothing) {
    Character hero;
    const Character before = hero;
    ScriptedPrompt prompt({Answer::No});
    EXPECT_EQ(offerPurchase(hero, test::weapon("Short Sword"), prompt).refusal,
              TownRefusal::Declined);
    EXPECT_EQ(hero, before);
}

TEST(Shop, AFullInventoryRefusesWithTheReasonButTakesAMatchingStack) {
    Character hero;
    for (Item& item : hero.inventory) {
        item = test::simpleItem(Category::Ore, "Rock");
    }
    // Slot 6 holds arrows among the rocks, so only a matching stack can find room.
    hero.inventory[6] = test::ammunition(7, 12, 2);
    hero.money = 100;
    ScriptedPrompt prompt({Answer::Yes, Answer::Yes});

    const Character before = hero;
    EXPECT_EQ(offerPurchase(hero, test::weapon("Short Sword"), prompt).refusal,
              TownRefusal::NoRoom);
    // Yes was answered, yet nothing changed because no slot was free.
    EXPECT_EQ(hero, before);
    EXPECT_EQ(prompt.texts(),
              (Texts{"Buy Short Sword for 30?", "You don't have room in inventory."}));
    EXPECT_EQ(prompt.shown()[1].icon, Icon::Stop);

    Item arrows = test::ammunition(7, 10, 2);
    EXPECT_TRUE(offerPurchase(hero, arrows, prompt).isDone());
    // The 10 new arrows join the 12 in slot 6, giving 22 in sides, and 100 - 20 leaves 80.
    EXPECT_EQ(hero.inventory[6].sides, 22);
    EXPECT_EQ(hero.money, 80);
    EXPECT_EQ(prompt.shown().size(), 3u);  // the stack merges: no refusal
}

TEST(Shop, AFreeItemThatFindsNoRoomIsNotBought) {
    Character hero;
    for (Item& item : hero.inventory) {
        item = test::simpleItem(Category::Ore, "Rock");
    }
    ScriptedPrompt prompt({Answer::Yes});
    // A price of 0 passes the money check, so the refusal can only come from the lack of room.
    const TownAnswer answer = offerPurchase(hero, pricedAt(0), prompt);
    EXPECT_FALSE(answer.isDone());
    EXPECT_EQ(answer.refusal, TownRefusal::NoRoom);
}

// Columns: what fills the inventory besides slot 6, what slot 6 holds, the item browsed, whether
// Browse goes on to the card (otherwise kNoRoomText is told at once).
struct BrowseCase {
    const char* what;
    Item slotSix;
    Item browsed;
    bool goesOn;
};

class Browsing : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(Browsing, RefusesAFullInventoryBeforeTheCard) {
    const BrowseCase& c = GetParam();
    Character hero;
    for (Item& item : hero.inventory) {
        item = test::simpleItem(Category::Ore, "Rock");
    }
    hero.inventory[6] = c.slotSix;
    const Character before = hero;
    // No answers are scripted: a case that goes on must show nothing, and a full one only tells.
    ScriptedPrompt prompt;

    const TownAnswer answer = offerBrowse(hero, c.browsed, prompt);

    // In AStackOfAnotherPrice the stacks differ in their last argument, 3 against 2, so the arrows
    // cannot join and the inventory counts as full.
    EXPECT_EQ(answer.isDone(), c.goesOn);
    EXPECT_EQ(prompt.texts(), c.goesOn ? Texts{} : Texts{"You don't have room in inventory."});
    if (!c.goesOn) {
        EXPECT_EQ(prompt.shown()[0].icon, Icon::Stop);
        EXPECT_EQ(answer.refusal, TownRefusal::NoRoom);
    }
    EXPECT_EQ(hero, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shop, Browsing, ::testing::Values(
    BrowseCase{"Full",                   test::simpleItem(Category::Ore, "Rock"), test::weapon("Short Sword"),     false},
    BrowseCase{"OneEmptySlot",           Item{},                                  test::weapon("Short Sword"),     true},
    BrowseCase{"AStackItJoins",          test::ammunition(7, 12, 2),              test::ammunition(7, 10, 2),      true},
    BrowseCase{"AStackOfAnotherPrice",   test::ammunition(7, 12, 3),              test::ammunition(7, 10, 2),      false}),
    test::CaseName{});
// clang-format on

// Columns: the item's price, the offer.
struct OfferCase {
    int price;
    int offer;
};

class SaleOffer : public ::testing::TestWithParam<OfferCase> {};

// The offer is half the price rounded down, with a price of 1 taken as 2: 1, 2 and 3 give 1, 5
// gives 2, and 0 gives 0.
TEST_P(SaleOffer, IsHalfThePriceWithOneCountingAsTwo) {
    EXPECT_EQ(saleOffer(pricedAt(GetParam().price)), GetParam().offer);
}

INSTANTIATE_TEST_SUITE_P(Shop, SaleOffer,
                         ::testing::Values(OfferCase{1, 1}, OfferCase{2, 1}, OfferCase{3, 1},
                                           OfferCase{5, 2}, OfferCase{0, 0}));

TEST(Shop, SellingEmptiesTheSlotAndPays) {
    Character hero;
    hero.inventory[3] = test::ammunition(7, 12, 2);
    hero.inventory[3].name = "Arrows";
    const ItemDatabase items;
    ScriptedPrompt prompt({Answer::Ok});
    // 12 arrows at 2 give a price of 24, and half of that is 12. The offer's text puts the count
    // before the name.
    EXPECT_EQ(offerSale(hero, 3, items, prompt).amount, 12);
    EXPECT_EQ(prompt.texts(), Texts{"I'll give 12 for 12 Arrows."});
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::OkCancel);
    // A new hero's money is 50 here, so 50 + 12 = 62.
    EXPECT_EQ(hero.money, 62);
    EXPECT_TRUE(hero.inventory[3].isEmpty());
}

TEST(Shop, CancellingASaleKeepsTheItem) {
    Character hero;
    hero.inventory[0] = pricedAt(10);
    const Character before = hero;
    const ItemDatabase items;
    ScriptedPrompt prompt({Answer::Cancel});
    EXPECT_EQ(offerSale(hero, 0, items, prompt).refusal, TownRefusal::Declined);
    EXPECT_EQ(hero, before);
}

TEST(Shop, ItemsWorthNothingAreNotOffered) {
    Character hero;
    hero.inventory[1] = pricedAt(0);
    const ItemDatabase items;
    ScriptedPrompt prompt;
    // Slot 0 is empty, slot 1 is worth nothing and slot 10 gives NoSuchOffer. None of these shows
    // a box.
    EXPECT_EQ(offerSale(hero, 0, items, prompt).refusal, TownRefusal::EmptySlot);
    EXPECT_EQ(offerSale(hero, 1, items, prompt).refusal, TownRefusal::WorthNothing);
    EXPECT_EQ(offerSale(hero, 10, items, prompt).refusal, TownRefusal::NoSuchOffer);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(Shop, StockComesFromTheDatabase) {
    // There are 33 filler accessories with three entries replaced, so a name or category match
    // shows which entry was taken.
    std::vector<Item> entries(33, test::accessory("Filler"));
    entries[0] = Item{};
    entries[31] = test::weapon("Thirty-one");
    entries[15] = test::medicine(5, 0);
    const ItemDatabase items(entries);
    // Equipment's slot 9 reads entry 31 and Healing's slot 9 reads entry 15, while Healing's slot
    // 10 comes back empty.
    EXPECT_EQ(shopItem(items, ShopStock::Equipment, 9).name, "Thirty-one");
    EXPECT_EQ(shopItem(items, ShopStock::Healing, 9).category, Category::Medicine);
    EXPECT_TRUE(shopItem(items, ShopStock::Healing, 10).isEmpty());
}

}  // namespace
}  // namespace korvo
