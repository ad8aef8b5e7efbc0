#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "TestItems.h"
#include "town/Inventory.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;

// Columns: the slot dropped, the answers, the texts shown, whether slot 4 is emptied.
// Slot 4 holds 12 Arrows; every other slot is empty.
struct DropCase {
    const char* what;
    int slot;
    std::vector<Answer> answers;
    Texts texts;
    bool dropped;
};

class Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drops, AskOnlyForAnItemAndEmptyTheSlotOnYes) {
    const DropCase& c = GetParam();
    Character hero;
    hero.inventory[4] = korvo::test::ammunition(7, 12);
    hero.inventory[4].name = "Arrows";
    const Character before = hero;
    ScriptedPrompt prompt(c.answers);

    EXPECT_EQ(offerDrop(hero, c.slot, prompt), c.dropped);

    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        EXPECT_EQ(shown.buttons, Buttons::YesNo);
        EXPECT_EQ(shown.icon, Icon::Question);
        EXPECT_EQ(shown.preset, Answer::No);  // a hasty Enter keeps the item
    }
    Character expected = before;
    if (c.dropped) {
        expected.inventory[4] = Item{};
    }
    EXPECT_EQ(hero, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inventory, Drops, ::testing::Values(
    DropCase{"YesEmptiesTheSlot",   4,  {Answer::Yes}, {"Really get rid of 12 Arrows?"}, true},
    DropCase{"NoKeepsTheItem",      4,  {Answer::No},  {"Really get rid of 12 Arrows?"}, false},
    DropCase{"AnEmptySlotAsksNothing", 0, {},          {},                               false},
    DropCase{"NoSlotBelowTheFirst", -1, {},            {},                               false},
    DropCase{"NoSlotPastTheTenth",  10, {},            {},                               false}),
    korvo::test::CaseName{});
// clang-format on

// Columns: the item in slot 0, the hero's HP and MP (of 20 and 10), ailments and abilities, the
// answers, the texts shown, whether the hero changed. The hero has "Use Shield" only when the
// case says so.
struct TownUseCase {
    const char* what;
    Item item;
    int hp;
    int mp;
    AilmentSet ailments;
    bool useShield;
    std::vector<Answer> answers;
    Texts texts;
    bool used;
};

const Item kPoultice = korvo::test::medicine(6, 0);  // 9 HP
const Item kEther = korvo::test::medicine(0, 4);     // 6 MP
const Item kAntidote = korvo::test::medicine(0, 0, Ailment::Poison);
const Item kShield = korvo::test::shield();
constexpr const char* kHpFull = "Your HP is full. Use it anyway?";
constexpr const char* kCannotUse = "You can't use that now.";

class TownUses : public ::testing::TestWithParam<TownUseCase> {};

TEST_P(TownUses, SayWhyNothingHappensAndAskBeforeWastingMedicine) {
    const TownUseCase& c = GetParam();
    Character hero;
    hero.maxHp = 20;
    hero.hp = c.hp;
    hero.maxMp = 10;
    hero.mp = c.mp;
    hero.ailments = c.ailments;
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::UseShield))] = c.useShield;
    hero.inventory[0] = c.item;
    const Character before = hero;
    ScriptedPrompt prompt(c.answers);

    EXPECT_EQ(useInTown(hero, 0, prompt), c.used);

    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        if (shown.text == kCannotUse) {
            EXPECT_EQ(shown.icon, Icon::Stop);
        } else {
            EXPECT_EQ(shown.preset, Answer::No);  // a hasty Enter keeps the medicine
        }
    }
    EXPECT_EQ(hero != before, c.used);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inventory, TownUses, ::testing::Values(
    TownUseCase{"MedicineThatHeals",         kPoultice, 10, 10, 0, false, {},            {},                        true},
    TownUseCase{"MedicineAtFullHpAsks",      kPoultice, 20, 10, 0, false, {Answer::No},  {kHpFull},                 false},
    TownUseCase{"YesTakesItAnyway",          kPoultice, 20, 10, 0, false, {Answer::Yes}, {kHpFull},                 true},
    TownUseCase{"EtherAtFullMpAsks",         kEther,    5,  10, 0, false, {Answer::No},  {"Your MP is full. Use it anyway?"}, false},
    TownUseCase{"EtherBelowFullMp",          kEther,    20, 9,  0, false, {},            {},                        true},
    TownUseCase{"FullHpButACureIsNeeded",    kAntidote, 20, 10, Ailment::Poison, false, {}, {},                     true},
    TownUseCase{"ACureForNothingAsks",       kAntidote, 20, 10, Ailment::Curse,  false, {Answer::No},
                {"It cures nothing you have. Use it anyway?"}, false},
    TownUseCase{"ThrowingWeapon",            korvo::test::ammunition(Subtype::ThrowingWeapon, 1), 20, 10, 0, false, {}, {kCannotUse}, false},
    TownUseCase{"Scroll",                    korvo::test::simpleItem(Category::Scroll, "Scroll"), 20, 10, 0, false, {}, {kCannotUse}, false},
    TownUseCase{"Ore",                       korvo::test::simpleItem(Category::Ore, "Rock"),      20, 10, 0, false, {}, {kCannotUse}, false},
    TownUseCase{"ShieldWithoutUseShield",    kShield,   20, 10, 0, false, {},            {kCannotUse},              false},
    TownUseCase{"ShieldWithUseShield",       kShield,   20, 10, 0, true,  {},            {},                        true},
    TownUseCase{"EmptySlotDoesNothing",      Item{},    20, 10, 0, false, {},            {},                        false}),
    korvo::test::CaseName{});
// clang-format on

// Columns: the item refused, the line under "You can't use that now.".
struct RefusalCase {
    Item item;
    const char* detail;
};

class RefusedInTown : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedInTown, AScrollSaysWhatItIsFor) {
    Character hero;
    hero.inventory[0] = GetParam().item;
    ScriptedPrompt prompt;
    useInTown(hero, 0, prompt);
    ASSERT_EQ(prompt.texts(), Texts{kCannotUse});
    EXPECT_EQ(prompt.shown()[0].detail, GetParam().detail);
}

Item scrollWorth(int value) {
    Item scroll = korvo::test::simpleItem(Category::Scroll, "Scroll of Fire");
    scroll.value = value;
    return scroll;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inventory, RefusedInTown, ::testing::Values(
    RefusalCase{scrollWorth(40), "Scrolls cannot be read; the shop buys this one for $20."},
    RefusalCase{scrollWorth(0),  "Scrolls cannot be read, and this one is worth nothing."},
    RefusalCase{korvo::test::simpleItem(Category::Ore, "Rock"), ""}));
// clang-format on

TEST(Inventory, NoTownUseOutsideTheTenSlots) {
    Character hero;
    ScriptedPrompt prompt;
    EXPECT_FALSE(useInTown(hero, -1, prompt));
    EXPECT_FALSE(useInTown(hero, 10, prompt));
    EXPECT_TRUE(prompt.shown().empty());
}

}  // namespace
}  // namespace korvo
