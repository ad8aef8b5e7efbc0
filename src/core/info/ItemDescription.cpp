/*
 * Turns an item's category, subtype and flags into the words the item information screen shows.
 * describeItem gathers each part from its own helper. The category and subtype words come from
 * fixed tables read through wordAt, and labelsFor says what the item's dice and sides numbers mean
 * for its category. bonusLine spells out the stat bonus, scrollPurpose quotes the shop's offer
 * through saleOffer, and bitPageTitles picks the bit pages to show. Nothing is stored; each call
 * works from the item alone.
 */
#include "ItemDescription.h"

#include <array>

#include "town/Shop.h"

namespace korvo {

namespace {

// Indexed by the category value; "Nothing", the eighth entry, is the last word categoryWord can
// return.
constexpr std::array<std::string_view, 8> CATEGORY_WORDS = {
    "Ore", "Weapon", "Armor", "Accessory", "Range", "Scroll", "Medicine", "Nothing"};

constexpr std::array<std::string_view, 6> WEAPON_WORDS = {
    "Short Sword", "Long Sword", "Polearm", "Fist", "Blunt", "Two-handed Sword"};

constexpr std::array<std::string_view, 7> ARMOR_WORDS = {
    "Cloth", "Soft armor", "Hard armor", "Splint mail", "Ring mail", "Plate mail", "Shield"};

// Indexed by the subtype of a Range item; subtypeWord reads it only for that category.
constexpr std::array<std::string_view, 12> RANGE_WORDS = {
    "Sling",    "Short Bow", "Long Bow", "Crossbow", "22 guage", "35 guage",
    "Stone(s)", "Arrow(s)",  "Bolt(s)",  ".22 ammo", ".35 ammo", "Throwing weapon"};

template <std::size_t N>
std::string_view wordAt(const std::array<std::string_view, N>& words, int index) {
    // The sign test runs first because a negative index cast to size_t would become a huge one.
    // Example: wordAt(WEAPON_WORDS, 6) and wordAt(WEAPON_WORDS, -1) both give an empty view.
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return {};
    }
    return words[static_cast<std::size_t>(index)];
}

struct Labels {
    std::string_view first;
    std::string_view second;
};

// A Range item is split by isAmmunition: ammunition reads its numbers as damage and a count, and
// any other Range item reads them as dice, like a weapon. Categories the switch does not name get
// two empty labels.
Labels labelsFor(const Item& item) {
    switch (item.category) {
        case Category::Ore:
            return {"Rarity", "Size"};
        case Category::Weapon:
            return {"Hit Dice", "Sides"};
        case Category::Armor:
        case Category::Accessory:
            return {"Defense", "M Def"};
        case Category::Range:
            return item.isAmmunition() ? Labels{"Damage", "Number"} : Labels{"Hit Dice", "Sides"};
        case Category::Scroll:
            return {"Group", "Spell"};
        case Category::Medicine:
            return {"HP", "MP"};
        default:
            return {};
    }
}

// Medicine has two pages, for what it cures and what it grants; ore, scrolls and Nothing have
// none. The default also catches category values the switch does not name, so an unknown category
// shows the armor pages.
std::vector<std::string_view> bitPageTitles(int category) {
    switch (category) {
        case Category::Weapon:
        case Category::Range:
            return {"Attack Effects", "Enchantments", "Elementals"};
        case Category::Medicine:
            return {"Cures Ailments", "Grants Enchantments"};
        case Category::Ore:
        case Category::Scroll:
        case Category::Nothing:
            return {};
        default:  // armor, accessories, and categories the game does not know
            return {"Resists Ailments", "Enchantments", "Elementals"};
    }
}

// Writes one amount, then every statistic flagged on the item. Example: statBonus 2 with bonusPow
// and bonusMag set gives "+2 to Pow Mag". A bonus with no flag set gives just "+2 to".
std::string bonusLine(const Item& item) {
    if (item.statBonus == 0) {
        return {};
    }
    // Kept on purpose: the sign is always written, so a bonus of -1 reads "+-1 to".
    std::string line = "+" + std::to_string(item.statBonus) + " to";
    if (item.bonusPow != 0) {
        line += " Pow";
    }
    if (item.bonusSpd != 0) {
        line += " Spd";
    }
    if (item.bonusMag != 0) {
        line += " Mag";
    }
    return line;
}

}  // namespace

std::string_view categoryWord(int category) {
    return wordAt(CATEGORY_WORDS, category);
}

std::string_view subtypeWord(int category, int subtype) {
    switch (category) {
        case Category::Weapon:
            return wordAt(WEAPON_WORDS, subtype);
        case Category::Armor:
            return wordAt(ARMOR_WORDS, subtype);
        case Category::Range:
            return wordAt(RANGE_WORDS, subtype);
        default:
            return {};
    }
}

std::string scrollPurpose(const Item& item) {
    if (item.category != Category::Scroll) {
        return {};
    }
    // The price is the shop's own offer, so the text follows any change to it; an offer of zero or
    // less takes the other sentence.
    const int offer = saleOffer(item);
    if (offer <= 0) {
        return "Scrolls cannot be read, and this one is worth nothing.";
    }
    return "Scrolls cannot be read; the shop buys this one for $" + std::to_string(offer) + ".";
}

// The fields are filled in the order ItemDescription declares them.
ItemDescription describeItem(const Item& item) {
    const Labels labels = labelsFor(item);
    return {categoryWord(item.category),
            subtypeWord(item.category, item.subtype),
            labels.first,
            labels.second,
            bonusLine(item),
            scrollPurpose(item),
            bitPageTitles(item.category)};
}

}  // namespace korvo
