/*
 * Checks how a Character moves items between its equipment slots and its inventory when an
 * inventory slot is used, and also covers medicine, armor that cures an ailment, HP and MP limits,
 * unequipping and stacking in the inventory. The SlotRules tables build a hero from lists of item
 * names through catalogueItem and fill. They call canUseOrEquip and then useOrEquip on one
 * inventory slot, read every slot back as names through namesOf, and count the boxes the
 * ScriptedPrompt was asked to show. The remaining tests set the hero's fields directly and check
 * one rule each.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "TestItems.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using Names = std::vector<std::string>;

// The items the slot tables below refer to by name; "" is an empty slot.
Item catalogueItem(const std::string& name) {
    // The catalogue is a function-local static built once by an immediately invoked lambda, so
    // every case copies items out of the same map. The launcher and ammunition helpers take no
    // name, so each name is set after the item is made. The tables expect Arrows to stay with Bow,
    // while Bolts and Sling are each taken off when paired with the other kind.
    static const std::map<std::string, Item> catalogue = [] {
        std::map<std::string, Item> items;
        items["Sword"] = test::weapon("Sword");
        items["Dagger"] = test::weapon("Dagger", 0, 1, 4);
        items["Claymore"] = test::twoHandedSword();
        items["Buckler"] = test::shield("Buckler");
        items["Mail"] = test::armor("Mail");
        items["Robe"] = test::armor("Robe", 1, 3, 0);
        items["Ring"] = test::accessory("Ring");
        items["Amulet"] = test::accessory("Amulet");
        items["Charm"] = test::accessory("Charm");
        items["Sling"] = test::launcher(0);
        items["Sling"].name = "Sling";
        items["Bow"] = test::launcher(1);
        items["Bow"].name = "Bow";
        items["Arrows"] = test::ammunition(7, 12);
        items["Arrows"].name = "Arrows";
        items["Bolts"] = test::ammunition(8, 12);
        items["Bolts"].name = "Bolts";
        items["Knife"] = test::ammunition(Subtype::ThrowingWeapon, 1);
        items["Knife"].name = "Knife";
        items["Rock"] = test::simpleItem(Category::Ore, "Rock");
        items["Scroll"] = test::simpleItem(Category::Scroll, "Scroll");
        return items;
    }();
    // An empty name gives a default Item, which the tables treat as an empty slot. namesOf must
    // read it back as the same empty name for the padded after-lists to match.
    if (name.empty()) {
        return Item{};
    }
    // at() throws std::out_of_range for a name missing from the map, so a misspelt table entry
    // fails the case instead of quietly becoming an empty slot.
    return catalogue.at(name);
}

// Writes all N slots, so slots past the end of the list are cleared rather than left with whatever
// the Character held. Names beyond N are ignored.
template <std::size_t N>
void fill(std::array<Item, N>& slots, const Names& names) {
    for (std::size_t i = 0; i < N; ++i) {
        slots[i] = catalogueItem(i < names.size() ? names[i] : "");
    }
}

// Returns exactly N names in slot order, empty slots included, which is why the expected lists are
// padded before they are compared.
template <std::size_t N>
Names namesOf(const std::array<Item, N>& slots) {
    Names names;
    for (const Item& item : slots) {
        names.push_back(item.name);
    }
    return names;
}

// Ten rocks. The tables use this as an inventory with no free slot, and withNameAt swaps one of
// its entries for the item under test.
const Names kFullInventory(10, "Rock");

// Columns: abilities, equipment and inventory before, the inventory slot used, the result,
// equipment and inventory afterwards, and how many times "You don't have room in inventory."
// was shown. Name lists shorter than the slots leave the rest empty.
struct SlotCase {
    // The case description, shown by PrintTo and used by test::CaseName.
    const char* what;
    std::vector<Ability> abilities;
    Names equipment;
    Names inventory;
    // The index into hero.inventory that is passed to both canUseOrEquip and useOrEquip.
    int use;
    bool result;
    Names equipmentAfter;
    Names inventoryAfter;
    // Defaults to zero, so only the cases that run out of room list it.
    int noRoomMessages = 0;
};

// GoogleTest calls this to print a parameter in failure output, so a failing case shows its
// description instead of a byte dump of the struct.
void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.what;
}

class SlotRules : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRules, MoveTheRightItems) {
    const SlotCase& c = GetParam();
    Character hero;
    for (Ability ability : c.abilities) {
        // The ability index is set to 1 for each listed ability, and every other ability stays at
        // its default.
        hero.abilities[static_cast<std::size_t>(abilityIndex(ability))] = 1;
    }
    fill(hero.equipment, c.equipment);
    fill(hero.inventory, c.inventory);
    const ItemDatabase items;
    ScriptedPrompt prompt;

    // Whether the item has a use here, whatever room the inventory has to clear a hand.
    EXPECT_EQ(hero.canUseOrEquip(c.use), c.result || c.noRoomMessages > 0);
    // useOrEquip returns false both when the item has no use and when there is no room to move
    // things. Only the count of no-room boxes tells these apart.
    EXPECT_EQ(hero.useOrEquip(c.use, items, prompt), c.result);

    // The expected lists are padded with empty names to the full slot counts, because namesOf
    // returns every slot.
    Names equipmentAfter = c.equipmentAfter;
    equipmentAfter.resize(kEquipmentSlots);
    Names inventoryAfter = c.inventoryAfter;
    inventoryAfter.resize(kInventorySlots);
    EXPECT_EQ(namesOf(hero.equipment), equipmentAfter);
    EXPECT_EQ(namesOf(hero.inventory), inventoryAfter);
    // ASSERT stops here on a wrong count, so the loop below only checks box contents when the
    // number of boxes is right.
    ASSERT_EQ(prompt.shown().size(), static_cast<std::size_t>(c.noRoomMessages));
    for (const ScriptedPrompt::Shown& box : prompt.shown()) {
        EXPECT_EQ(box.text, "You don't have room in inventory.");
        EXPECT_EQ(box.buttons, Buttons::Ok);
        EXPECT_EQ(box.icon, Icon::Stop);
    }
}

// Takes the list by value, so the shared kFullInventory is never changed. The index is not
// range-checked.
Names withNameAt(Names names, std::size_t index, const std::string& name) {
    names[index] = name;
    return names;
}

// The equipment indices are 0 for the right hand, 1 for the left hand, 2 for armor, and 3 and 4
// for accessories. In the first case the Claymore leaves inventory slot 3, the Sword takes that
// freed slot, and the Buckler goes to slot 1, the first empty one. In the second case the left
// hand is already empty and only the Sword would be displaced, yet with a full inventory the
// Claymore is refused with one no-room box. Without TwoWeapons, a one-handed weapon takes a
// launcher off as well.
INSTANTIATE_TEST_SUITE_P(Weapons, SlotRules,
                         ::testing::Values(SlotCase{"TwoHandedSwordSendsShieldToFirstFreeSlot",
                                                    {},
                                                    {"Sword", "Buckler"},
                                                    {"Rock", "", "Ring", "Claymore"},
                                                    3,
                                                    true,
                                                    {"Claymore"},
                                                    {"Rock", "Buckler", "Ring", "Sword"}},
                                           SlotCase{
                                               "TwoHandedSwordNeedsRoomEvenWithAnEmptyLeftHand",
                                               {},
                                               {"Sword"},
                                               withNameAt(kFullInventory, 4, "Claymore"),
                                               4,
                                               false,
                                               {"Sword"},
                                               withNameAt(kFullInventory, 4, "Claymore"),
                                               1},
                                           SlotCase{"OneHandedWeaponKeepsTheShield",
                                                    {},
                                                    {"Sword", "Buckler"},
                                                    {"Dagger"},
                                                    0,
                                                    true,
                                                    {"Dagger", "Buckler"},
                                                    {"Sword"}},
                                           SlotCase{"OneHandedWeaponTakesOffALauncher",
                                                    {},
                                                    {"Arrows", "Bow"},
                                                    {"Dagger"},
                                                    0,
                                                    true,
                                                    {"Dagger"},
                                                    {"Arrows", "Bow"}},
                                           SlotCase{"OneHandedWeaponWithLauncherAndNoRoom",
                                                    {},
                                                    {"", "Bow"},
                                                    withNameAt(kFullInventory, 9, "Dagger"),
                                                    9,
                                                    false,
                                                    {"", "Bow"},
                                                    withNameAt(kFullInventory, 9, "Dagger"),
                                                    1},
                                           SlotCase{"TwoWeaponsPutsTheSecondInTheLeftHand",
                                                    {Ability::TwoWeapons},
                                                    {"Sword", "Buckler"},
                                                    {"Rock", "Dagger"},
                                                    1,
                                                    true,
                                                    {"Sword", "Dagger"},
                                                    {"Rock", "Buckler"}},
                                           SlotCase{"TwoWeaponsReplacesATwoHandedSword",
                                                    {Ability::TwoWeapons},
                                                    {"Claymore"},
                                                    {"Dagger"},
                                                    0,
                                                    true,
                                                    {"Dagger"},
                                                    {"Claymore"}},
                                           SlotCase{"TwoWeaponsWithEmptyRightHandClearsTheLeft",
                                                    {Ability::TwoWeapons},
                                                    {"", "Buckler"},
                                                    {"Dagger"},
                                                    0,
                                                    true,
                                                    {"Dagger"},
                                                    {"", "Buckler"}}),
                         test::CaseName{});

// A shield needs UseShield and is refused beside a two-handed sword without any box. In
// ShieldClearsAmmunitionFromTheRightHand the Buckler leaves slot 0 for the left hand, and Bow and
// then Arrows fill slots 0 and 1, leaving the right hand empty. Accessories fill slot 3, then slot
// 4. With both taken, a third replaces slot 4, and the Amulet it removes lands in the slot the
// Charm left.
INSTANTIATE_TEST_SUITE_P(
    Armor, SlotRules,
    ::testing::Values(
        SlotCase{
            "ShieldNeedsUseShield", {}, {"Sword"}, {"Buckler"}, 0, false, {"Sword"}, {"Buckler"}},
        SlotCase{"ShieldBesideATwoHandedSword",
                 {Ability::UseShield},
                 {"Claymore"},
                 {"Buckler"},
                 0,
                 false,
                 {"Claymore"},
                 {"Buckler"}},
        SlotCase{"ShieldBesideAWeaponReplacesTheLeftHand",
                 {Ability::UseShield, Ability::TwoWeapons},
                 {"Sword", "Dagger"},
                 {"Buckler"},
                 0,
                 true,
                 {"Sword", "Buckler"},
                 {"Dagger"}},
        SlotCase{"ShieldClearsAmmunitionFromTheRightHand",
                 {Ability::UseShield},
                 {"Arrows", "Bow"},
                 {"Buckler"},
                 0,
                 true,
                 {"", "Buckler"},
                 {"Bow", "Arrows"}},
        SlotCase{"ShieldWithoutWeaponNeedsRoom",
                 {Ability::UseShield},
                 {},
                 withNameAt(kFullInventory, 0, "Buckler"),
                 0,
                 false,
                 {},
                 withNameAt(kFullInventory, 0, "Buckler"),
                 1},
        SlotCase{"BodyArmorGoesToTheArmorSlot",
                 {},
                 {"", "", "Robe"},
                 {"Mail"},
                 0,
                 true,
                 {"", "", "Mail"},
                 {"Robe"}},
        SlotCase{
            "FirstAccessoryFillsTheFirstSlot", {}, {}, {"Ring"}, 0, true, {"", "", "", "Ring"}, {}},
        SlotCase{"SecondAccessoryFillsTheSecondSlot",
                 {},
                 {"", "", "", "Ring"},
                 {"Amulet"},
                 0,
                 true,
                 {"", "", "", "Ring", "Amulet"},
                 {}},
        SlotCase{"ThirdAccessoryReplacesTheSecond",
                 {},
                 {"", "", "", "Ring", "Amulet"},
                 {"Charm"},
                 0,
                 true,
                 {"", "", "", "Ring", "Charm"},
                 {"Amulet"}}),
    test::CaseName{});

// A launcher goes to the left hand (slot 1) and ammunition to the right hand (slot 0). In
// LauncherTakesOffOtherAmmunition the Bow leaves slot 0 empty, yet the Bolts land in slot 1, not
// in the slot the Bow freed. A throwing weapon is refused and stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Range, SlotRules,
    ::testing::Values(SlotCase{"LauncherKeepsItsAmmunition",
                               {},
                               {"Arrows", "Buckler"},
                               {"Bow"},
                               0,
                               true,
                               {"Arrows", "Bow"},
                               {"Buckler"}},
                      SlotCase{"LauncherTakesOffOtherAmmunition",
                               {},
                               {"Bolts"},
                               {"Bow"},
                               0,
                               true,
                               {"", "Bow"},
                               {"", "Bolts"}},
                      SlotCase{"LauncherTakesOffAWeapon",
                               {},
                               {"Sword"},
                               {"Sling"},
                               0,
                               true,
                               {"", "Sling"},
                               {"", "Sword"}},
                      SlotCase{"AmmunitionJoinsItsLauncher",
                               {},
                               {"Sword", "Bow"},
                               {"Arrows"},
                               0,
                               true,
                               {"Arrows", "Bow"},
                               {"Sword"}},
                      SlotCase{"AmmunitionTakesOffAnotherLauncher",
                               {},
                               {"", "Sling"},
                               {"Arrows"},
                               0,
                               true,
                               {"Arrows"},
                               {"", "Sling"}},
                      SlotCase{"AmmunitionTakesOffAShield",
                               {},
                               {"", "Buckler"},
                               {"Arrows"},
                               0,
                               true,
                               {"Arrows"},
                               {"", "Buckler"}},
                      SlotCase{
                          "ThrowingWeaponIsNotWorn", {}, {}, {"Knife"}, 0, false, {}, {"Knife"}}),
    test::CaseName{});

// Ore, a scroll and an empty inventory slot are all refused with no box, and nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Other, SlotRules,
    ::testing::Values(SlotCase{"Ore", {}, {}, {"Rock"}, 0, false, {}, {"Rock"}},
                      SlotCase{"Scroll", {}, {}, {"Scroll"}, 0, false, {}, {"Scroll"}},
                      SlotCase{"EmptySlot", {}, {"Sword"}, {}, 0, false, {"Sword"}, {}}),
    test::CaseName{});

// For ammunition the stack count is held in sides. The 5 pieces join the 12 already in the right
// hand to make 17, and the inventory slot is emptied rather than holding a zero-size stack.
TEST(Equipment, SameAmmunitionInTheRightHandMergesIntoOneStack) {
    Character hero;
    hero.equipment[Slot::RightHand] = test::ammunition(7, 12);
    hero.equipment[Slot::LeftHand] = test::launcher(1);
    hero.inventory[2] = test::ammunition(7, 5);
    const ItemDatabase items;
    ScriptedPrompt prompt;
    ASSERT_TRUE(hero.useOrEquip(2, items, prompt));
    EXPECT_EQ(hero.equipment[Slot::RightHand].sides, 17);
    EXPECT_TRUE(hero.inventory[2].isEmpty());
}

// Columns: "Chemist" learned, HP and MP gained from a medicine of dice 10 and sides 3.
struct MedicineCase {
    // Whether the Chemist ability is set for this case.
    bool chemist;
    int hpGain;
    int mpGain;
};

class Medicine : public ::testing::TestWithParam<MedicineCase> {};

TEST_P(Medicine, RestoresCuresAndIsUsedUp) {
    const MedicineCase c = GetParam();
    Character hero;
    // Sets the maxima and the current values to 100, then lowers the current values to 50 so the
    // gains fit below the caps.
    hero.maxHp = hero.hp = 100;
    hero.maxMp = hero.mp = 100;
    hero.hp = 50;
    hero.mp = 50;
    hero.ailments = Ailment::Poison | Ailment::Blind;
    // A bool stored into the ability entry gives 1 when Chemist is learned and 0 otherwise.
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::Chemist))] = c.chemist;
    // The medicine cures Poison only, so Blind must survive.
    hero.inventory[4] = test::medicine(10, 3, Ailment::Poison);
    const ItemDatabase items;
    ScriptedPrompt prompt;

    ASSERT_TRUE(hero.useOrEquip(4, items, prompt));
    EXPECT_EQ(hero.hp, 50 + c.hpGain);
    EXPECT_EQ(hero.mp, 50 + c.mpGain);
    EXPECT_EQ(hero.ailments, Ailment::Blind);
    EXPECT_TRUE(hero.inventory[4].isEmpty());
}

// With a medicine of dice 10 and sides 3, the expected gains are 15 HP and 4 MP without Chemist,
// and 10 HP and 3 MP with it.
INSTANTIATE_TEST_SUITE_P(Equipment, Medicine,
                         ::testing::Values(MedicineCase{false, 15, 4}, MedicineCase{true, 10, 3}));

// A default-built hero is used, so the expected 5 HP and 0 MP are the caps that hero has. This
// holds even for a medicine of 100 and 100.
TEST(Equipment, MedicineIsCappedAtTheMaxima) {
    Character hero;
    hero.inventory[0] = test::medicine(100, 100);
    const ItemDatabase items;
    ScriptedPrompt prompt;
    ASSERT_TRUE(hero.useOrEquip(0, items, prompt));
    EXPECT_EQ(hero.hp, 5);
    EXPECT_EQ(hero.mp, 0);
}

// Only the resisted ailment is cleared when the armor goes on, and the others stay.
TEST(Equipment, ArmorThatResistsAnAilmentCuresItWhenPutOn) {
    Character hero;
    hero.ailments = Ailment::Poison | Ailment::Sleep;
    Item mail = test::armor("Mail");
    mail.ailments = Ailment::Poison;
    hero.inventory[0] = mail;
    const ItemDatabase items;
    ScriptedPrompt prompt;
    ASSERT_TRUE(hero.useOrEquip(0, items, prompt));
    EXPECT_EQ(hero.ailments, Ailment::Sleep);
}

// HP 40 and MP 20 sit above the base maxima of 20 and 10 because the worn armor has HpUp and MpUp.
// Swapping in plain Mail clamps HP to 20 but leaves MP at 20, above maxMp.
TEST(Equipment, ReplacingHpUpArmorPullsHpButNotMpDown) {
    Character hero;
    hero.maxHp = 20;
    hero.maxMp = 10;
    Item blessed = test::armor("Blessed Mail");
    blessed.enchantments = Enchantment::HpUp | Enchantment::MpUp;
    hero.equipment[Slot::Armor] = blessed;
    hero.hp = 40;
    hero.mp = 20;
    hero.inventory[0] = test::armor("Mail");
    const ItemDatabase items;
    ScriptedPrompt prompt;

    ASSERT_TRUE(hero.useOrEquip(0, items, prompt));
    EXPECT_EQ(hero.hp, 20);
    EXPECT_EQ(hero.mp, 20);
}

// Slot 0 holds the Sword, so the armor lands in slot 1. Losing HpUp clamps HP from 40 to 20, and
// no box is shown.
TEST(Equipment, UnequipMovesToTheFirstFreeSlot) {
    Character hero;
    Item blessed = test::armor("Blessed Mail");
    blessed.enchantments = Enchantment::HpUp;
    hero.equipment[Slot::Armor] = blessed;
    hero.maxHp = 20;
    hero.hp = 40;
    hero.inventory[0] = test::weapon("Sword");
    const ItemDatabase items;
    ScriptedPrompt prompt;

    ASSERT_TRUE(hero.unequip(Slot::Armor, items, prompt));
    EXPECT_TRUE(hero.equipment[Slot::Armor].isEmpty());
    EXPECT_EQ(hero.inventory[1].name, "Blessed Mail");
    EXPECT_EQ(hero.hp, 20);
    EXPECT_TRUE(prompt.shown().empty());
}

// Both rounds, with a worn armor and with an empty armor slot, expect refusal, a hero equal to its
// copy from before, and exactly one no-room box.
TEST(Equipment, UnequipWithAFullInventorySaysSoOnceAndKeepsTheItem) {
    for (const bool slotHoldsSomething : {true, false}) {
        Character hero;
        fill(hero.inventory, kFullInventory);
        if (slotHoldsSomething) {
            hero.equipment[Slot::Armor] = test::armor("Mail");
        }
        const Character before = hero;
        const ItemDatabase items;
        ScriptedPrompt prompt;

        EXPECT_FALSE(hero.unequip(Slot::Armor, items, prompt));
        EXPECT_EQ(hero, before);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"You don't have room in inventory."});
    }
}

// An empty slot ahead of a matching stack wins, so the new 5 pieces start a stack in slot 0 and
// slot 3 keeps its 12.
TEST(Inventory, AnEmptySlotAheadOfAnEqualStackTakesTheItem) {
    Character hero;
    hero.inventory[0] = Item{};
    hero.inventory[1] = test::weapon("Sword");
    hero.inventory[3] = test::ammunition(7, 12);
    ASSERT_TRUE(hero.addToInventory(test::ammunition(7, 5)));
    EXPECT_EQ(hero.inventory[0].sides, 5);
    EXPECT_EQ(hero.inventory[3].sides, 12);
}

// The matching stack in slot 0 comes first, so 12 + 5 = 17 there and slot 1 stays empty.
TEST(Inventory, AnEqualStackAheadOfAnEmptySlotTakesThePieces) {
    Character hero;
    hero.inventory[0] = test::ammunition(7, 12);
    ASSERT_TRUE(hero.addToInventory(test::ammunition(7, 5)));
    EXPECT_EQ(hero.inventory[0].sides, 17);
    EXPECT_TRUE(hero.inventory[1].isEmpty());
}

// The Sword is refused with the hero unchanged. The single arrow still merges into slot 9, making
// 12 + 1 = 13.
TEST(Inventory, AFullInventoryTakesOnlyAMatchingStack) {
    Character hero;
    fill(hero.inventory, kFullInventory);
    hero.inventory[9] = test::ammunition(7, 12);
    const Character before = hero;

    EXPECT_FALSE(hero.addToInventory(test::weapon("Sword")));
    EXPECT_EQ(hero, before);
    EXPECT_TRUE(hero.addToInventory(test::ammunition(7, 1)));
    EXPECT_EQ(hero.inventory[9].sides, 13);
}

}  // namespace
}  // namespace korvo
