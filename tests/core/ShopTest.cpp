#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prompt.h"
#include "TestItems.h"
#include "town/Shop.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

Item pricedAt(int value) {
    Item item = test::accessory("Trinket");
    item.value = value;
    return item;
}

TEST(Shop, BuyingWithExactlyEnoughMoneyLeavesNothing) {
    Character hero;
    hero.money = 30;
    ScriptedPrompt prompt({Answer::Yes});
    offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_EQ(prompt.texts(), Texts{"Buy Short Sword for 30?"});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    EXPECT_EQ(hero.money, 0);
    EXPECT_EQ(hero.inventory[0].name, "Short Sword");
}

TEST(Shop, TooLittleMoneyIsRefusedAfterTheQuestion) {
    Character hero;
    hero.money = 29;
    ScriptedPrompt prompt({Answer::Yes});
    offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_EQ(prompt.texts(), (Texts{"Buy Short Sword for 30?", "You don't have enough money."}));
    EXPECT_EQ(prompt.shown()[1].icon, Icon::None);
    EXPECT_EQ(hero.money, 29);
    EXPECT_TRUE(hero.inventory[0].isEmpty());
}

TEST(Shop, DecliningChangesNothing) {
    Character hero;
    const Character before = hero;
    ScriptedPrompt prompt({Answer::No});
    offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_EQ(hero, before);
}

TEST(Shop, AFullInventoryRefusesWithTheReasonButTakesAMatchingStack) {
    Character hero;
    for (Item& item : hero.inventory) {
        item = test::simpleItem(Category::Ore, "Rock");
    }
    hero.inventory[6] = test::ammunition(7, 12, 2);
    hero.money = 100;
    ScriptedPrompt prompt({Answer::Yes, Answer::Yes});

    const Character before = hero;
    offerPurchase(hero, test::weapon("Short Sword"), prompt);
    EXPECT_EQ(hero, before);
    EXPECT_EQ(prompt.texts(),
              (Texts{"Buy Short Sword for 30?", "You don't have room in inventory."}));
    EXPECT_EQ(prompt.shown()[1].icon, Icon::Stop);

    Item arrows = test::ammunition(7, 10, 2);
    offerPurchase(hero, arrows, prompt);
    EXPECT_EQ(hero.inventory[6].sides, 22);
    EXPECT_EQ(hero.money, 80);
    EXPECT_EQ(prompt.shown().size(), 3u);  // the stack merges: no refusal
}

// Columns: the item's price, the offer.
struct OfferCase {
    int price;
    int offer;
};

class SaleOffer : public ::testing::TestWithParam<OfferCase> {};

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
    ScriptedPrompt prompt({Answer::Ok});
    offerSale(hero, 3, prompt);
    EXPECT_EQ(prompt.texts(), Texts{"I'll give 12 for 12 Arrows."});
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(hero.money, 62);
    EXPECT_TRUE(hero.inventory[3].isEmpty());
}

TEST(Shop, CancellingASaleKeepsTheItem) {
    Character hero;
    hero.inventory[0] = pricedAt(10);
    const Character before = hero;
    ScriptedPrompt prompt({Answer::Cancel});
    offerSale(hero, 0, prompt);
    EXPECT_EQ(hero, before);
}

TEST(Shop, ItemsWorthNothingAreNotOffered) {
    Character hero;
    hero.inventory[1] = pricedAt(0);
    ScriptedPrompt prompt;
    offerSale(hero, 0, prompt);  // the empty slot
    offerSale(hero, 1, prompt);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(Shop, StockComesFromTheDatabase) {
    std::vector<Item> items(33, test::accessory("Filler"));
    items[0] = Item{};
    items[31] = test::weapon("Thirty-one");
    items[15] = test::medicine(5, 0);
    test::ScopedItemDatabase database(items);
    EXPECT_EQ(shopItem(ShopStock::Equipment, 9).name, "Thirty-one");
    EXPECT_EQ(shopItem(ShopStock::Healing, 9).category, Category::Medicine);
    EXPECT_TRUE(shopItem(ShopStock::Healing, 10).isEmpty());
}

}  // namespace
}  // namespace korvo
