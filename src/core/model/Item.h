#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Bits.h"

namespace korvo {

// What kind of item a record is. A slot holding category Nothing is empty.
namespace Category {
inline constexpr int Ore = 0;
inline constexpr int Weapon = 1;
inline constexpr int Armor = 2;
inline constexpr int Accessory = 3;
inline constexpr int Range = 4;
inline constexpr int Scroll = 5;
inline constexpr int Medicine = 6;
inline constexpr int Nothing = 7;
}  // namespace Category

// The subtypes the rules look at. Range items 0..5 are launchers, 6..10 ammunition (subtype s
// is shot from launcher s - 6), 11 a throwing weapon.
namespace Subtype {
inline constexpr int TwoHandedSword = 5;  // Weapon: the only weapon that takes both hands
inline constexpr int Shield = 6;          // Armor: worn in the left hand
inline constexpr int LastLauncher = 5;
inline constexpr int FirstAmmunition = 6;
inline constexpr int LastAmmunition = 10;
inline constexpr int ThrowingWeapon = 11;
inline constexpr int AmmunitionAfterLauncher = 6;
}  // namespace Subtype

// The highest subtype `category` defines; a category without subtypes has subtype 0 alone.
int lastSubtype(int category);

// The most dice and sides an item may have. A blow rolls once per die of whatever the hand
// holds, so the dice bound keeps every blow, shot and throw instant; with both bounds a blow's
// largest damage (dice x sides) stays far from the 32-bit limit. Ammunition counts its pieces in
// sides. Every real item lies far inside both; a data file or savegame with an item outside them
// is damaged.
inline constexpr int kMaxItemDice = 1'000;
inline constexpr int kMaxItemSides = 100'000;

struct Item;

// Why the game cannot play `item` in a moment: the field ("dice" or "sides") and the reason, as
// "2147483647 dice; an item has at most 1000". Nothing when it can.
struct ItemBoundsProblem {
    std::string_view field;
    std::string what;
};
std::optional<ItemBoundsProblem> itemBoundsProblem(const Item& item);

// One item wherever it lies: an equipment or inventory slot, the shop, the item database, the
// spoils. A plain value, copied whole. What dice, sides and plus mean depends on the category:
// weapons and launchers roll dice x sides; ammunition does dice damage and counts its pieces in
// sides; armor and accessories give Defense in dice and M Def in sides; medicine restores dice
// HP and sides MP; ore has its rarity in dice and its size in sides.
struct Item {
    ElementSet elements = 0;
    EnchantmentSet enchantments = 0;  // granted to the wearer of a shield, armor or accessory
    AilmentSet ailments = 0;          // inflicted on a hit, cured by medicine, resisted when worn
    int dice = 0;
    int sides = 0;
    int plus = 0;
    int value = 0;  // price of one item, or of one piece of ammunition
    int statBonus = 0;
    std::uint8_t bonusPow = 0;  // statBonus applies to Pow while equipped (0 or 1)
    std::uint8_t bonusSpd = 0;
    std::uint8_t bonusMag = 0;
    int category = Category::Nothing;
    int subtype = 0;
    std::string name;

    bool isEmpty() const { return category == Category::Nothing; }
    bool isWeapon() const { return category == Category::Weapon; }
    bool isTwoHandedSword() const { return isWeapon() && subtype == Subtype::TwoHandedSword; }
    bool isShield() const { return category == Category::Armor && subtype == Subtype::Shield; }
    bool isRange() const { return category == Category::Range; }
    bool isLauncher() const {
        return isRange() && subtype >= 0 && subtype <= Subtype::LastLauncher;
    }
    bool isAmmunition() const {
        return isRange() && subtype >= Subtype::FirstAmmunition &&
               subtype <= Subtype::LastAmmunition;
    }
    // True for the ammunition that `launcher` shoots.
    bool isAmmunitionFor(const Item& launcher) const {
        return isRange() && launcher.isRange() &&
               subtype == launcher.subtype + Subtype::AmmunitionAfterLauncher;
    }

    // The name as the game shows it: an ammunition stack is prefixed with its count ("12 Arrows").
    std::string displayName() const;

    // What the item is worth: a whole ammunition stack, one other item, or an ore's rarity times
    // its size.
    int price() const;

    // Whether `other` is an equal ammunition stack (same category, subtype, dice and value) that
    // this one takes in.
    bool stacksWith(const Item& other) const;
    // Adds the pieces of `other` when it stacksWith this one; `other` stays as it is. False, and
    // nothing changes, for anything else.
    bool joinStack(const Item& other);

    // The rules below empty a slot by making it `empty`, the empty item (entry 0) of the item
    // database the caller plays with.

    // joinStack, after which `other` becomes `empty`.
    bool mergeStack(Item& other, const Item& empty);

    // mergeStack, or else the two items change places.
    void mergeOrSwap(Item& other, const Item& empty);

    // Uses up one piece of a range item; a used-up item becomes `empty`.
    void consumeOne(const Item& empty);

    bool operator==(const Item&) const = default;
};

}  // namespace korvo
