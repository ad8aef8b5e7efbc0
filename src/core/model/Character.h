#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Abilities.h"
#include "Bits.h"
#include "Item.h"
#include "Spells.h"

namespace korvo {

class ItemDatabase;
class Prompt;
class Random;

// The equipment slots.
namespace Slot {
inline constexpr int RightHand = 0;
inline constexpr int LeftHand = 1;
inline constexpr int Armor = 2;
inline constexpr int FirstAccessory = 3;
inline constexpr int SecondAccessory = 4;
}  // namespace Slot

inline constexpr int kEquipmentSlots = 5;
inline constexpr int kInventorySlots = 10;

// The five statistics a hero trains with points.
enum class Statistic { Hp, Mp, Pow, Mag, Spd };

// Points that one training step of `statistic` costs from the value x.
int trainingPrice(Statistic statistic, int x);

inline constexpr std::string_view kNoRoomText = "You don't have room in inventory.";

struct Character;

// HP and MP that taking `medicine` restores to `character`. Kept on purpose: the "Chemist"
// ability gives the plain values, while everyone else gets half as much again.
struct MedicineGain {
    int hp;
    int mp;
};
MedicineGain medicineGain(const Character& character, const Item& medicine);

// The ailments the healing spell of `level` cures (none for a level outside 0 to 3).
AilmentSet healingSpellCures(int level);

// The one record for the hero and for every opponent. The numbers are the base values; the
// effective ones add what the worn items and the enchantments give.
struct Character {
    EnchantmentSet enchantments = 0;  // the character's own, without the worn items'
    AilmentSet ailments = 0;
    std::array<std::uint8_t, kAbilityCount> abilities{};  // 1 = learned, by Ability id
    SpellTable<std::uint8_t> spells{};                    // 1 = learned, [level][column]
    std::array<std::uint8_t, kMimicSkillCount> mimicSkills{};
    int hp = 5;
    int mp = 0;
    int maxHp = 5;
    int maxMp = 0;
    int pow = 0;
    int spd = 2;
    int mag = 0;
    int points = 40;  // shown as "Score"
    int money = 50;
    std::array<Item, kEquipmentSlots> equipment;  // see Slot
    std::array<Item, kInventorySlots> inventory;
    std::string name;

    bool operator==(const Character&) const = default;

    // --- Learned things ---

    bool hasAbility(Ability ability) const;
    bool hasMimicSkill(int index) const;
    void learnMimicSkill(int index);
    bool hasSpell(int level, int column) const;

    // --- Bit words, with what the worn items add ---
    //
    // Worn are the armor slot, both accessory slots and a shield in the left hand; the right hand
    // never counts, nor does a weapon or launcher in the left hand.

    bool hasAilment(AilmentSet mask) const { return (ailments & mask) != 0; }
    void cureAilments(AilmentSet mask) { ailments = static_cast<AilmentSet>(ailments & ~mask); }
    void addEnchantments(EnchantmentSet mask) {
        enchantments = static_cast<EnchantmentSet>(enchantments | mask);
    }
    void clearEnchantments(EnchantmentSet mask) {
        enchantments = static_cast<EnchantmentSet>(enchantments & ~mask);
    }
    // The character's own enchantments and the worn items', within `mask`.
    EnchantmentSet effectiveEnchantments(EnchantmentSet mask) const;
    // The ailments the worn items resist, within `mask`.
    AilmentSet wornImmunities(AilmentSet mask) const;
    // The defence elements the worn items give.
    ElementSet wornElements() const;
    // Whether the worn items give any of the defence elements in `mask`.
    bool hasWornElement(ElementSet mask) const { return (wornElements() & mask) != 0; }

    // --- Effective statistics ---

    int effectiveMaxHp() const;  // doubled by HpUp
    int effectiveMaxMp() const;  // doubled by MpUp
    int effectivePow() const;    // with item bonuses of all five slots, then doubled by Rage
    int effectiveSpd() const;    // with item bonuses of all five slots
    int effectiveMag() const;    // with item bonuses of all five slots

    // --- Small changes ---

    // Adds to hp (mp), then caps it at the effective maximum. There is no lower bound: addHp(0)
    // pulls hp back under a maximum that has just shrunk.
    void addHp(int n);
    void addMp(int n);
    // Pays n when there is at least n; otherwise false and nothing changes.
    bool spendPoints(int n);
    bool spendMoney(int n);
    bool spendMp(int n);
    void addPoints(int n) { points += n; }
    void addMoney(int n) { money += n; }

    // --- Equipment and inventory (Equipment.cpp) ---

    // A slot emptied by these rules holds the empty item of `items`.

    // Takes equipment[slot] off into the first empty inventory slot. With no empty slot the
    // player is told kNoRoomText and nothing moves. Even an empty slot needs a free place.
    bool unequip(int slot, const ItemDatabase& items, Prompt& prompt);
    // Puts inventory[index] on, or applies it when it is medicine. False, and nothing moves, when
    // the item cannot be used that way or a hand that must be cleared finds no room.
    bool useOrEquip(int index, const ItemDatabase& items, Prompt& prompt);
    // Whether useOrEquip knows what to do with inventory[index]: medicine, or an item with a
    // slot to go to. False for an empty slot, ore, a scroll, a throwing weapon, and a shield the
    // character may not carry now.
    bool canUseOrEquip(int index) const;
    // Stores a copy of `item` in the first slot that is empty or holds an equal ammunition stack.
    // False, silently, when there is none.
    bool addToInventory(const Item& item);

    // --- Combat values (DerivedStats.cpp) ---
    //
    // The status screen shows them all; damageMin, damageMax and reputation are only shown (an
    // attack rolls its own damage). An attack or a thrown item hits when accuracy beats the roll.
    // Receiving a blow rolls evasion and subtracts defense; receiving a spell rolls spellDodge
    // and subtracts magicDefense. Casting rolls spellFail and adds spellPower to the dice.
    // skillPower sets the odds of Steal and "Panic!", the shares of Chakra and Osmose, the damage
    // of some mimic skills, and the apothecary's prices.

    int damageMin() const;
    int damageMax() const;
    int defense() const;
    int magicDefense() const;
    int accuracy() const;  // percent, without a cap
    int evasion() const;   // percent
    int spellPower() const;
    int spellFail() const;   // percent, never below 3
    int spellDodge() const;  // percent
    int skillPower() const;
    int reputation() const;

    // --- Training and learning (Training.cpp) ---

    // Pays ABILITY_COST and learns the ability. Returns whether it is learned afterwards; an
    // ability already learned costs nothing.
    bool learnAbility(Ability ability);
    int baseStatistic(Statistic statistic) const;
    // The value the status panel shows, from which the game quotes the training price.
    int effectiveStatistic(Statistic statistic) const;
    int quotedTrainingPrice(Statistic statistic) const;
    // One step of training, paid at the price from the base value. False, and nothing changes,
    // when the points do not reach.
    bool train(Statistic statistic);
    bool trainHp() { return train(Statistic::Hp); }
    bool trainMp() { return train(Statistic::Mp); }
    bool trainPow() { return train(Statistic::Pow); }
    bool trainMag() { return train(Statistic::Mag); }
    bool trainSpd() { return train(Statistic::Spd); }

    // --- Magic (Magic.cpp) ---

    // Pays SPELL_COST and learns the spell. Returns whether it is learned afterwards; a spell
    // already learned costs nothing.
    bool learnSpell(int level, int column);
    // The effect of the healing spell of `level`: rolls the amount, cures the level's ailments,
    // then heals unless the character is Undead.
    void applyHealing(int level, Random& random);
    // Casts the healing spell of `level` outside battle at its full MP cost. False, and nothing
    // happens, when the MP do not reach.
    bool castHealingSpell(int level, Random& random);
};

}  // namespace korvo
