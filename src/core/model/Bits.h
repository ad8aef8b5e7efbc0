/*
 * Defines the single-bit masks of the ailment, enchantment and element words and a name for each
 * bit. Ailments and enchantments each use sixteen bits of a 16-bit word; elements use the eight
 * bits of a byte. Every mask is 1 << n, and entry n of the matching name table names that bit, so
 * a loop over bit positions can pair masks and names directly.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The three bit sets of the game: ailments, enchantments and elements. Characters and items carry
// them as plain words; the names below are the ones the game shows and the data files use.
namespace korvo {

using AilmentSet = std::uint16_t;
using EnchantmentSet = std::uint16_t;
using ElementSet = std::uint8_t;

namespace Ailment {
// Bit 0; each mask after it rises by one bit, up to Stone at bit 15.
inline constexpr AilmentSet Poison = 0x0001;
inline constexpr AilmentSet Curse = 0x0002;
inline constexpr AilmentSet Bind = 0x0004;
inline constexpr AilmentSet Silence = 0x0008;
inline constexpr AilmentSet Sleep = 0x0010;
inline constexpr AilmentSet Ailment5 = 0x0020;
inline constexpr AilmentSet Blind = 0x0040;
inline constexpr AilmentSet Venom = 0x0080;
inline constexpr AilmentSet Stun = 0x0100;
inline constexpr AilmentSet Illness = 0x0200;
inline constexpr AilmentSet Ailment10 = 0x0400;
inline constexpr AilmentSet Slow = 0x0800;
inline constexpr AilmentSet Toad = 0x1000;
inline constexpr AilmentSet Death = 0x2000;
inline constexpr AilmentSet Undead = 0x4000;
inline constexpr AilmentSet Stone = 0x8000;
// Every ailment bit set at once: a mask that covers the whole word.
inline constexpr AilmentSet All = 0xFFFF;
}  // namespace Ailment

namespace Enchantment {
inline constexpr EnchantmentSet Haste = 0x0001;
inline constexpr EnchantmentSet Armor = 0x0002;
inline constexpr EnchantmentSet Shield = 0x0004;
inline constexpr EnchantmentSet Regen = 0x0008;
inline constexpr EnchantmentSet Enchantment4 = 0x0010;
inline constexpr EnchantmentSet MpUp = 0x0020;
inline constexpr EnchantmentSet HpUp = 0x0040;
inline constexpr EnchantmentSet DoubleAttack = 0x0080;
inline constexpr EnchantmentSet AutoParry = 0x0100;
inline constexpr EnchantmentSet Enchantment9 = 0x0200;
inline constexpr EnchantmentSet Reflect = 0x0400;
inline constexpr EnchantmentSet Invisible = 0x0800;
inline constexpr EnchantmentSet Concentrate = 0x1000;
inline constexpr EnchantmentSet Rage = 0x2000;
inline constexpr EnchantmentSet Enchantment14 = 0x4000;
inline constexpr EnchantmentSet Enchantment15 = 0x8000;
// As Ailment::All, every enchantment bit.
inline constexpr EnchantmentSet All = 0xFFFF;
}  // namespace Enchantment

namespace Element {
// The elements fit a byte, with Fire at bit 0 and Earth at bit 7.
inline constexpr ElementSet Fire = 0x01;
inline constexpr ElementSet Ice = 0x02;
// Holy and Dark sit at bits 2 and 3, ahead of Lightning. So the bit order differs from the order
// in which the information screens place the element pictures.
inline constexpr ElementSet Holy = 0x04;
inline constexpr ElementSet Dark = 0x08;
inline constexpr ElementSet Lightning = 0x10;
inline constexpr ElementSet Water = 0x20;
inline constexpr ElementSet Wind = 0x40;
inline constexpr ElementSet Earth = 0x80;
}  // namespace Element

// Names by bit position: entry n names the bit 1 << n.
inline constexpr std::array<std::string_view, 16> AILMENT_NAMES = {
    "Poison", "Curse",   "Bind",      "Silence", "Sleep", "Ailment5", "Blind",  "Venom",
    "Stun",   "Illness", "Ailment10", "Slow",    "Toad",  "Death",    "Undead", "Stone"};

// Pairs names and bits as AILMENT_NAMES does: "MpUp" names 0x0020, bit 5.
inline constexpr std::array<std::string_view, 16> ENCHANTMENT_NAMES = {
    "Haste",       "Armor",        "Shield",        "Regen",        "Enchantment4", "MpUp",
    "HpUp",        "DoubleAttack", "AutoParry",     "Enchantment9", "Reflect",      "Invisible",
    "Concentrate", "Rage",         "Enchantment14", "Enchantment15"};

// Also in bit order, hence Holy third, unlike the picture order of ELEMENT_PLACES.
inline constexpr std::array<std::string_view, 8> ELEMENT_NAMES = {
    "Fire", "Ice", "Holy", "Dark", "Lightning", "Water", "Wind", "Earth"};

}  // namespace korvo
