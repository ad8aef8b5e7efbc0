// Spells and mimic skills as a side builds them.
#include <array>
#include <utility>

#include "BattleSide.h"
#include "Random.h"

namespace korvo {

namespace {

// What the hindering (5) and protecting (6) columns give, by level.
constexpr std::array<AilmentSet, kSpellLevels> HINDRANCE = {Ailment::Silence, Ailment::Blind,
                                                            Ailment::Slow, Ailment::Stun};
constexpr std::array<EnchantmentSet, kSpellLevels> PROTECTION = {
    Enchantment::Armor, Enchantment::Shield, Enchantment::Haste, Enchantment::Reflect};

// The result of a spell or skill that acts on its user only: the opponent is not touched.
constexpr AttackResult kOnTheUser{.isSpell = true, .blocked = true, .missed = true};

// What "Half MP" leaves of a cost: half, but at least 1.
int halved(int cost) {
    const int half = cost / 2;
    return half == 0 ? 1 : half;
}

// The damage a mimic skill does, from its user's statistics.
enum class SkillDamage { None, SkillPower, HalfSkillPower, FourTimesPow, PowTimesMag };

struct MimicSkill {
    ElementSet elements;
    AilmentSet effects;
    SkillDamage damage;
    bool onTheUser;           // the opponent is not touched
    EnchantmentSet grants;    // to the user
    AilmentSet cures;         // the user's
    AilmentSet userAilments;  // inflicted on the user, who may resist them
};

using enum SkillDamage;
constexpr AilmentSet kBlessed = 0x5ACF;  // all but Sleep, Ailment5, Stun, Ailment10, Death, Stone

constexpr std::array<MimicSkill, kMimicSkillCount> MIMIC_SKILLS = {{
    {0, 0, None, true, Enchantment::Armor | Enchantment::Shield, 0, 0},       // Magic Wall
    {Element::Ice, 0, SkillPower, false, 0, 0, 0},                            // Blizzard
    {0, 0, None, true, Enchantment::Concentrate | Enchantment::Rage, 0, 0},   // Might
    {Element::Lightning, 0, SkillPower, false, 0, 0, 0},                      // Electrostorm
    {0, Ailment::Blind, None, false, 0, 0, Ailment::Blind},                   // Dark Heavens
    {0, Ailment::Poison, HalfSkillPower, false, 0, 0, 0},                     // Poison Gas
    {0, 0, FourTimesPow, false, 0, 0, 0},                                     // Power Punch
    {0, Ailment::Slow, None, false, 0, 0, 0},                                 // Siren Song
    {0, Ailment::Venom, SkillPower, false, 0, 0, 0},                          // Venomous Bite
    {0, Ailment::Undead, None, false, 0, 0, 0},                               // Zombie Powder
    {0, 0, PowTimesMag, false, 0, 0, 0},                                      // Force Missile
    {0, Ailment::Ailment10 | Ailment::Slow, HalfSkillPower, false, 0, 0, 0},  // Evil Breath
    {0, Ailment::Stone, None, false, 0, 0, 0},                                // Stone Curse
    {0, 0, None, true, 0, 0, 0},  // Life Switch: the battle exchanges the hp
    {0, Ailment::Curse | Ailment::Bind | Ailment::Silence | Ailment::Stun, None, false, 0, 0,
     0},                                 // Divine Binding
    {0, 0, None, true, 0, kBlessed, 0},  // Angelic Blessing
}};

int skillDamage(SkillDamage kind, const Character& user) {
    switch (kind) {
        case SkillPower:
            return user.skillPower();
        case HalfSkillPower:
            return user.skillPower() / 2;
        case FourTimesPow:
            return user.effectivePow() * 4;
        case PowTimesMag:
            return user.effectivePow() * user.effectiveMag();
        case None:
            break;
    }
    return 0;
}

}  // namespace

AttackResult BattleSide::castSpell(int level, int column) {
    AttackResult result{.isSpell = true};
    if (!isSpell(level, column)) {
        return result;
    }
    const auto row = static_cast<std::size_t>(level);
    int cost = SPELL_MP_COST[row][static_cast<std::size_t>(column)];
    if (character_.hasAbility(Ability::HalfMp)) {
        cost = halved(cost);
    }
    if (!character_.spendMp(cost)) {
        return result;  // a spell without damage or effect
    }
    if (random_.below(100) < character_.spellFail()) {
        result.missed = true;
        return result;
    }
    // The dice are rolled for every column, also those that then set the damage to 0.
    const SpellDice dice = SPELL_DICE[row];
    result.damage = character_.spellPower() + rollDice(dice.count, dice.faces) + dice.count;
    applySpellColumn(level, column, result);
    return result;
}

void BattleSide::applySpellColumn(int level, int column, AttackResult& result) {
    const auto row = static_cast<std::size_t>(level);
    switch (column) {
        case 0:
            result.elements = Element::Fire;
            break;
        case 1:
            result.elements = Element::Water;
            break;
        case 2:
            result.elements = Element::Wind;
            break;
        case 3:
            result.elements = Element::Earth;
            if (level == 2) {  // "Chasm" fells or does nothing
                result.damage = 0;
                if (random_.below(2) != 0) {
                    result.effects = Ailment::Death;
                }
            } else if (level == 3 && random_.below(2) != 0) {  // "Tectonic Slam"
                result.effects = Ailment::Stone;
            }
            break;
        case kHealingColumn:
            result = kOnTheUser;
            character_.applyHealing(level, random_);  // already paid for
            break;
        case 5:
            result.damage /= 2;
            result.effects = HINDRANCE[row];
            break;
        case 6:
            result = kOnTheUser;
            character_.addEnchantments(PROTECTION[row]);
            break;
        default:               // column 7
            if (level == 0) {  // "Virus"
                result.effects = Ailment::Illness;
                break;
            }
            result.damage *= 2;
            if (level == 2) {  // "Holy Light"
                result.elements = Element::Holy;
            }
            break;
    }
}

AttackResult BattleSide::useMimicSkill(int index) {
    if (index < 0 || index >= kMimicSkillCount) {
        return AttackResult{.isSpell = true};
    }
    const MimicSkill& skill = MIMIC_SKILLS[static_cast<std::size_t>(index)];
    AttackResult result = kOnTheUser;
    if (!skill.onTheUser) {
        result = AttackResult{.elements = skill.elements,
                              .effects = skill.effects,
                              .isSpell = true,
                              .damage = skillDamage(skill.damage, character_)};
    }
    character_.addEnchantments(skill.grants);
    character_.cureAilments(skill.cures);
    if (skill.userAilments != 0) {
        inflictAilments(skill.userAilments);
    }
    return result;
}

void BattleSide::switchHp(BattleSide& other) {
    std::swap(character_.hp, other.character_.hp);
    character_.addHp(0);
    other.character_.addHp(0);
}

}  // namespace korvo
