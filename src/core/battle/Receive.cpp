// How a side takes an attack, spell, mimic skill or throw aimed at it.
#include <array>

#include "BattleSide.h"
#include "Random.h"

namespace korvo {

namespace {

// The element table: an attack of `attack` gains a point for each of `stronger` the target wears
// and loses one for each of `weaker`.
struct ElementRule {
    ElementSet attack;
    ElementSet stronger;
    ElementSet weaker;
};

using namespace Element;

constexpr std::array<ElementRule, 8> ELEMENT_TABLE = {{
    {Fire, Ice | Dark, Water | Earth},
    {Ice, Water | Holy, Fire | Dark},
    {Holy, Dark | Water, Holy | Wind},
    {Dark, Holy | Wind, Dark | Water},
    {Lightning, Water | Wind, Earth | Lightning},
    {Water, Fire | Earth, Lightning | Ice},
    {Wind, Fire | Dark, Lightning | Holy},
    {Earth, Lightning | Fire, Ice | Water},
}};

// The number of elements of `elements` the character wears.
int wornCount(const Character& character, ElementSet elements) {
    int count = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const auto element = static_cast<ElementSet>(1 << bit);
        if ((elements & element) != 0 && character.hasWornElement(element)) {
            ++count;
        }
    }
    return count;
}

// Defence and M Defense take defence / 200 of the damage away, multiplying first.
int reducedByDefence(int damage, int defence) {
    return damage - defence * damage / 200;
}

}  // namespace

void BattleSide::receive(AttackResult& result) {
    if (result.missed || result.blocked) {
        return;
    }
    if (result.isSpell) {
        if (character_.spellDodge() > random_.below(100)) {
            result = AttackResult{.isSpell = true, .missed = true};
            return;
        }
        if (character_.effectiveEnchantments(Enchantment::Reflect) != 0 && random_.below(2) != 0) {
            result = AttackResult{.isSpell = true, .blocked = true};
            return;
        }
        applyElements(result);
        result.damage = reducedByDefence(result.damage, character_.magicDefense());
        // Ailments are inflicted whatever the damage, also when it is 0.
        result.effects = inflictAilments(result.effects);
        takeDamage(result.damage);
        return;
    }
    // Invisible: every weapon misses, and no roll is spent on it.
    if (character_.effectiveEnchantments(Enchantment::Invisible) != 0 ||
        character_.evasion() > random_.below(100)) {
        result = AttackResult{.missed = true};
        return;
    }
    if (parrying_ && random_.below(2) != 0) {
        result = AttackResult{.blocked = true};
        return;
    }
    applyElements(result);
    result.damage = reducedByDefence(result.damage, character_.defense());
    // Kept on purpose: a hit cut to 0 inflicts nothing, but keeps the ailments it carried, so the
    // report still names them all, even those the target resists.
    if (result.damage != 0) {
        result.effects = inflictAilments(result.effects);
        takeDamage(result.damage);
        if (character_.hasAbility(Ability::Rage)) {
            character_.addEnchantments(Enchantment::Rage);
        }
    }
}

void BattleSide::applyElements(AttackResult& result) const {
    int score = 0;
    for (const ElementRule& rule : ELEMENT_TABLE) {
        if ((result.elements & rule.attack) != 0) {
            score += wornCount(character_, rule.stronger) - wornCount(character_, rule.weaker);
        }
    }
    // One doubling or halving, however large the score.
    if (score < 0) {
        result.elementalEffect = -1;
        result.damage /= 2;
    } else if (score > 0) {
        result.elementalEffect = 1;
        result.damage *= 2;
    }
    const EnchantmentSet protection = result.isSpell ? Enchantment::Shield : Enchantment::Armor;
    if (character_.effectiveEnchantments(protection) != 0) {
        result.damage /= 2;
    }
}

AilmentSet BattleSide::inflictAilments(AilmentSet ailments) {
    if (character_.hasAbility(Ability::ResistEffects) && random_.below(2) != 0) {
        return 0;
    }
    const auto taken = static_cast<AilmentSet>(ailments & ~character_.wornImmunities(Ailment::All));
    character_.ailments = static_cast<AilmentSet>(character_.ailments | taken);
    return taken;
}

}  // namespace korvo
