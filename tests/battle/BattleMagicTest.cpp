/*
 * Tests the hero's spells and mimic skills through Battle, and spell building through BattleSide
 * alone. It checks each spell's line, report, damage, ailments, enchantments, healing and mp cost,
 * the element each column carries, the Spell Fail boundary, Half MP costs, the refusals for a
 * missing ability, spell, skill, mp or choice, and the chooser helpers' labels, names and enabled
 * state. Every random roll is scripted in the order it is drawn: the fail roll, then one roll per
 * die, then any extra rolls, and last the goblin's spell dodge. A roll drawn too many or too few
 * times therefore changes the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "TestItems.h"
#include "battle/BattleSide.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::BattleTest;
using test::learn;
using test::Lines;

// A caster who knows every spell: Mag 0 (Spell Fail 25), 90 of 90 mp (Spell Power 10), 10 of
// 100 hp. The goblin has 1000 hp, Spell Dodge 3 and no M Defense.
class SpellTest : public BattleTest {
protected:
    // Every spell is learned, and 90 mp covers even the dearest cast. Starting at 10 of 100 hp
    // leaves room for the largest heal of 50 without reaching the maximum. At 1000 hp the goblin
    // survives even the 320 of Meteor Storm.
    SpellTest() {
        learn(hero, Ability::Magic);
        // Each level's row of columns is filled, so all four levels' spells count as learned.
        for (auto& level : hero.spells) {
            level.fill(1);
        }
        hero.maxMp = 90;
        hero.mp = 90;
        hero.maxHp = 100;
        hero.hp = 10;
        opponent.maxHp = 1000;
        opponent.hp = 1000;
    }
};

// Columns: level and column; rolls after the dice (each die rolled 0, so a spell does Spell
// Power 10 plus its number of dice); what the goblin loses and gains; what the caster gains in
// enchantments and hp; the spell's line and the report.
struct SpellCase {
    const char* what;
    int level;
    int column;
    // Healing cases script n rolls of 1 and expect n hp healed. The chasm and slam cases script
    // one roll, where 1 lands the ailment and 0 does not.
    std::vector<int> extraRolls;
    // With every die at 0, a spell deals 10 plus its level's dice count: 13, 22, 40 or 160.
    // Meteor, Holy Light and Meteor Storm deal twice that (44, 80, 320). Silence, Flash, Slow and
    // Stun deal half of it, rounded down (6, 11, 20, 80).
    int damage;
    AilmentSet inflicted;
    EnchantmentSet enchanted;
    int healed;
    Lines log;
};

class Spells : public SpellTest, public ::testing::WithParamInterface<SpellCase> {};

// The number of dice each spell level rolls; level one's dice are of fifteen.
constexpr int kDice[] = {3, 12, 30, 150};

TEST_P(Spells, CastByTheHero) {
    const SpellCase& c = GetParam();
    // Spell Fail is 25 and a fail roll below it fails, so 99 always passes.
    std::vector<int> scripted{99};  // the fail roll passes
    // One roll of 0 per die of the spell's level.
    scripted.insert(scripted.end(), static_cast<std::size_t>(kDice[c.level]), 0);
    scripted.insert(scripted.end(), c.extraRolls.begin(), c.extraRolls.end());
    // The healing column and column 6 (Armor, Shield, Haste, Reflect) act on the caster, so the
    // goblin makes no dodge roll and none is scripted.
    const bool onTheCaster = c.column == kHealingColumn || c.column == 6;
    if (!onTheCaster) {
        scripted.push_back(99);  // the goblin's spell dodge fails
    }
    startReady();
    rolls(scripted);
    // The result compares with a CommandResult, and elsewhere it also carries a refusal reason.
    EXPECT_EQ(battle->castSpell(c.level, c.column), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), c.log);
    EXPECT_EQ(opponent.hp, 1000 - c.damage);
    EXPECT_EQ(opponent.ailments, c.inflicted);
    EXPECT_EQ(hero.enchantments, c.enchanted);
    EXPECT_EQ(hero.hp, 10 + c.healed);
    // No Half MP here, so the full table cost for the level and column is paid.
    EXPECT_EQ(
        hero.mp,
        90 - SPELL_MP_COST[static_cast<std::size_t>(c.level)][static_cast<std::size_t>(c.column)]);
    // A cast spends the hero's turn and empties his gauge.
    EXPECT_EQ(battle->heroGauge(), 0);
}

// n scripted rolls of 1, used for the healing spells' extra rolls.
const std::vector<int> ones(int n) {
    return std::vector<int>(static_cast<std::size_t>(n), 1);
}

using namespace Ailment;
using Enchantment::Haste;
using Enchantment::Reflect;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Level1, Spells, ::testing::Values(
        SpellCase{"Fireball", 0, 0, {}, 13, 0, 0, 0,
            {"You shoot a fireball from your finger!", "The spell dealt 13."}},
        SpellCase{"Waterjet", 0, 1, {}, 13, 0, 0, 0,
            {"A stream of water erupts from your hands!", "The spell dealt 13."}},
        SpellCase{"Gale", 0, 2, {}, 13, 0, 0, 0,
            {"You summon strong winds against your enemy!", "The spell dealt 13."}},
        SpellCase{"Tremor", 0, 3, {}, 13, 0, 0, 0,
            {"The earth trembles beneath your enemy!", "The spell dealt 13."}},
        SpellCase{"Healing", 0, 4, ones(5), 0, 0, 0, 5,
            {"You focus on purifying the body.", "The spell missed."}},
        SpellCase{"Silence", 0, 5, {}, 6, Silence, 0, 0,
            {"You bark loudly and silence your enemy!", "The spell dealt 6."}},
        SpellCase{"Armor", 0, 6, {}, 0, 0, Enchantment::Armor, 0,
            {"You create magical armor to protect yourself.", "The spell missed."}},
        SpellCase{"Virus", 0, 7, {}, 13, Illness, 0, 0,
            {"You douse your enemy in infectious slime!", "The spell dealt 13.", "Contracted illness!"}}),
    test::CaseName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Level2, Spells, ::testing::Values(
        SpellCase{"Fireblast", 1, 0, {}, 22, 0, 0, 0,
            {"You force a jet of fire from both hands!", "The spell dealt 22."}},
        SpellCase{"Rainstorm", 1, 1, {}, 22, 0, 0, 0,
            {"A fierce rainstorm pours onto your enemy!", "The spell dealt 22."}},
        SpellCase{"Windstorm", 1, 2, {}, 22, 0, 0, 0,
            {"You call a fierce wind to blow away your enemy!", "The spell dealt 22."}},
        SpellCase{"Avalanche", 1, 3, {}, 22, 0, 0, 0,
            {"Huge boulders fall onto your enemy from above!", "The spell dealt 22."}},
        SpellCase{"Restoring", 1, 4, ones(10), 0, 0, 0, 10,
            {"You focus on cleansing your spirit.", "The spell missed."}},
        SpellCase{"Flash", 1, 5, {}, 11, Blind, 0, 0,
            {"You clap your hands in a blinding flash of light!", "The spell dealt 11.", "Blinded!"}},
        SpellCase{"Shield", 1, 6, {}, 0, 0, Enchantment::Shield, 0,
            {"You conjure a magical shield against spells.", "The spell missed."}},
        SpellCase{"Meteor", 1, 7, {}, 44, 0, 0, 0,
            {"A meteor falls from the heavens, crushing your enemy!", "The spell dealt 44."}}),
    test::CaseName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Level3, Spells, ::testing::Values(
        SpellCase{"Flare", 2, 0, {}, 40, 0, 0, 0,
            {"Blinding flames erupt and engulf your enemy!", "The spell dealt 40."}},
        SpellCase{"Deluge", 2, 1, {}, 40, 0, 0, 0,
            {"A tremendous torrent overwhelms your enemy!", "The spell dealt 40."}},
        SpellCase{"Tornado", 2, 2, {}, 40, 0, 0, 0,
            {"You summon a mighty tornado to engulf your enemy!", "The spell dealt 40."}},
        SpellCase{"ChasmFells", 2, 3, {1}, 0, Death, 0, 0,
            {"The ground splits into a mighty chasm!", "The spell dealt 0.", "Deadly attack!"}},
        SpellCase{"ChasmDoesNothing", 2, 3, {0}, 0, 0, 0, 0,
            {"The ground splits into a mighty chasm!", "The spell dealt 0."}},
        SpellCase{"Curing", 2, 4, ones(20), 0, 0, 0, 20,
            {"You concentrate on clearing your mind.", "The spell missed."}},
        SpellCase{"Slow", 2, 5, {}, 20, Slow, 0, 0,
            {"You dance wildly before your enemy.", "The spell dealt 20.", "Slowed down!"}},
        SpellCase{"Haste", 2, 6, {}, 0, 0, Haste, 0,
            {"You dance in a tightening circle.", "The spell missed."}},
        SpellCase{"HolyLight", 2, 7, {}, 80, 0, 0, 0,
            {"A holy light engulfs your enemy!", "The spell dealt 80."}}),
    test::CaseName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Level4, Spells, ::testing::Values(
        SpellCase{"HeatRay", 3, 0, {}, 160, 0, 0, 0,
            {"You scorch your enemy with a searing beam of heat!", "The spell dealt 160."}},
        SpellCase{"TidalWave", 3, 1, {}, 160, 0, 0, 0,
            {"A tremendous wave sweeps away your enemy!", "The spell dealt 160."}},
        SpellCase{"Vacuum", 3, 2, {}, 160, 0, 0, 0,
            {"The spell sucks all the air away from your enemy!", "The spell dealt 160."}},
        SpellCase{"TectonicSlamPetrifies", 3, 3, {1}, 160, Stone, 0, 0,
            {"A pillar of stone juts out from underneath your enemy!", "The spell dealt 160."}},
        SpellCase{"TectonicSlamOnlyHurts", 3, 3, {0}, 160, 0, 0, 0,
            {"A pillar of stone juts out from underneath your enemy!", "The spell dealt 160."}},
        SpellCase{"Vitalize", 3, 4, ones(50), 0, 0, 0, 50,
            {"You pray for restoration.", "The spell missed."}},
        SpellCase{"Stun", 3, 5, {}, 80, Stun, 0, 0,
            {"You stand before your enemy, and scream, STOP!", "The spell dealt 80."}},
        SpellCase{"Reflect", 3, 6, {}, 0, 0, Reflect, 0,
            {"You invoke a reflective shield!", "The spell missed."}},
        SpellCase{"MeteorStorm", 3, 7, {}, 320, 0, 0, 0,
            {"The skies darken, and a rain of meteors pummels your enemy!", "The spell dealt 320."}}),
    test::CaseName{});
// clang-format on

// Columns: level and column, and the element the spell carries.
struct SpellElementCase {
    int level;
    int column;
    ElementSet element;
};

class SpellElements : public ::testing::TestWithParam<SpellElementCase> {};

// BattleSide is built directly, with no Battle, so no dodge roll follows the cast. The script
// covers only the fail roll plus one roll per die, and the element depends only on level and
// column.
TEST_P(SpellElements, ComeFromTheColumn) {
    const SpellElementCase& c = GetParam();
    Character caster = test::fighter("Caster", 10);
    caster.maxMp = caster.mp = 90;
    // One roll of 99 for the fail roll and one for each die of the level.
    std::vector<int> scripted(1 + static_cast<std::size_t>(kDice[c.level]), 99);
    ScriptedRandom random(scripted);
    const ItemDatabase items;
    BattleSide side(caster, items, random);
    EXPECT_EQ(side.castSpell(c.level, c.column).elements, c.element);
}

// Columns 0 to 3 carry fire, water, wind and earth at any level. Column 7 carries holy at level
// three but nothing at level two (Meteor), and column 5 carries none.
INSTANTIATE_TEST_SUITE_P(Battle, SpellElements,
                         ::testing::Values(SpellElementCase{0, 0, Element::Fire},
                                           SpellElementCase{1, 1, Element::Water},
                                           SpellElementCase{3, 2, Element::Wind},
                                           SpellElementCase{0, 3, Element::Earth},
                                           SpellElementCase{2, 7, Element::Holy},
                                           SpellElementCase{1, 7, 0}, SpellElementCase{2, 5, 0}));

TEST(BattleSide, ALevelOneSpellAddsThreeDiceOfFifteen) {
    Character caster = test::fighter("Caster", 10);
    caster.maxMp = caster.mp = 90;  // Spell Power 10
    ScriptedRandom random({99, 14, 29, 44});
    const ItemDatabase items;
    BattleSide side(caster, items, random);
    EXPECT_EQ(side.castSpell(0, 0).damage, 55);  // 10 + 3 x 14 + 3
    // Exactly four rolls are taken: the fail roll and three dice, with no dodge roll on a bare
    // BattleSide.
    EXPECT_EQ(random.remaining(), 0u);
}

// Columns: the fail roll and whether the spell fails; Spell Fail is 25.
struct FailCase {
    const char* what;
    int roll;
    bool fails;
};

class SpellFail : public SpellTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SpellFail, StillCostsItsMpAndWritesItsLine) {
    const FailCase& c = GetParam();
    startReady();
    // A failing cast draws only the fail roll. A passing one adds three dice of 0 and a failed
    // goblin dodge of 99.
    std::vector<int> scripted{c.roll};
    if (!c.fails) {
        scripted.insert(scripted.end(), {0, 0, 0, 99});
    }
    rolls(scripted);
    battle->castSpell(0, 0);
    EXPECT_EQ(newLines(), (Lines{"You shoot a fireball from your finger!",
                                 c.fails ? "The spell missed." : "The spell dealt 13."}));
    // Fireball's cost of 1 is paid whether or not the spell fails.
    EXPECT_EQ(hero.mp, 89);
}

// The boundary: 24 is below Spell Fail 25 and fails, while 25 itself passes.
INSTANTIATE_TEST_SUITE_P(Battle, SpellFail,
                         ::testing::Values(FailCase{"BelowSpellFail", 24, true},
                                           FailCase{"AtSpellFail", 25, false}),
                         test::CaseName{});

// Columns: level and column, the mp "Half MP" pays.
struct HalfMpCase {
    const char* what;
    int level;
    int column;
    int paid;
};

class HalfMp : public SpellTest, public ::testing::WithParamInterface<HalfMpCase> {};

TEST_P(HalfMp, PaysHalfButAtLeastOne) {
    const HalfMpCase& c = GetParam();
    learn(hero, Ability::HalfMp);
    startReady();
    rolls({0});  // the spell fails, so no dice are rolled
    battle->castSpell(c.level, c.column);
    EXPECT_EQ(hero.mp, 90 - c.paid);
}

// Fireball's cost of 1 would halve to 0 and is raised to 1. Meteor's cost of 12 halves to 6.
INSTANTIATE_TEST_SUITE_P(Battle, HalfMp,
                         ::testing::Values(HalfMpCase{"Fireball", 0, 0, 1},
                                           HalfMpCase{"Healing", 0, 4, 1},
                                           HalfMpCase{"Silence", 0, 5, 2},
                                           HalfMpCase{"Meteor", 1, 7, 6},
                                           HalfMpCase{"MeteorStorm", 3, 7, 28}),
                         test::CaseName{});

// Half MP would charge Meteor only 6, yet choosing it checks the full 12. With 11 mp the cast is
// refused and nothing is paid.
TEST_F(SpellTest, HalfMpStillNeedsTheFullCostToChoose) {
    learn(hero, Ability::HalfMp);
    hero.mp = 11;
    startReady();
    EXPECT_FALSE(canChooseSpell(hero, 1, 7));  // "Meteor", 12
    EXPECT_EQ(battle->castSpell(1, 7), CommandResult::Refused);
    EXPECT_EQ(hero.mp, 11);
}

// With mp short of the cost, BattleSide builds a result with only isSpell set. It makes no roll,
// since the ScriptedRandom has none, and takes no mp.
TEST(BattleSide, ASpellThatCannotBePaidForDoesNothing) {
    Character caster = test::fighter("Caster", 10);
    caster.spells[1][7] = 1;
    caster.maxMp = 90;
    caster.mp = 11;
    ScriptedRandom random;  // no roll is made
    const ItemDatabase items;
    BattleSide side(caster, items, random);
    EXPECT_EQ(side.castSpell(1, 7), (AttackResult{.isSpell = true}));
    EXPECT_EQ(caster.mp, 11);
}

TEST_F(SpellTest, SpellsNeedMagicTheSpellAndTheMp) {
    // Flare is unlearned, and 3 mp is too little for every spell here above Fireball.
    hero.spells[2][0] = 0;
    hero.mp = 3;
    startReady();
    // Each check is called twice. A refused cast writes nothing and costs nothing, so repeating it
    // changes no state.
    EXPECT_EQ(battle->castSpell(2, 0), CommandResult::Refused);  // not learned
    EXPECT_EQ(battle->castSpell(2, 0).refusal, Refusal::SpellNotLearned);
    // Fireblast is learned but costs 4, one more than the 3 held.
    EXPECT_EQ(battle->castSpell(1, 0), CommandResult::Refused);  // 4 mp
    EXPECT_EQ(battle->castSpell(1, 0).refusal, Refusal::TooLittleMp);
    // Levels run 0 to 3, so 4 is no choice at all.
    EXPECT_EQ(battle->castSpell(4, 0), CommandResult::Refused);  // no such level
    EXPECT_EQ(battle->castSpell(4, 0).refusal, Refusal::NoSuchChoice);
    hero.abilities.fill(0);
    // Fireball is learned and affordable, yet without the Magic ability it is refused.
    EXPECT_EQ(battle->castSpell(0, 0), CommandResult::Refused);  // no "Magic"
    EXPECT_EQ(battle->castSpell(0, 0).refusal, Refusal::AbilityNotLearned);
    // No refused cast writes a line or takes mp.
    EXPECT_TRUE(newLines().empty());
    EXPECT_EQ(hero.mp, 3);
}

TEST(SpellChooser, LabelsShowTheFullCost) {
    EXPECT_EQ(spellButtonLabel(0, 0), "Fireball - 1");
    // Labels spell the name with spaces and show the full cost, with no Half MP applied.
    EXPECT_EQ(spellButtonLabel(2, 7), "Holy Light - 32");
    EXPECT_EQ(spellButtonLabel(3, 3), "Tectonic Slam - 40");
}

// A spell can be chosen only if it is learned and the mp is at least its cost. Virus costs 4, so 4
// mp is enough and 3 is not.
TEST(SpellChooser, EnablesLearnedSpellsTheMpReach) {
    Character hero;
    hero.spells[0][7] = 1;  // "Virus", 4
    hero.mp = 4;
    EXPECT_TRUE(canChooseSpell(hero, 0, 7));
    EXPECT_FALSE(canChooseSpell(hero, 0, 6));  // not learned
    hero.mp = 3;
    EXPECT_FALSE(canChooseSpell(hero, 0, 7));
}

// --- Mimic skills ---

// A mimic with every skill: Pow 10, Spd 2, Mag 3, so Skill power 15.
class MimicTest : public BattleTest {
protected:
    // Mimic is learned and every skill is acquired. Mag 3 together with the fixture's Pow 10 and
    // Spd 2 gives Skill power 15.
    MimicTest() {
        learn(hero, Ability::Mimic);
        hero.mimicSkills.fill(1);
        hero.mag = 3;
    }
};

// Columns: the skill, the hp and ailments the goblin loses and gains, what the mimic gains in
// enchantments and ailments, the skill's line and the report.
struct MimicCase {
    const char* what;
    int index;
    // With Skill power 15, Blizzard, Electrostorm and Venemous Bite deal 15, and Poison Gas and
    // Evil Breath deal half (7). Force Missile deals twice (30), and Power Punch deals 40.
    int damage;
    AilmentSet inflicted;
    EnchantmentSet enchanted;
    AilmentSet selfInflicted;
    Lines log;
};

class MimicSkills : public MimicTest, public ::testing::WithParamInterface<MimicCase> {};

TEST_P(MimicSkills, UsedByTheHero) {
    const MimicCase& c = GetParam();
    // Skills that act on the user end their report with "The spell missed.", and for them the
    // goblin makes no dodge roll.
    const bool onTheUser = c.log.back() == "The spell missed.";
    startReady();
    if (!onTheUser) {
        rolls({99});  // the goblin's spell dodge fails
    }
    EXPECT_EQ(battle->useMimicSkill(c.index), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), c.log);
    // The goblin starts at 40 hp in these tests.
    EXPECT_EQ(opponent.hp, 40 - c.damage);
    EXPECT_EQ(opponent.ailments, c.inflicted);
    EXPECT_EQ(hero.enchantments, c.enchanted);
    EXPECT_EQ(hero.ailments, c.selfInflicted);
    EXPECT_EQ(battle->heroGauge(), 0);
}

using Enchantment::Concentrate;
using Enchantment::Rage;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Battle, MimicSkills, ::testing::Values(
        MimicCase{"MagicWall", 0, 0, 0, Enchantment::Armor | Enchantment::Shield, 0,
            {"You conjure a magical wall to protect yourself.", "The spell missed."}},
        MimicCase{"Blizzard", 1, 15, 0, 0, 0,
            {"You summon a mighty blizzard upon your enemy!", "The spell dealt 15."}},
        MimicCase{"Might", 2, 0, 0, Concentrate | Rage, 0,
            {"You focus, and your muscles bulge.", "The spell missed."}},
        MimicCase{"Electrostorm", 3, 15, 0, 0, 0,
            {"A mighty thundercloud strikes your enemy!", "The spell dealt 15."}},
        MimicCase{"DarkHeavens", 4, 0, Blind, 0, Blind,
            {"You chant, and all light fades away...", "The spell dealt 0.", "Blinded!"}},
        MimicCase{"PoisonGas", 5, 7, Poison, 0, 0,
            {"You emit a noxious gas from your mouth!", "The spell dealt 7.", "Poisonous attack!"}},
        MimicCase{"PowerPunch", 6, 40, 0, 0, 0,
            {"You put all your strength into one punch!", "The spell dealt 40."}},
        MimicCase{"SirenSong", 7, 0, Slow, 0, 0,
            {"You sing a sweet lullaby.", "The spell dealt 0.", "Slowed down!"}},
        MimicCase{"VenemousBite", 8, 15, Venom, 0, 0,
            {"You strike out and bite your opponent!", "The spell dealt 15."}},
        MimicCase{"ZombiePowder", 9, 0, Undead, 0, 0,
            {"You reach out and sprinkle dust on your enemy.", "The spell dealt 0.", "Turned undead!"}},
        MimicCase{"ForceMissile", 10, 30, 0, 0, 0,
            {"You conjure a missle of force!", "The spell dealt 30."}},
        MimicCase{"EvilBreath", 11, 7, Ailment10 | Slow, 0, 0,
            {"You hiss at your opponent evilly!", "The spell dealt 7.", "Slowed down!"}},
        MimicCase{"StoneCurse", 12, 0, Stone, 0, 0,
            {"You curse your enemy's existence!", "The spell dealt 0."}},
        MimicCase{"LifeSwitch", 13, 0, 0, 0, 0,
            {"You crouch, and chant a voodoo curse...", "The spell missed."}},
        MimicCase{"DivineBinding", 14, 0, Curse | Bind | Silence | Stun, 0, 0,
            {"You call to the heavens for assistance!", "The spell dealt 0.", "Cursed attack!", "Binding effect!"}},
        MimicCase{"AngelicBlessing", 15, 0, 0, 0, 0,
            {"You feel as if you are being watched over.", "The spell missed."}}),
    test::CaseName{});
// clang-format on

TEST_F(MimicTest, LifeSwitchExchangesHpWithinEachMaximum) {
    // Hero at 5 of 20 and goblin at 80 of 100 trade hp. The hero's 80 is held to his maximum of
    // 20, and the goblin takes the 5.
    hero.maxHp = 20;
    hero.hp = 5;
    opponent.maxHp = 100;
    opponent.hp = 80;
    startReady();
    battle->useMimicSkill(kLifeSwitch);
    EXPECT_EQ(hero.hp, 20);
    EXPECT_EQ(opponent.hp, 5);
}

TEST_F(MimicTest, AngelicBlessingCuresTheLastingAilments) {
    startReady();
    hero.ailments = Ailment::All;
    // Index 15 is Angelic Blessing, the last of the sixteen skills.
    battle->useMimicSkill(15);
    // Left: Sleep, Ailment5, Stun, Ailment10, Death and Stone.
    EXPECT_EQ(hero.ailments, 0xA530);
}

TEST_F(MimicTest, DarkHeavensSparesAUserWhoResists) {
    learn(hero, Ability::ResistEffects);
    startReady();
    // The user's resist roll is drawn before the goblin's dodge. A roll of 1 spares the user the
    // blindness that Dark Heavens otherwise inflicts on both sides.
    rolls({1, 99});  // the user resists; the goblin's dodge fails
    battle->useMimicSkill(4);
    EXPECT_EQ(hero.ailments, 0);
    EXPECT_EQ(opponent.ailments, Ailment::Blind);
}

TEST_F(MimicTest, SkillsNeedMimicAndTheSkill) {
    hero.mimicSkills[6] = 0;
    startReady();
    EXPECT_EQ(battle->useMimicSkill(6), CommandResult::Refused);
    EXPECT_EQ(battle->useMimicSkill(6).refusal, Refusal::SkillNotAcquired);
    // Skill indices run 0 to 15, so 16 is no choice.
    EXPECT_EQ(battle->useMimicSkill(16), CommandResult::Refused);
    EXPECT_EQ(battle->useMimicSkill(16).refusal, Refusal::NoSuchChoice);
    hero.abilities.fill(0);
    // Without the Mimic ability even an acquired skill is refused. None of these refusals writes a
    // line.
    EXPECT_EQ(battle->useMimicSkill(1), CommandResult::Refused);
    EXPECT_EQ(battle->useMimicSkill(1).refusal, Refusal::AbilityNotLearned);
    EXPECT_TRUE(newLines().empty());
}

TEST(MimicChooser, SpellsTheBiteItsOwnWay) {
    // The chooser keeps the name "Venemous Bite". A skill is enabled only at an index the hero has
    // acquired.
    EXPECT_EQ(MIMIC_CHOOSER_NAMES[8], "Venemous Bite");
    Character hero;
    hero.mimicSkills[8] = 1;
    EXPECT_TRUE(canChooseMimicSkill(hero, 8));
    EXPECT_FALSE(canChooseMimicSkill(hero, 9));
}

TEST(MimicChooser, SaysWhyItOffersNothing) {
    Character hero;
    // With no skill acquired the chooser explains how to copy one. Any acquired skill, even at
    // index 15, clears the text.
    EXPECT_EQ(emptyMimicChooserText(hero),
              "You have no mimic skill yet: Study copies one from an opponent who has it.");
    hero.mimicSkills[15] = 1;  // the last place counts too
    EXPECT_EQ(emptyMimicChooserText(hero), "");
}

}  // namespace
}  // namespace korvo
