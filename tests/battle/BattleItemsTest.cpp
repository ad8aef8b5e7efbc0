/*
 * Checks items in battle: throwing weapons and medicine used on the hero's turn, items the battle
 * refuses, the item chooser's check before a use, and two item databases kept apart. The battle
 * tests rely on the BattleTest fixture's scripted rolls and log mark; the chooser tests call
 * confirmBattleItem and emptyItemChooserText on a bare Character with a ScriptedPrompt, which
 * records every message shown with its text, buttons, icon, preset and detail. Empty slots are
 * compared with the database's empty item, so the database a battle or shop was given decides what
 * an emptied slot holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "TestItems.h"
#include "battle/Choosers.h"
#include "model/ItemDatabase.h"
#include "town/Shop.h"

namespace korvo {
namespace {

using test::BattleTest;
using test::Lines;

// Two dice of 4, poisoned.
Item knife() {
    // The throwing-weapon subtype makes it usable in battle; its two dice of 4 turn the scripted
    // rolls 3 and 1 into 4 + 2 in the test below, so a die shows its roll plus one.
    return Item{.ailments = Ailment::Poison,
                .dice = 2,
                .sides = 4,
                .value = 8,
                .category = Category::Range,
                .subtype = Subtype::ThrowingWeapon,
                .name = "Knife"};
}

// The 6 damage takes the goblin from 40 to 34 with no Pow added; the poison passes to the goblin
// and the knife leaves its slot.
TEST_F(BattleTest, AThrowAddsItsDiceButNotThePow) {
    hero.inventory[3] = knife();
    startReady();
    rolls({48, 3, 1, 2});  // hits (accuracy 49), dice 4 + 2, the goblin does not evade (2)
    EXPECT_EQ(battle->useItem(3), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(),
              (Lines{"You throw a Knife.", "The attack dealt 6.", "Poisonous attack!"}));
    EXPECT_EQ(opponent.hp, 34);
    EXPECT_TRUE(opponent.hasAilment(Ailment::Poison));
    EXPECT_TRUE(hero.inventory[3].isEmpty());
    EXPECT_EQ(battle->heroGauge(), 0);
}

// Two games' contents side by side, two battles and two shops open at once: each battle empties
// the thrown knife's slot into the empty item of its own database, and each shop sells its own
// stock and leaves its own empty item, whatever the other did meanwhile.
TEST(ItemDatabases, TwoSideBySideKeepEachToItsOwnItems) {
    // Each database's first entry is its empty item and its second a weapon, which the shop lists
    // as its first equipment.
    const auto content = [](const char* emptyName, const char* stockName) {
        std::vector<Item> entries(2);
        entries[0].name = emptyName;
        entries[1] = test::weapon(stockName);
        return ItemDatabase(entries);
    };
    const ItemDatabase firstItems = content("(nothing)", "Sword");
    const ItemDatabase secondItems = content("(gone)", "Axe");
    Item plainKnife = knife();
    plainKnife.ailments = 0;

    // Each arena owns the characters, rolls, prompt and screen one Battle refers to, so the two
    // battles share nothing.
    struct Arena {
        Character hero = test::fighter("Hero", 50);
        Character goblin = [] {
            Character slow = test::fighter("Goblin", 40);
            slow.spd = 1;
            return slow;
        }();
        ScriptedRandom random{{48, 3, 1, 2}};  // the knife hits for 4 + 2
        ScriptedPrompt prompt;
        test::RecordingScreen screen;
    };
    Arena first;
    Arena second;
    first.hero.inventory[0] = plainKnife;
    second.hero.inventory[0] = plainKnife;
    Battle firstBattle(first.hero, first.goblin, firstItems, first.random, first.prompt,
                       first.screen);
    Battle secondBattle(second.hero, second.goblin, secondItems, second.random, second.prompt,
                        second.screen);
    // Ten ticks fill the Spd 2 hero's gauge while the Spd 1 goblin's stands at half, so each
    // battle's first command is the throw.
    for (int tick = 0; tick < 10; ++tick) {
        firstBattle.tick();
        secondBattle.tick();
    }
    ASSERT_EQ(firstBattle.useItem(0), CommandResult::TurnUsed);
    ASSERT_EQ(secondBattle.useItem(0), CommandResult::TurnUsed);
    // The thrown knife's slot equals its own database's empty item, and the names tell the two
    // databases apart.
    EXPECT_EQ(first.hero.inventory[0], firstItems.emptyItem());
    EXPECT_EQ(first.hero.inventory[0].name, "(nothing)");
    EXPECT_EQ(second.hero.inventory[0].name, "(gone)");
    EXPECT_EQ(first.goblin.hp, 34);
    EXPECT_EQ(second.goblin.hp, 34);
    EXPECT_EQ(first.random.remaining(), 0u);
    EXPECT_EQ(second.random.remaining(), 0u);

    EXPECT_EQ(shopItem(firstItems, ShopStock::Equipment, 0).name, "Sword");
    EXPECT_EQ(shopItem(secondItems, ShopStock::Equipment, 0).name, "Axe");
    // One OK answers each sale; selling in the reverse order of the throws shows that each sale,
    // too, leaves its own database's empty item.
    ScriptedPrompt sellers({Answer::Ok, Answer::Ok});
    first.hero.inventory[1] = shopItem(firstItems, ShopStock::Equipment, 0);
    second.hero.inventory[1] = shopItem(secondItems, ShopStock::Equipment, 0);
    ASSERT_TRUE(offerSale(second.hero, 1, secondItems, sellers).isDone());
    ASSERT_TRUE(offerSale(first.hero, 1, firstItems, sellers).isDone());
    EXPECT_EQ(first.hero.inventory[1].name, "(nothing)");
    EXPECT_EQ(second.hero.inventory[1].name, "(gone)");
}

// Columns: rolls, whether the knife is still carried afterwards.
struct ThrowCase {
    const char* what;
    std::vector<int> rolls;
    bool kept;
};

class MissedThrow : public BattleTest, public ::testing::WithParamInterface<ThrowCase> {};

// A hit roll of 49 misses and the knife stays in slot 0; rolls 0, 0, 0, 1 hit and roll both dice
// before the goblin evades, and then the knife is spent. Either way both lines are written and the
// goblin keeps 40 hp.
TEST_P(MissedThrow, IsLostOnlyOnceItLeftTheHand) {
    const ThrowCase& c = GetParam();
    hero.inventory[0] = knife();
    startReady();
    rolls(c.rolls);
    battle->useItem(0);
    EXPECT_EQ(newLines(), (Lines{"You throw a Knife.", "The attack missed."}));
    EXPECT_EQ(hero.inventory[0].isEmpty(), !c.kept);
    EXPECT_EQ(opponent.hp, 40);
}

INSTANTIATE_TEST_SUITE_P(Battle, MissedThrow,
                         ::testing::Values(ThrowCase{"FailsTheHitRoll", {49}, true},
                                           ThrowCase{"Evaded", {0, 0, 0, 1}, false}),
                         test::CaseName{});

// The goblin's two rolls make it act at once and parry; the throw from slot 1 is then parried, and
// the knife is still used up.
TEST_F(BattleTest, TheParryingOpponentMayParryAThrow) {
    hero.inventory[0] = knife();
    hero.inventory[1] = knife();
    opponent.spd = 2;  // both gauges fill together, at tick 20
    start();
    rolls({0, 1});  // the goblin acts at once, and parries
    readyHero();
    ASSERT_TRUE(battle->opponentSide().parrying());
    rolls({0, 0, 0, 99, 1});
    battle->useItem(1);
    EXPECT_EQ(newLines(), (Lines{"You throw a Knife.", "The attack was parried."}));
    EXPECT_TRUE(hero.inventory[1].isEmpty());
}

// The medicine's 4 mp come out as 6, raised by half as the hp are; it cures the Poison it names
// and leaves Blind.
TEST_F(BattleTest, MedicineHealsAndCuresBeforeTheTurnEnds) {
    hero.hp = 10;
    hero.maxMp = 10;
    hero.mp = 0;
    hero.ailments = Ailment::Poison | Ailment::Blind;
    hero.inventory[9] = test::medicine(10, 4, Ailment::Poison);
    startReady();
    EXPECT_EQ(battle->useItem(9), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), Lines{"You applied the medicine."});
    EXPECT_EQ(hero.hp, 25);  // 10 x 3 / 2, and no Poison at the end of the turn
    EXPECT_EQ(hero.mp, 6);
    EXPECT_EQ(hero.ailments, Ailment::Blind);
    EXPECT_TRUE(hero.inventory[9].isEmpty());
}

// Columns: an item that is neither medicine nor a throwing weapon.
struct UselessCase {
    const char* what;
    Item item;
};

class UselessItem : public BattleTest, public ::testing::WithParamInterface<UselessCase> {};

// An item of no use can still be chosen, but using it only shows a Stop message: the turn is kept,
// the gauge stays full, the item stays and no line is logged.
TEST_P(UselessItem, CannotBeUsedNow) {
    const UselessCase& c = GetParam();
    hero.inventory[2] = c.item;
    startReady();
    EXPECT_FALSE(isUsableInBattle(c.item));
    EXPECT_TRUE(canChooseItem(hero, 2));
    EXPECT_EQ(battle->useItem(2), CommandResult::TurnKept);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "You can't use that now.");
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Stop);
    // Only a scroll says more: what it is good for (simpleItem is worth 5, so the shop pays 2).
    EXPECT_EQ(prompt.shown()[0].detail,
              c.item.category == Category::Scroll
                  ? "Scrolls cannot be read; the shop buys this one for $2."
                  : "");
    EXPECT_EQ(hero.inventory[2], c.item);
    EXPECT_TRUE(newLines().empty());
    EXPECT_TRUE(battle->isEnabled(Command::Item));
    EXPECT_EQ(battle->heroGauge(), Battle::kFullGauge);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, UselessItem,
    ::testing::Values(UselessCase{"Weapon", test::weapon("Sword")},
                      UselessCase{"Armor", test::armor("Mail")},
                      UselessCase{"Shield", test::shield()},
                      UselessCase{"Accessory", test::accessory("Ring")},
                      UselessCase{"Launcher", test::launcher(1)},
                      UselessCase{"Ammunition", test::ammunition(7, 12)},
                      UselessCase{"Ore", test::simpleItem(Category::Ore, "Gem")},
                      UselessCase{"Scroll", test::simpleItem(Category::Scroll, "Scroll")}),
    test::CaseName{});

// An empty slot and indexes below and above the inventory are refused, with different reasons for
// the first two, and none of them shows a message.
TEST_F(BattleTest, EmptyOrMissingSlotsCannotBeChosen) {
    startReady();
    EXPECT_FALSE(canChooseItem(hero, 0));
    EXPECT_EQ(battle->useItem(0), CommandResult::Refused);
    EXPECT_EQ(battle->useItem(0).refusal, Refusal::EmptySlot);
    EXPECT_EQ(battle->useItem(-1), CommandResult::Refused);
    EXPECT_EQ(battle->useItem(-1).refusal, Refusal::NoSuchChoice);
    EXPECT_EQ(battle->useItem(10), CommandResult::Refused);
    EXPECT_TRUE(prompt.shown().empty());
}

// The explanation appears only when nothing is carried; any item, even one the battle refuses
// later, lets the chooser open.
TEST(ItemChooser, SaysWhyItOffersNothing) {
    Character hero;
    EXPECT_EQ(emptyItemChooserText(hero),
              "You carry nothing: medicine and throwing weapons can be used in battle.");
    hero.inventory[9] = test::simpleItem(Category::Ore, "Rock");  // chosen, then refused
    EXPECT_EQ(emptyItemChooserText(hero), "");
}

// Under Bind even medicine is refused as ItemDisabled, and it stays in its slot.
TEST_F(BattleTest, BindKeepsTheItemsOut) {
    hero.ailments = Ailment::Bind;
    hero.inventory[0] = test::medicine(10, 0);
    startReady();
    EXPECT_EQ(battle->useItem(0), CommandResult::Refused);
    EXPECT_EQ(battle->useItem(0).refusal, Refusal::ItemDisabled);
    EXPECT_EQ(hero.inventory[0].category, Category::Medicine);
}

// The item chooser's OK. Columns: the item in slot 0, the hero's HP (of 20), the answers, the
// texts shown, whether the chooser closes to use the item.
struct ChooserOkCase {
    const char* what;
    Item item;
    int hp;
    std::vector<Answer> answers;
    std::vector<std::string> texts;
    bool closes;
};

class ChooserOk : public ::testing::TestWithParam<ChooserOkCase> {};

// confirmBattleItem returns whether the chooser closes so the battle can use the item; it asks
// only before spending medicine at full HP, and leaves the hero exactly as it found him.
TEST_P(ChooserOk, AsksTheTownsQuestionBeforeWastingMedicine) {
    const ChooserOkCase& c = GetParam();
    Character hero;
    hero.maxHp = 20;
    hero.hp = c.hp;
    hero.inventory[0] = c.item;
    const Character before = hero;
    ScriptedPrompt prompt(c.answers);
    EXPECT_EQ(confirmBattleItem(hero, 0, prompt), c.closes);
    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        if (shown.buttons == Buttons::YesNo) {
            EXPECT_EQ(shown.preset, Answer::No);  // a hasty Enter keeps the medicine
        } else {
            EXPECT_EQ(shown.icon, Icon::Stop);
        }
    }
    EXPECT_EQ(hero, before);  // the chooser only asks; the battle uses the item
}

// The herb of the rows below; at the hero's full 20 HP it draws the question in kHpFull, at 10 HP
// none.
const Item kHerb = korvo::test::medicine(6, 0);
constexpr const char* kHpFull = "Your HP is full. Use it anyway?";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Battle, ChooserOk, ::testing::Values(
    ChooserOkCase{"MedicineThatHeals",     kHerb,   10, {},            {},                          true},
    ChooserOkCase{"MedicineAtFullHpAsks",  kHerb,   20, {Answer::No},  {kHpFull},                   false},
    ChooserOkCase{"YesUsesItAnyway",       kHerb,   20, {Answer::Yes}, {kHpFull},                   true},
    ChooserOkCase{"ThrowingWeaponAtFullHp", knife(), 20, {},           {},                          true},
    ChooserOkCase{"AnyOtherItem",          korvo::test::weapon("Sword"), 20, {}, {"You can't use that now."}, false},
    ChooserOkCase{"EmptySlotAsksNothing",  Item{},  20, {},            {},                          true}),
    test::CaseName{});
// clang-format on

}  // namespace
}  // namespace korvo
