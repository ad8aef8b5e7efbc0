/*
 * Drives the hero's commands through the BattleTest fixture. startReady brings the battle to the
 * hero's turn with a full gauge, and rolls scripts the random values drawn next, in order.
 * newLines is checked against the lines each command writes, so each test reads as rolls in, then
 * lines and state out. The hero's blow deals 10 to a goblin of 40 hp. A command either uses the
 * turn, which empties the gauge, or keeps it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "TestItems.h"

namespace korvo {
namespace {

using test::BattleTest;
using test::Lines;

TEST_F(BattleTest, AttackRollsTheHitThenTheEvasion) {
    startReady();
    rolls({48, 2});  // the hero's accuracy is 49, the goblin's evasion 2
    EXPECT_EQ(battle->attack(), CommandResult::TurnUsed);
    // The hit roll must fall below the accuracy, and the evasion roll must not fall below the
    // evasion: 48 < 49 hits, and 2 is not below 2.
    EXPECT_EQ(newLines(), (Lines{"You attack.", "The attack dealt 10."}));
    EXPECT_EQ(opponent.hp, 30);
    EXPECT_EQ(battle->heroGauge(), 0);
    EXPECT_FALSE(battle->isEnabled(Command::Attack));
}

TEST_F(BattleTest, AttackMissesOnTheHitRollOrTheEvasion) {
    startReady();
    // A hit roll equal to the accuracy, 49, already misses, so only that roll is scripted.
    rolls({49});
    battle->attack();
    EXPECT_EQ(newLines(), (Lines{"You attack.", "The attack missed."}));
}

TEST_F(BattleTest, TheReportNamesTheElementThenTheEffectsInItsOrder) {
    hero.equipment[Slot::RightHand] = test::weapon("Hellblade", 0, 0, 0);
    hero.equipment[Slot::RightHand].elements = Element::Fire;
    hero.equipment[Slot::RightHand].ailments = Ailment::All;
    opponent.hp = 100;
    opponent.equipment[Slot::Armor] = test::armor("Frost mail", 0, 0);
    opponent.equipment[Slot::Armor].elements = Element::Ice;
    startReady();
    // 0 hits and 99 clears the evasion; fire against ice doubles 10 to 20.
    rolls({0, 99});
    battle->attack();
    // The element line comes first, then one line per ailment in the order shown, every one of
    // them, since the weapon carries them all.
    EXPECT_EQ(newLines(),
              (Lines{"You attack.", "The attack dealt 20.", "Extra effective!", "Poisonous attack!",
                     "Cursed attack!", "Binding effect!", "Contracted illness!", "Slowed down!",
                     "Fast asleep!", "Blinded!", "Turned undead!", "Deadly attack!"}));
    EXPECT_EQ(opponent.ailments, Ailment::All);
}

TEST_F(BattleTest, AResistedHitSaysSo) {
    hero.equipment[Slot::RightHand] = test::weapon("Torch", 0, 0, 0);
    hero.equipment[Slot::RightHand].elements = Element::Fire;
    opponent.equipment[Slot::Armor] = test::armor("Wet cloak", 0, 0);
    opponent.equipment[Slot::Armor].elements = Element::Water;
    startReady();
    // Fire against water halves 10 to 5.
    rolls({0, 99});
    battle->attack();
    EXPECT_EQ(newLines(), (Lines{"You attack.", "The attack dealt 5.", "Damage resisted!"}));
}

TEST_F(BattleTest, DoubleAttackWithAutoParryEndsTheTurnOnce) {
    hero.ailments = Ailment::Poison;
    startReady();
    hero.enchantments = Enchantment::DoubleAttack | Enchantment::AutoParry;
    // First blow: 0 hits and 99 is not evaded; second blow: 49 misses. Auto Parry then takes the
    // stance, and the turn ends once.
    rolls({0, 99, 49});
    battle->attack();
    EXPECT_EQ(newLines(), (Lines{"You attack.", "The attack dealt 10.", "You attack.",
                                 "The attack missed.", "You are awaiting attack."}));
    EXPECT_TRUE(battle->heroSide().parrying());
    EXPECT_EQ(hero.hp, 46);  // Poison once
}

// Columns: the roll against the curse, and whether the curse breaks.
struct CurseCase {
    const char* what;
    int roll;
    bool breaks;
};

class CursedHero : public BattleTest, public ::testing::WithParamInterface<CurseCase> {};

TEST_P(CursedHero, KeepsHisTurn) {
    const CurseCase& c = GetParam();
    hero.ailments = Ailment::Curse;
    startReady();
    // One roll decides the curse: 4 keeps it and 0 breaks it. Either way no blow lands.
    rolls({c.roll});
    EXPECT_EQ(battle->attack(), CommandResult::TurnKept);
    const Lines expected =
        c.breaks ? Lines{"You're cursed!", "You broke the curse!"} : Lines{"You're cursed!"};
    EXPECT_EQ(newLines(), expected);
    EXPECT_EQ(hero.hasAilment(Ailment::Curse), !c.breaks);
    // TurnKept leaves the gauge full and Attack enabled, so the hero may try again at once.
    EXPECT_EQ(battle->heroGauge(), Battle::kFullGauge);
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
    EXPECT_EQ(opponent.hp, 40);
}

INSTANTIATE_TEST_SUITE_P(Battle, CursedHero,
                         ::testing::Values(CurseCase{"FourInFiveHoldOn", 4, false},
                                           CurseCase{"OneInFiveBreaks", 0, true}),
                         test::CaseName{});

TEST_F(BattleTest, AfterBreakingTheCurseTheHeroMayAttackAtOnce) {
    hero.ailments = Ailment::Curse;
    startReady();
    // 0 breaks the curse on the first try; on the second, 0 hits and 99 clears the evasion.
    rolls({0, 0, 99});
    battle->attack();
    EXPECT_EQ(battle->attack(), CommandResult::TurnUsed);
    EXPECT_EQ(opponent.hp, 30);
}

TEST_F(BattleTest, ParryTakesTheStance) {
    startReady();
    EXPECT_EQ(battle->parry(), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), Lines{"You are awaiting attack."});
    EXPECT_TRUE(battle->heroSide().parrying());
}

TEST_F(BattleTest, TheStanceLastsUntilTheNextAttack) {
    startReady();
    battle->parry();
    rolls({1});  // the goblin's gauge fills with the hero's, and it waits
    readyHero();
    EXPECT_TRUE(battle->heroSide().parrying());
    rolls({49});  // the hero misses
    battle->attack();
    // Any attack ends the stance, the missed one here too.
    EXPECT_FALSE(battle->heroSide().parrying());
}

// Columns: the hero's skill power less the goblin's, the roll's remainder, and the mercy.
struct PanicCase {
    const char* what;
    int difference;
    int roll;
    bool mercy;
};

class Panic : public BattleTest, public ::testing::WithParamInterface<PanicCase> {};

TEST_P(Panic, EscapesOnlyWithSevenMoreSkillPower) {
    const PanicCase& c = GetParam();
    hero.mag = c.difference - 1;  // skill powers 12 + mag against 11
    hero.ailments = Ailment::Poison | Ailment::Blind;
    startReady();
    battle->parry();
    // As in the stance test, 1 makes the goblin wait, so the hero's next turn comes with the
    // stance still up.
    rolls({1});
    readyHero();
    // The roll's remainder decides the escape. The cases show mercy only with seven or more skill
    // power and a remainder of at least six.
    rolls({c.roll});
    EXPECT_EQ(battle->panic(), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), Lines{"You panic in terror!"});
    EXPECT_FALSE(battle->heroSide().parrying());
    if (c.mercy) {
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, "Your opponent shows you mercy.");
        EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
        EXPECT_EQ(battle->ended(), BattleEnd::Mercy);
        EXPECT_EQ(hero.hp, 46);  // no Poison for the escape, and the clean-up ran
        // Blind is cleared while Poison remains.
        EXPECT_EQ(hero.ailments, Ailment::Poison);
    } else {
        EXPECT_TRUE(prompt.shown().empty());
        EXPECT_EQ(battle->ended(), BattleEnd::None);
        EXPECT_EQ(hero.hp, 43);
        // Without mercy the panic still uses the turn.
        EXPECT_EQ(battle->heroGauge(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, Panic,
                         ::testing::Values(PanicCase{"EqualRollsOneInTwo", 0, 1, false},
                                           PanicCase{"WeakerRollsOneInTwo", -20, 1, false},
                                           PanicCase{"FiveMoreRollsOneInTwo", 5, 1, false},
                                           PanicCase{"SixMoreNeverRollsAboveFive", 6, 5, false},
                                           PanicCase{"SevenMoreEscapesOnSix", 7, 6, true},
                                           PanicCase{"TenMoreEscapesOnSixToNine", 10, 9, true},
                                           PanicCase{"TenMoreStaysOnFive", 10, 5, false}),
                         test::CaseName{});

}  // namespace
}  // namespace korvo
