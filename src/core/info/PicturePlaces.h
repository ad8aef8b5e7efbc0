#pragma once

#include <array>
#include <utility>

#include "model/Bits.h"

// The bits of the three bit sets in the order the information screens place their pictures,
// row by row, four to a row.
namespace korvo {

inline constexpr std::array<AilmentSet, 16> AILMENT_PLACES = {
    Ailment::Poison, Ailment::Curse,    Ailment::Bind,      Ailment::Silence,
    Ailment::Sleep,  Ailment::Ailment5, Ailment::Blind,     Ailment::Venom,
    Ailment::Stun,   Ailment::Illness,  Ailment::Ailment10, Ailment::Slow,
    Ailment::Toad,   Ailment::Death,    Ailment::Undead,    Ailment::Stone};

// The status screen (and Sense) keep the enchantments in bit order.
inline constexpr std::array<EnchantmentSet, 16> STATUS_ENCHANTMENT_PLACES = {
    Enchantment::Haste,        Enchantment::Armor,        Enchantment::Shield,
    Enchantment::Regen,        Enchantment::Enchantment4, Enchantment::MpUp,
    Enchantment::HpUp,         Enchantment::DoubleAttack, Enchantment::AutoParry,
    Enchantment::Enchantment9, Enchantment::Reflect,      Enchantment::Invisible,
    Enchantment::Concentrate,  Enchantment::Rage,         Enchantment::Enchantment14,
    Enchantment::Enchantment15};

// Kept on purpose: the item screen's last row puts Enchantment15 before Enchantment14.
inline constexpr std::array<EnchantmentSet, 16> ITEM_ENCHANTMENT_PLACES = [] {
    auto places = STATUS_ENCHANTMENT_PLACES;
    std::swap(places[14], places[15]);
    return places;
}();

inline constexpr std::array<ElementSet, 8> ELEMENT_PLACES = {
    Element::Fire,  Element::Ice,   Element::Lightning, Element::Wind,
    Element::Water, Element::Earth, Element::Holy,      Element::Dark};

}  // namespace korvo
