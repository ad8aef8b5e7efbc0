/*
 * Item rules: the bounds check, how ammunition shows its count and prices as a stack, and
 * stacking. Only ammunition stacks, since stacksWith requires it; joinStack adds pieces,
 * mergeStack also empties the other item, and mergeOrSwap falls back to swapping the two, which is
 * how slots move items.
 */
#include "Item.h"

#include <utility>

namespace korvo {

// Weapon gives 5, Armor 6 and Range 11; every other category gives 0.
int lastSubtype(int category) {
    switch (category) {
        case Category::Weapon:
            return Subtype::TwoHandedSword;
        case Category::Armor:
            return Subtype::Shield;
        case Category::Range:
            return Subtype::ThrowingWeapon;
        default:
            return 0;
    }
}

// Dice are checked before sides, so an item out of bounds in both reports dice only.
std::optional<ItemBoundsProblem> itemBoundsProblem(const Item& item) {
    if (item.dice > kMaxItemDice) {
        return ItemBoundsProblem{"dice", std::to_string(item.dice) + " dice; an item has at most " +
                                             std::to_string(kMaxItemDice)};
    }
    if (item.sides > kMaxItemSides) {
        return ItemBoundsProblem{"sides", std::to_string(item.sides) +
                                              " sides; an item has at most " +
                                              std::to_string(kMaxItemSides)};
    }
    return std::nullopt;
}

std::string Item::displayName() const {
    if (isAmmunition()) {
        return std::to_string(sides) + " " + name;
    }
    return name;
}

// Ammunition of value 3 with 12 pieces costs 36; an ore of 2 dice and 5 sides costs 10.
int Item::price() const {
    if (isAmmunition()) {
        return value * sides;
    }
    if (category == Category::Ore) {
        return dice * sides;
    }
    return value;
}

bool Item::stacksWith(const Item& other) const {
    return isAmmunition() && other.category == category && other.subtype == subtype &&
           other.dice == dice && other.value == value;
}

bool Item::joinStack(const Item& other) {
    if (!stacksWith(other)) {
        return false;
    }
    sides += other.sides;
    return true;
}

bool Item::mergeStack(Item& other, const Item& empty) {
    if (!joinStack(other)) {
        return false;
    }
    other = empty;
    return true;
}

void Item::mergeOrSwap(Item& other, const Item& empty) {
    if (!mergeStack(other, empty)) {
        std::swap(*this, other);
    }
}

// Only range items lose a piece; a stack of 1 drops to 0 and becomes the empty item, and any other
// item becomes empty only when its sides are already 0.
void Item::consumeOne(const Item& empty) {
    if (category == Category::Range) {
        --sides;
    }
    if (sides == 0) {
        *this = empty;
    }
}

}  // namespace korvo
