/*
 * Builds Item values for tests, one maker per category, each with a fixed price. The same fields
 * carry different things by category: dice and sides for weapons and launchers, defense and magic
 * defense for armour and accessories, damage and stack size for ammunition, and HP and MP for
 * medicine.
 */
#pragma once

#include <string>
#include <utility>

#include "model/Item.h"
#include "model/ItemDatabase.h"

namespace korvo::test {

inline Item weapon(std::string name, int subtype = 0, int dice = 1, int sides = 6, int plus = 0) {
    return Item{.dice = dice,
                .sides = sides,
                .plus = plus,
                .value = 30,
                .category = Category::Weapon,
                .subtype = subtype,
                .name = std::move(name)};
}

inline Item twoHandedSword() {
    // Three six-sided dice, under the two-handed sword subtype.
    return weapon("Claymore", Subtype::TwoHandedSword, 3, 6);
}

inline Item armor(std::string name, int defense = 2, int magicDefense = 1, int subtype = 1) {
    return Item{.dice = defense,
                .sides = magicDefense,
                .value = 40,
                .category = Category::Armor,
                .subtype = subtype,
                .name = std::move(name)};
}

inline Item shield(std::string name = "Buckler", int defense = 1, int magicDefense = 2) {
    // A shield is armour with the shield subtype, worth 40 like any armour.
    return armor(std::move(name), defense, magicDefense, Subtype::Shield);
}

inline Item accessory(std::string name, int defense = 0, int magicDefense = 0) {
    return Item{.dice = defense,
                .sides = magicDefense,
                .value = 25,
                .category = Category::Accessory,
                .name = std::move(name)};
}

// The name follows the subtype: subtype 2 is named Launcher 2.
inline Item launcher(int subtype, int dice = 1, int sides = 4) {
    return Item{.dice = dice,
                .sides = sides,
                .value = 50,
                .category = Category::Range,
                .subtype = subtype,
                .name = "Launcher " + std::to_string(subtype)};
}

// A stack of `count` pieces of the ammunition of subtype `subtype` (6..10).
inline Item ammunition(int subtype, int count, int value = 2, int damage = 1) {
    return Item{.dice = damage,
                .sides = count,
                .value = value,
                .category = Category::Range,
                .subtype = subtype,
                .name = "Ammo " + std::to_string(subtype)};
}

// Every medicine is named Tonic, so tests tell them apart by their numbers.
inline Item medicine(int hp, int mp, AilmentSet cures = 0) {
    return Item{.ailments = cures,
                .dice = hp,
                .sides = mp,
                .value = 10,
                .category = Category::Medicine,
                .name = "Tonic"};
}

// Only value, category, subtype and name are set; every other field keeps Item's default.
inline Item simpleItem(int category, std::string name, int subtype = 0) {
    return Item{.value = 5, .category = category, .subtype = subtype, .name = std::move(name)};
}

}  // namespace korvo::test
