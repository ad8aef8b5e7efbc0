/*
 * Tests offerDrop and useInTown against a ScriptedPrompt. The prompt plays back the scripted
 * answers in order and records each box it shows: its text, buttons, icon, default answer and
 * detail line. Dropping asks a Yes/No question only for an occupied slot between 0 and 9, and only
 * Yes empties the slot. Using an item in town asks before medicine would be wasted, says what a
 * cure cured, refuses unusable items with a Stop box, and equips a shield only when the hero has
 * Use Shield. Each test compares the hero before and after, so a change happens only when the
 * answer reports it done.
 */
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
    // Negative slots and slots of 10 or more are outside the ten inventory slots, so nothing is
    // asked.
    int slot;
    std::vector<Answer> answers;
    Texts texts;
    // Expected result of isDone, and whether slot 4 must end up empty.
    bool dropped;
};

class Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drops, AskOnlyForAnItemAndEmptyTheSlotOnYes) {
    const DropCase& c = GetParam();
    Character hero;
    // With the name set to "Arrows", twelve of them are described as "12 Arrows" in the question.
    hero.inventory[4] = korvo::test::ammunition(7, 12);
    hero.inventory[4].name = "Arrows";
    // The snapshot that the end state is compared against: only slot 4 may change, and only when
    // the drop is done.
    const Character before = hero;
    const ItemDatabase items;
    ScriptedPrompt prompt(c.answers);

    // isDone is true only when the slot was emptied.
    EXPECT_EQ(offerDrop(hero, c.slot, items, prompt).isDone(), c.dropped);

    EXPECT_EQ(prompt.texts(), c.texts);
    // An answer left over means a box the case expected was never shown.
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
// answers, the texts shown, why nothing happened (None: the hero changed). The hero has "Use
// Shield" only when the case says so.
struct TownUseCase {
    const char* what;
    Item item;
    // Current HP out of a maximum of 20; at 20 a healing item would be wasted.
    int hp;
    int mp;
    AilmentSet ailments;
    // Sets the hero's Use Shield ability, which decides whether a shield can be used in town.
    bool useShield;
    std::vector<Answer> answers;
    Texts texts;
    // None means the item was used and the hero changed.
    TownRefusal refusal;
};

const Item kPoultice = korvo::test::medicine(6, 0);  // 9 HP
const Item kEther = korvo::test::medicine(0, 4);     // 6 MP
// Cures only poison, so for a hero with only Curse it cures nothing and the player is asked first.
const Item kAntidote = korvo::test::medicine(0, 0, Ailment::Poison);
// Against Venom, Illness and Curse it cures only the first two, and the text names only those.
const Item kPanacea =
    korvo::test::medicine(0, 0, Ailment::Poison | Ailment::Venom | Ailment::Illness);
const Item kShield = korvo::test::shield();
// The question follows what the item restores: an item that restores MP asks about full MP even
// when HP is low.
constexpr const char* kHpFull = "Your HP is full. Use it anyway?";
constexpr const char* kCannotUse = "You can't use that now.";
// Short names that keep each row of the case table on one line.
constexpr TownRefusal kUsed = TownRefusal::None;
constexpr TownRefusal kDeclined = TownRefusal::Declined;
constexpr TownRefusal kCannot = TownRefusal::CannotUse;

class TownUses : public ::testing::TestWithParam<TownUseCase> {};

TEST_P(TownUses, SayWhyNothingHappensAndAskBeforeWastingMedicine) {
    const TownUseCase& c = GetParam();
    Character hero;
    hero.maxHp = 20;
    hero.hp = c.hp;
    hero.maxMp = 10;
    hero.mp = c.mp;
    hero.ailments = c.ailments;
    // Abilities are stored by abilityIndex, so the index is converted to size_t to use it.
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::UseShield))] = c.useShield;
    hero.inventory[0] = c.item;
    const Character before = hero;
    const ItemDatabase items;
    ScriptedPrompt prompt(c.answers);

    // Slot 0 holds the case's item.
    const TownAnswer answer = useInTown(hero, 0, items, prompt);

    EXPECT_EQ(answer.refusal, c.refusal);
    EXPECT_EQ(prompt.texts(), c.texts);
    EXPECT_EQ(prompt.answersLeft(), 0u);
    for (const ScriptedPrompt::Shown& shown : prompt.shown()) {
        // A refusal box shows the Stop icon, a box that reports a cure is a plain Ok box, and
        // every other box is a Yes/No question.
        if (shown.text == kCannotUse) {
            EXPECT_EQ(shown.icon, Icon::Stop);
        } else if (shown.buttons == Buttons::Ok) {
            EXPECT_EQ(shown.icon, Icon::None);  // what a cure cured is no warning
        } else {
            EXPECT_EQ(shown.preset, Answer::No);  // a hasty Enter keeps the medicine
        }
    }
    // The answer carries the last box the player was told, when it was told.
    const bool told = !prompt.shown().empty() && prompt.shown().back().buttons == Buttons::Ok;
    EXPECT_EQ(answer.text, told ? prompt.shown().back().text : "");
    // The hero changes exactly when the answer reports it done, so a refusal, or a No, leaves
    // every field as it was.
    EXPECT_EQ(hero != before, answer.isDone());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inventory, TownUses, ::testing::Values(
    TownUseCase{"MedicineThatHeals",         kPoultice, 10, 10, 0, false, {},            {},                        kUsed},
    TownUseCase{"MedicineAtFullHpAsks",      kPoultice, 20, 10, 0, false, {Answer::No},  {kHpFull},                 kDeclined},
    TownUseCase{"YesTakesItAnyway",          kPoultice, 20, 10, 0, false, {Answer::Yes}, {kHpFull},                 kUsed},
    TownUseCase{"EtherAtFullMpAsks",         kEther,    5,  10, 0, false, {Answer::No},  {"Your MP is full. Use it anyway?"}, kDeclined},
    TownUseCase{"EtherBelowFullMp",          kEther,    20, 9,  0, false, {},            {},                        kUsed},
    TownUseCase{"FullHpButACureIsNeeded",    kAntidote, 20, 10, Ailment::Poison, false, {}, {"You are cured of poison."}, kUsed},
    TownUseCase{"ACureSaysOnlyWhatItCured",  kPanacea,  10, 10, Ailment::Venom | Ailment::Illness | Ailment::Curse, false, {},
                {"You are cured of venom and illness."}, kUsed},
    TownUseCase{"ACureForNothingAsks",       kAntidote, 20, 10, Ailment::Curse,  false, {Answer::No},
                {"It cures nothing you have. Use it anyway?"}, kDeclined},
    TownUseCase{"ACureTakenAnywaySaysNothing", kAntidote, 20, 10, 0, false, {Answer::Yes},
                {"It cures nothing you have. Use it anyway?"}, kUsed},
    TownUseCase{"ThrowingWeapon",            korvo::test::ammunition(Subtype::ThrowingWeapon, 1), 20, 10, 0, false, {}, {kCannotUse}, kCannot},
    TownUseCase{"Scroll",                    korvo::test::simpleItem(Category::Scroll, "Scroll"), 20, 10, 0, false, {}, {kCannotUse}, kCannot},
    TownUseCase{"Ore",                       korvo::test::simpleItem(Category::Ore, "Rock"),      20, 10, 0, false, {}, {kCannotUse}, kCannot},
    TownUseCase{"ShieldWithoutUseShield",    kShield,   20, 10, 0, false, {},            {kCannotUse},              kCannot},
    TownUseCase{"ShieldWithUseShield",       kShield,   20, 10, 0, true,  {},            {},                        kUsed},
    TownUseCase{"EmptySlotDoesNothing",      Item{},    20, 10, 0, false, {},            {},                        TownRefusal::EmptySlot}),
    korvo::test::CaseName{});
// clang-format on

// Columns: the item refused, the line under "You can't use that now.".
struct RefusalCase {
    Item item;
    // Expected detail of the refusal box; an empty detail means no extra line.
    const char* detail;
};

class RefusedInTown : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedInTown, AScrollSaysWhatItIsFor) {
    Character hero;
    hero.inventory[0] = GetParam().item;
    const ItemDatabase items;
    ScriptedPrompt prompt;
    // The result is not checked here; only the box shown is.
    useInTown(hero, 0, items, prompt);
    ASSERT_EQ(prompt.texts(), Texts{kCannotUse});
    // For a scroll worth 40 the shop offer reads $20, a scroll worth 0 is called worthless, and
    // ore gets no detail line.
    EXPECT_EQ(prompt.shown()[0].detail, GetParam().detail);
}

// A scroll whose value sets the shop offer named in its refusal.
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
    const ItemDatabase items;
    ScriptedPrompt prompt;
    // Slots -1 and 10 are refused as NoSuchOffer before any box is shown.
    EXPECT_EQ(useInTown(hero, -1, items, prompt).refusal, TownRefusal::NoSuchOffer);
    EXPECT_EQ(useInTown(hero, 10, items, prompt).refusal, TownRefusal::NoSuchOffer);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(Inventory, AWeaponThatMustClearAHandIntoAFullInventoryIsRefusedForRoom) {
    Character hero;
    // The launcher held in the left hand has to go back into the inventory before the sword can be
    // wielded.
    hero.equipment[Slot::LeftHand] = korvo::test::launcher(0);
    for (Item& item : hero.inventory) {
        // All ten slots are filled, so there is no room for the launcher.
        item = korvo::test::simpleItem(Category::Ore, "Rock");
    }
    // The sword takes slot 0, so the inventory stays full even with the sword counted.
    hero.inventory[0] = korvo::test::weapon("Short Sword");
    const Character before = hero;
    const ItemDatabase items;
    ScriptedPrompt prompt;

    const TownAnswer answer = useInTown(hero, 0, items, prompt);

    EXPECT_EQ(answer.refusal, TownRefusal::NoRoom);
    EXPECT_EQ(answer.text, "You don't have room in inventory.");
    EXPECT_EQ(prompt.texts(), Texts{"You don't have room in inventory."});  // told once
    // Nothing is equipped and nothing moves when there is no room.
    EXPECT_EQ(hero, before);
}

// Columns: the ailments cured, the line told.
struct CuredCase {
    AilmentSet cured;
    const char* text;
};

TEST(Inventory, CuredTextNamesEveryAilmentCured) {
    // One ailment is named alone, two are joined by "and", and three are separated by commas with
    // "and" before the last; the empty set gives an empty line.
    const CuredCase cases[] = {
        {0, ""},
        {Ailment::Toad, "You are cured of toad."},
        {Ailment::Poison | Ailment::Curse, "You are cured of poison and curse."},
        {Ailment::Poison | Ailment::Venom | Ailment::Illness,
         "You are cured of poison, venom and illness."},
    };
    for (const CuredCase& c : cases) {
        // Streaming the set names the failing case in the output.
        EXPECT_EQ(curedText(c.cured), c.text) << c.cured;
    }
}

}  // namespace
}  // namespace korvo
