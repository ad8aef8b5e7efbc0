// Learning spells, and the healing spells that can be cast outside battle as well.
#include <array>

#include "Character.h"
#include "Random.h"

namespace korvo {

namespace {

// The healing spell of each level: how many dice of how many faces (each face 0-based) make the
// amount of HP, and the ailments it cures. No mask holds Undead.
struct HealingSpell {
    int rolls;
    int faces;
    AilmentSet cures;
};

constexpr std::array<HealingSpell, kSpellLevels> HEALING_SPELLS = {{
    {5, 4, Ailment::Poison | Ailment::Venom},   // "Healing"
    {10, 6, Ailment::Curse | Ailment::Slow},    // "Restoring"
    {20, 8, Ailment::Bind | Ailment::Blind},    // "Curing"
    {50, 4, Ailment::Illness | Ailment::Toad},  // "Vitalize"
}};

}  // namespace

AilmentSet healingSpellCures(int level) {
    if (level < 0 || level >= kSpellLevels) {
        return 0;
    }
    return HEALING_SPELLS[static_cast<std::size_t>(level)].cures;
}

bool Character::learnSpell(int level, int column) {
    if (!isSpell(level, column)) {
        return false;
    }
    if (hasSpell(level, column)) {
        return true;  // Mended: learning again would charge for nothing
    }
    const auto row = static_cast<std::size_t>(level);
    const auto col = static_cast<std::size_t>(column);
    if (spendPoints(SPELL_COST[row][col])) {
        spells[row][col] = 1;
    }
    return hasSpell(level, column);
}

void Character::applyHealing(int level, Random& random) {
    if (level < 0 || level >= kSpellLevels) {
        return;
    }
    const HealingSpell& spell = HEALING_SPELLS[static_cast<std::size_t>(level)];
    int amount = 0;
    for (int i = 0; i < spell.rolls; ++i) {
        amount += random.below(spell.faces);
    }
    cureAilments(spell.cures);
    // The Undead are cured of their ailments all the same, but gain no HP.
    if (!hasAilment(Ailment::Undead)) {
        addHp(amount);
    }
}

bool Character::castHealingSpell(int level, Random& random) {
    if (level < 0 || level >= kSpellLevels) {
        return false;
    }
    // Outside battle the full cost is paid; "Half MP" does not lower it.
    const int cost = SPELL_MP_COST[static_cast<std::size_t>(level)][kHealingColumn];
    if (mp < cost) {
        return false;
    }
    applyHealing(level, random);
    return spendMp(cost);
}

}  // namespace korvo
