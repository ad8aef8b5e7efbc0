/*
 * Exercises BattleSide::receive and applyElements directly on one character, with rolls scripted
 * through ScriptedRandom. Each test builds a Character, the random source holding its rolls and an
 * ItemDatabase, and wraps them in a BattleSide. It then passes an AttackResult through and checks
 * how the result changed, along with the character's hp, ailments and enchantments. The cases fix
 * the order in which receive draws: evasion or spell dodge first, then parry or Reflect, then
 * Resist Effects. They also fix how damage is cut: elements before Armor or Shield, with Defense
 * or M Defense taking a share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CaseName.h"
#include "Fighters.h"
#include "Random.h"
#include "TestItems.h"
#include "battle/BattleSide.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::fighter;
using test::learn;

// The target: 100 hp, Evasion 3, Spell Dodge 3, no defence.
Character target() {
    // Built by test::fighter, so it has Pow 10 and nothing worn.
    return fighter("Target", 100);
}

// Wears `elements` on a plain robe.
void wear(Character& character, ElementSet elements) {
    // Both defence arguments are zero, so only the elements touch the damage.
    character.equipment[Slot::Armor] = test::armor("Robe", 0, 0);
    character.equipment[Slot::Armor].elements = elements;
}

// A plain blow of 10 damage with no effects or elements.
constexpr AttackResult kBlow{.damage = 10};
// The same 10 damage as kBlow; only isSpell differs, and it decides dodge, Reflect, Shield and M
// Defense.
constexpr AttackResult kSpell{.isSpell = true, .damage = 10};

// Columns: the attack, the target's state, rolls, what the attack became, and the target's hp.
struct ReceiveCase {
    const char* what;
    AttackResult attack;
    EnchantmentSet enchantments;
    bool parrying;
    std::vector<int> rolls;
    // Missed and blocked results keep no damage, unless the attack arrived already missed or
    // blocked.
    AttackResult expected;
    int hpAfter;
};

class Receive : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(Receive, TakesTheRollsInOrder) {
    const ReceiveCase& c = GetParam();
    Character character = target();
    // The rolls come back in the order listed.
    ScriptedRandom random(c.rolls);
    const ItemDatabase items;
    // The side changes this character itself: hp is read from it afterwards, and enchantments set
    // after construction still count.
    BattleSide side(character, items, random);
    character.enchantments = c.enchantments;
    // setParrying puts the target in the parry stance without a battle.
    side.setParrying(c.parrying);

    AttackResult result = c.attack;
    // receive changes the result in place, and the checks below compare it whole.
    side.receive(result);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(character.hp, c.hpAfter);
    // Every scripted roll was drawn, so a case with more rolls than receive needs fails here.
    EXPECT_EQ(random.remaining(), 0u);
}

// Against Evasion 3, roll 2 evades and 3 hits. A roll of 99 clears the evasion, so the next roll
// decides parry or Reflect, with 1 blocking and 0 failing. Invisibility misses with no roll
// scripted. Armor and Shield halve with truncation, so 11 becomes 5.
INSTANTIATE_TEST_SUITE_P(
    BattleSide, Receive,
    ::testing::Values(
        ReceiveCase{"AlreadyMissedTakesNoRoll",
                    {.missed = true, .damage = 10},
                    0,
                    false,
                    {},
                    {.missed = true, .damage = 10},
                    100},
        ReceiveCase{"AlreadyBlockedTakesNoRoll",
                    {.blocked = true, .damage = 10},
                    0,
                    false,
                    {},
                    {.blocked = true, .damage = 10},
                    100},
        ReceiveCase{"InvisibleWithoutARoll",
                    kBlow,
                    Enchantment::Invisible,
                    false,
                    {},
                    {.missed = true},
                    100},
        ReceiveCase{"Evaded", kBlow, 0, false, {2}, {.missed = true}, 100},
        ReceiveCase{"Hit", kBlow, 0, false, {3}, kBlow, 90},
        ReceiveCase{"Parried", kBlow, 0, true, {99, 1}, {.blocked = true}, 100},
        ReceiveCase{"ParryFailsOneInTwo", kBlow, 0, true, {99, 0}, kBlow, 90},
        ReceiveCase{"SpellDodged", kSpell, 0, false, {2}, {.isSpell = true, .missed = true}, 100},
        ReceiveCase{"SpellHits", kSpell, 0, false, {3}, kSpell, 90},
        ReceiveCase{"SpellReflected",
                    kSpell,
                    Enchantment::Reflect,
                    false,
                    {99, 1},
                    {.isSpell = true, .blocked = true},
                    100},
        ReceiveCase{
            "ReflectFailsOneInTwo", kSpell, Enchantment::Reflect, false, {99, 0}, kSpell, 90},
        // Invisibility and the parry stance are no guard against spells.
        ReceiveCase{"SpellsIgnoreInvisibleAndParry",
                    kSpell,
                    Enchantment::Invisible,
                    true,
                    {99},
                    kSpell,
                    90},
        // Armor halves blows, Shield halves spells; neither the other.
        ReceiveCase{"ArmorHalvesABlow", kBlow, Enchantment::Armor, false, {99}, {.damage = 5}, 95},
        ReceiveCase{"ArmorLeavesSpells", kSpell, Enchantment::Armor, false, {99}, kSpell, 90},
        ReceiveCase{"ShieldHalvesASpell",
                    kSpell,
                    Enchantment::Shield,
                    false,
                    {99},
                    {.isSpell = true, .damage = 5},
                    95},
        ReceiveCase{"ShieldLeavesBlows",
                    {.damage = 11},
                    Enchantment::Shield,
                    false,
                    {99},
                    {.damage = 11},
                    89},
        ReceiveCase{"ProtectionHalvesTruncating",
                    {.damage = 11},
                    Enchantment::Armor,
                    false,
                    {99},
                    {.damage = 5},
                    95}),
    test::CaseName{});

// Columns: the attack's elements, the target's elements, and the effect.
struct ElementCase {
    ElementSet attack;
    ElementSet worn;
    int effect;
};

class Elements : public ::testing::TestWithParam<ElementCase> {};

TEST_P(Elements, DoubleOrHalveOnce) {
    const ElementCase& c = GetParam();
    Character character = target();
    wear(character, c.worn);
    ScriptedRandom random;
    const ItemDatabase items;
    // applyElements is called on a const side with an empty ScriptedRandom.
    const BattleSide side(character, items, random);
    // An effect of 1 doubles the 10 to 20, -1 halves it to 5, and 0 leaves it.
    AttackResult result{.elements = c.attack, .damage = 10};
    side.applyElements(result);
    // The effect is the sign of the summed scores. Fire|Water against Fire|Earth|Ice scores 0 - 1
    // + 1 + 1 + 1 - 1 = 1 and doubles. Fire against Water|Earth scores -2 and still halves only
    // once.
    EXPECT_EQ(result.elementalEffect, c.effect);
    EXPECT_EQ(result.damage, c.effect > 0 ? 20 : c.effect < 0 ? 5 : 10);
}

using namespace Element;

// The element table, one worn element at a time.
INSTANTIATE_TEST_SUITE_P(
    Table, Elements,
    ::testing::Values(
        ElementCase{Fire, Ice, 1}, ElementCase{Fire, Dark, 1}, ElementCase{Fire, Water, -1},
        ElementCase{Fire, Earth, -1}, ElementCase{Ice, Water, 1}, ElementCase{Ice, Holy, 1},
        ElementCase{Ice, Fire, -1}, ElementCase{Ice, Dark, -1}, ElementCase{Holy, Dark, 1},
        ElementCase{Holy, Water, 1}, ElementCase{Holy, Holy, -1}, ElementCase{Holy, Wind, -1},
        ElementCase{Dark, Holy, 1}, ElementCase{Dark, Wind, 1}, ElementCase{Dark, Dark, -1},
        ElementCase{Dark, Water, -1}, ElementCase{Lightning, Water, 1},
        ElementCase{Lightning, Wind, 1}, ElementCase{Lightning, Earth, -1},
        ElementCase{Lightning, Lightning, -1}, ElementCase{Water, Fire, 1},
        ElementCase{Water, Earth, 1}, ElementCase{Water, Lightning, -1},
        ElementCase{Water, Ice, -1}, ElementCase{Wind, Fire, 1}, ElementCase{Wind, Dark, 1},
        ElementCase{Wind, Lightning, -1}, ElementCase{Wind, Holy, -1},
        ElementCase{Earth, Lightning, 1}, ElementCase{Earth, Fire, 1}, ElementCase{Earth, Ice, -1},
        ElementCase{Earth, Water, -1}, ElementCase{Fire, Fire, 0},
        ElementCase{Fire, Holy | Wind, 0}));

// Scores beyond one still double or halve only once, and opposite points cancel.
INSTANTIATE_TEST_SUITE_P(Scores, Elements,
                         ::testing::Values(ElementCase{Fire, Water | Earth, -1},
                                           ElementCase{Fire, Ice | Dark, 1},
                                           ElementCase{Fire | Water, Fire | Earth | Ice, 1},
                                           ElementCase{Fire, Ice | Water, 0},
                                           ElementCase{Fire | Ice, Water, 0},
                                           ElementCase{0, 0xFF, 0}));

TEST(BattleSide, ElementsAndProtectionEachHalveOnce) {
    Character character = target();
    wear(character, Water | Earth);
    // Only the evasion roll is scripted; no Resist Effects is learnt.
    ScriptedRandom random({99});
    const ItemDatabase items;
    BattleSide side(character, items, random);
    character.enchantments = Enchantment::Armor;
    // Fire against Water and Earth halves once, and only then does Armor halve.
    AttackResult result{.elements = Fire, .damage = 11};
    side.receive(result);
    EXPECT_EQ(result.damage, 2);  // 11 / 2 = 5, then 5 / 2 = 2
    // Two opposing elements score -2, yet the effect stays -1.
    EXPECT_EQ(result.elementalEffect, -1);
}

// Columns: the damage after elements, Defense or M Defense, and the damage taken.
struct DefenceCase {
    const char* what;
    bool isSpell;
    int damage;
    int defence;
    int taken;
};

class Defence : public ::testing::TestWithParam<DefenceCase> {};

TEST_P(Defence, TakesItsShareMultiplyingFirst) {
    const DefenceCase& c = GetParam();
    Character character = target();
    // Defense on the armor's dice, M Defense on its sides.
    character.equipment[Slot::Armor] =
        c.isSpell ? test::armor("Robe", 0, c.defence) : test::armor("Mail", c.defence, 0);
    // 99 clears the evasion or dodge, and no other roll follows.
    ScriptedRandom random({99});
    const ItemDatabase items;
    BattleSide side(character, items, random);
    // Damage taken is damage - damage × defence / 200 in integer arithmetic: 40 at Defense 100
    // loses 4000 / 200 = 20, and 50 at M Defense 10 loses 500 / 200 = 2.
    AttackResult result{.isSpell = c.isSpell, .damage = c.damage};
    side.receive(result);
    EXPECT_EQ(result.damage, c.taken);
    // Negative damage raises hp: 300 Defense turns 10 into -5, and hp rises to 105.
    EXPECT_EQ(character.hp, 100 - c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    BattleSide, Defence,
    ::testing::Values(DefenceCase{"DefenseTruncates", false, 7, 30, 6},  // 7 - 210 / 200
                      DefenceCase{"DefenseTakesHalfAt100", false, 40, 100, 20},
                      DefenceCase{"SmallShareIsLost", false, 10, 19, 10},  // 190 / 200 = 0
                      DefenceCase{"MagicDefenseTruncates", true, 50, 10, 48},
                      // A Defense above 200 turns the blow into healing.
                      DefenceCase{"DefenseAbove200Heals", false, 10, 300, -5}),
    test::CaseName{});

TEST(BattleSide, AHitCutToZeroInflictsNothingButKeepsItsEffects) {
    Character character = target();
    // 1 × 200 / 200 = 1 cuts the 1-damage blow to zero.
    character.equipment[Slot::Armor] = test::armor("Plate", 200, 0);
    character.equipment[Slot::Armor].ailments = Ailment::Poison;  // resisted
    learn(character, Ability::ResistEffects);  // would roll, if anything were inflicted
    learn(character, Ability::Rage);
    ScriptedRandom random({99});  // the evasion roll only
    const ItemDatabase items;
    BattleSide side(character, items, random);
    // The effects carry Curse as well, which the armor does not block.
    AttackResult result{.effects = Ailment::Poison | Ailment::Curse, .damage = 1};
    side.receive(result);
    // With zero damage the effects stay in the result untouched, even the Poison that the armor
    // grants immunity to, but none is inflicted.
    EXPECT_EQ(result, (AttackResult{.effects = Ailment::Poison | Ailment::Curse}));
    EXPECT_EQ(character.ailments, 0);
    EXPECT_EQ(character.hp, 100);
    EXPECT_EQ(character.enchantments, 0);  // no Rage either
    // No Resist Effects roll was drawn.
    EXPECT_EQ(random.remaining(), 0u);
}

// Columns: the attack, the target's ability, rolls, ailments that took hold.
struct AilmentCase {
    const char* what;
    AttackResult attack;
    bool resists;
    std::vector<int> rolls;
    AilmentSet taken;
};

class Ailments : public ::testing::TestWithParam<AilmentCase> {};

TEST_P(Ailments, TakeHoldUnlessResisted) {
    const AilmentCase& c = GetParam();
    Character character = target();
    character.equipment[Slot::Armor] = test::armor("Charmed robe", 0, 0);
    character.equipment[Slot::Armor].ailments = Ailment::Sleep;  // immune to Sleep
    // Resist Effects adds a second roll after the evasion: 1 stops every ailment, and 0 lets them
    // through.
    if (c.resists) {
        learn(character, Ability::ResistEffects);
    }
    ScriptedRandom random(c.rolls);
    const ItemDatabase items;
    BattleSide side(character, items, random);
    AttackResult result = c.attack;
    side.receive(result);
    // The result's effects are cut to what took hold, matching the character's ailments.
    EXPECT_EQ(result.effects, c.taken);
    EXPECT_EQ(character.ailments, c.taken);
    // The robe has no defence, so hp drops by the full damage.
    EXPECT_EQ(character.hp, 100 - c.attack.damage);
    EXPECT_EQ(random.remaining(), 0u);
}

// The robe blocks Sleep, so only Poison of this pair can take hold.
constexpr AilmentSet kPoisonAndSleep = Ailment::Poison | Ailment::Sleep;

INSTANTIATE_TEST_SUITE_P(
    BattleSide, Ailments,
    ::testing::Values(
        AilmentCase{"ImmunityFiltersItsBitsOnly",
                    {.effects = kPoisonAndSleep, .damage = 5},
                    false,
                    {99},
                    Ailment::Poison},
        AilmentCase{"ResistEffectsStopsAllOneInTwo",
                    {.effects = kPoisonAndSleep, .damage = 5},
                    true,
                    {99, 1},
                    0},
        AilmentCase{"ResistEffectsFailsOneInTwo",
                    {.effects = kPoisonAndSleep, .damage = 5},
                    true,
                    {99, 0},
                    Ailment::Poison},
        // Every damaging hit rolls for Resist Effects, even one that carries no ailment.
        AilmentCase{"ResistEffectsRollsForAPlainHit", {.damage = 5}, true, {99, 1}, 0},
        // Spells inflict whatever their damage, also none.
        AilmentCase{"SpellWithoutDamageInflicts",
                    {.effects = Ailment::Curse, .isSpell = true},
                    false,
                    {99},
                    Ailment::Curse},
        AilmentCase{"SpellWithoutAnythingRollsForResist", {.isSpell = true}, true, {99, 0}, 0}),
    test::CaseName{});

TEST(BattleSide, RageAwakesWhenABlowHurts) {
    Character character = target();
    learn(character, Ability::Rage);
    // One evasion or dodge roll per hit.
    ScriptedRandom random({99, 99});
    const ItemDatabase items;
    BattleSide side(character, items, random);
    // Each hit deals 10, taking hp from 100 to 90, then 80.
    AttackResult spell = kSpell;
    side.receive(spell);
    EXPECT_EQ(character.enchantments, 0);  // spells do not enrage
    AttackResult blow = kBlow;
    side.receive(blow);
    EXPECT_EQ(character.enchantments, Enchantment::Rage);
    // Rage raises Pow 10 to 20.
    EXPECT_EQ(character.effectivePow(), 20);
}

}  // namespace
}  // namespace korvo
