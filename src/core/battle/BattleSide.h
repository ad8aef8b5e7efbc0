#pragma once

#include <cstdint>

#include "battle/AttackResult.h"
#include "model/Character.h"

namespace korvo {

class ItemDatabase;
class Prompt;
class Random;

// The mimic skill "Life Switch": the battle exchanges the two sides' hp.
inline constexpr int kLifeSwitch = 13;

// The least and the most damage one weapon attack of `character` deals, from what it holds now:
// the attack BattleSide::prepareAttack builds, before the target's evasion, parry, elements,
// protection and Defense. The status screen's "Damage" line counts otherwise.
struct DamageRange {
    int least = 0;
    int most = 0;
    bool operator==(const DamageRange&) const = default;
};
DamageRange attackDamage(const Character& character);

// One side of one battle: the hero or the opponent, the stance it stands in, and every operation
// by which it attacks, casts, throws and receives. It rolls with the battle's generator, and an
// item it uses up leaves the empty item of the battle's item database.
//
// Creating a side clears the character's own enchantments, so none carries over from an earlier
// battle (those of worn items stay, as they are not stored in that word). release() is the
// end-of-battle clean-up.
class BattleSide {
public:
    // Ailments that last only for the battle: Sleep, Ailment5, Blind, Stun, Ailment10 and Slow.
    static constexpr AilmentSet kBattleOnlyAilments = 0x0D70;

    BattleSide(Character& character, const ItemDatabase& items, Random& random);
    BattleSide(const BattleSide&) = delete;
    BattleSide& operator=(const BattleSide&) = delete;

    Character& character() { return character_; }
    const Character& character() const { return character_; }

    // A physical attack against a parrying side may be parried.
    bool parrying() const { return parrying_; }
    void setParrying(bool parrying) { parrying_ = parrying; }

    // Clears the battle-only ailments and the whole enchantment word. Poison, Curse, Bind,
    // Illness and the other lasting ailments stay.
    void release();

    // The slots whose items this battle changed: bit s for equipment slot s, bit 5 + s for
    // inventory slot s. Whoever fights battle after battle with the same copies of characters
    // need only set these items again, and the statistics and bit words.
    std::uint16_t changedItems() const { return changedItems_; }
    static constexpr std::uint16_t equipmentBit(int slot) {
        return static_cast<std::uint16_t>(1u << slot);
    }
    static constexpr std::uint16_t inventoryBit(int slot) {
        return static_cast<std::uint16_t>(1u << (kEquipmentSlots + slot));
    }
    static constexpr std::uint16_t kWholeInventory = 0x7FE0;
    void markChangedItems(std::uint16_t bits) {
        changedItems_ = static_cast<std::uint16_t>(changedItems_ | bits);
    }

    // Fallen: no hp left, or struck by Death whatever the hp.
    bool isDefeated() const;
    // Loses n hp, but not below 0.
    void takeDamage(int n);

    // --- Attacking (BattleSide.cpp) ---

    // A weapon attack: a shot when both hands hold range items (which uses one piece of
    // ammunition, hit or miss), otherwise a blow with the right hand; then the hit roll.
    AttackResult prepareAttack();
    // One piece of the range item in the right hand is used up.
    void useAmmunition();

    // --- Receiving (Receive.cpp) ---

    // Applies `result` to this side: the dodge, reflect, evasion and parry rolls, elements,
    // protection, defence, ailments and the hp lost. Leaves in `result` what happened.
    void receive(AttackResult& result);
    // The element table's single doubling or halving, then the Armor or Shield halving.
    void applyElements(AttackResult& result) const;
    // Adds the ailments this side does not resist; returns those that took hold.
    AilmentSet inflictAilments(AilmentSet ailments);

    // --- Magic (SpellCasting.cpp) ---

    // Pays for the spell and builds it. Healing and protection act on this side at once.
    AttackResult castSpell(int level, int column);
    // Builds the mimic skill; skills that help the user act on this side at once.
    AttackResult useMimicSkill(int index);
    // The two characters exchange hp; each then keeps no more than its own maximum.
    void switchHp(BattleSide& other);

    // --- Items (ItemUse.cpp) ---

    // Throws the range item of inventory `slot`. A throw that passes the hit roll is used up.
    AttackResult throwItem(int slot);
    // Applies the medicine of inventory `slot`; any other item is left alone.
    void useMedicine(int slot, Prompt& prompt);

private:
    // The sum of `count` dice of `sides` faces, each face counted from 0.
    int rollDice(int count, int sides);
    // What a spell's column does once its damage is rolled (SpellCasting.cpp).
    void applySpellColumn(int level, int column, AttackResult& result);

    Character& character_;
    const ItemDatabase& items_;
    Random& random_;
    bool parrying_ = false;
    std::uint16_t changedItems_ = 0;
};

}  // namespace korvo
