/*
 * Runs the battle clock one tick() at a time and checks how the gauges fill, when the hero's
 * commands open, what ends a turn and what ends the battle. Each tick, each gauge gains the fill
 * factor times that side's speed, and the gauge stops at Battle::kFullGauge, 3600. A full hero
 * gauge enables the commands. Poison and Regen act when the hero ends a turn, and a fallen side or
 * a close request ends the battle. Parameterized suites pair a setup with the numbers expected
 * after start() and a count of ticks, and scripted rolls settle every chance taken on the way.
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
using test::OpponentFirstTest;

// Columns: both effective speeds, the hero's Haste, Slow and Quick, the fill factor, and both
// gauges after one tick.
struct GaugeCase {
    const char* what;
    int heroSpd;
    int opponentSpd;
    bool haste;
    bool slow;
    bool quick;
    // The factor is 180 divided by the truncated mean of both speeds, and a mean below 1 counts as
    // 1. Speeds 2 and 3 give a mean of 2 and a factor of 90. Speeds of 400 give 180 / 400 = 0,
    // which is raised to 1.
    int fillFactor;
    // The gain is the factor times the speed, with a speed below 1 counting as 1. Haste doubles
    // the gain, then Slow halves it with truncation, never below 1. Speed 3 at factor 45 gains
    // 135, or 67 when Slowed. Quick starts the gauge at 1800.
    int heroGauge;
    int opponentGauge;
};

class Gauges : public BattleTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(Gauges, FillByFillFactorTimesSpeed) {
    const GaugeCase& c = GetParam();
    hero.spd = c.heroSpd;
    opponent.spd = c.opponentSpd;
    if (c.slow) {
        hero.ailments = Ailment::Slow;
    }
    if (c.quick) {
        test::learn(hero, Ability::Quick);
    }
    start();
    // Haste is written straight onto hero.enchantments after start(), as every direct enchantment
    // write in this file is. Haste worn on equipment is set before start().
    if (c.haste) {
        hero.enchantments = Enchantment::Haste;
    }
    // One tick from the starting gauges (0, or 1800 with Quick), so what is read back is exactly
    // the first tick's gain.
    battle->tick();
    EXPECT_EQ(battle->fillFactor(), c.fillFactor);
    EXPECT_EQ(battle->heroGauge(), c.heroGauge);
    EXPECT_EQ(battle->opponentGauge(), c.opponentGauge);
}

// FactorTruncates: 180 / 7 = 25, so each side gains 175, not 180. GaugeStopsFull: the mean (4000 +
// 2) / 2 = 2001 gives a factor of 1, and the hero's gain of 4000 stops at 3600.
INSTANTIATE_TEST_SUITE_P(
    Battle, Gauges,
    ::testing::Values(GaugeCase{"EqualSpeeds", 4, 4, false, false, false, 45, 180, 180},
                      GaugeCase{"HasteDoubles", 4, 4, true, false, false, 45, 360, 180},
                      GaugeCase{"SlowHalves", 4, 4, false, true, false, 45, 90, 180},
                      GaugeCase{"HasteThenSlow", 4, 4, true, true, false, 45, 180, 180},
                      GaugeCase{"SlowTruncates", 3, 5, false, true, false, 45, 67, 225},
                      GaugeCase{"QuickStartsAtHalf", 4, 4, false, false, true, 45, 1980, 180},
                      GaugeCase{"MeanTruncates", 2, 3, false, false, false, 90, 180, 270},
                      GaugeCase{"FactorTruncates", 7, 7, false, false, false, 25, 175, 175},
                      // Mended: a mean below 1 counts as 1, and so does a speed.
                      GaugeCase{"NoSpeedAtAll", 0, 0, false, false, false, 180, 180, 180},
                      GaugeCase{"NegativeSpeeds", -4, -6, false, false, false, 180, 180, 180},
                      GaugeCase{"NoSpeedAgainstSome", 0, 3, false, false, false, 180, 180, 540},
                      // Mended: a mean above 180 gives a fill factor of 1 instead of 0.
                      GaugeCase{"MeanAbove180", 400, 400, false, false, false, 1, 400, 400},
                      GaugeCase{"SlowestAgainstFastest", 0, 400, false, false, false, 1, 1, 400},
                      // Mended: a Slowed gain of 1 still moves the gauge by 1, not 0.
                      GaugeCase{"SlowedSlowestStillMoves", 0, 400, false, true, false, 1, 1, 400},
                      GaugeCase{"GaugeStopsFull", 4000, 2, false, false, false, 1, 3600, 2}),
    test::CaseName{});

TEST_F(BattleTest, HasteFromEquipmentCounts) {
    hero.equipment[Slot::FirstAccessory] = test::accessory("Boots");
    hero.equipment[Slot::FirstAccessory].enchantments = Enchantment::Haste;
    start();
    battle->tick();
    // The default speeds 2 and 1 give a mean of 1 and a factor of 180, so the hero gains 360 a
    // tick, doubled to 720 by the boots' Haste.
    EXPECT_EQ(battle->heroGauge(), 720);
}

// Columns: the hero's Haste, Slow and Quick, and the ticks until the commands are enabled. Both
// have Spd 2; the goblin, Slowed, acts no earlier than tick 40.
struct ReadyCase {
    const char* what;
    bool haste;
    bool slow;
    bool quick;
    int ticks;
};

class TicksToReady : public BattleTest, public ::testing::WithParamInterface<ReadyCase> {};

// Both sides at Spd 2 give a factor of 90 and a gain of 180, so 3600 / 180 = 20 ticks. Haste's 360
// takes 10 ticks and Slow's 90 takes 40. Quick's head start of 1800 leaves 10 ticks, or 5 with
// Haste.
TEST_P(TicksToReady, AtEqualSpeedsTheGaugeFillsInTwentyTicks) {
    const ReadyCase& c = GetParam();
    opponent.spd = 2;
    opponent.ailments = Ailment::Slow;
    hero.ailments = c.slow ? Ailment::Slow : 0;
    if (c.quick) {
        test::learn(hero, Ability::Quick);
    }
    // The Slowed goblin gains 90 and fills on tick 40, which only the Slow case reaches. A roll of
    // 1 makes it wait rather than act, so its turn never comes before the hero's.
    rolls({1});  // the goblin's first chance to act, at tick 40, passes
    if (c.ticks < 40) {
        rolls({});
    }
    start();
    if (c.haste) {
        hero.enchantments = Enchantment::Haste;
    }
    // Every tick before the expected one must leave the commands disabled, so a gauge that fills
    // too early fails here and names its tick.
    for (int tick = 1; tick < c.ticks; ++tick) {
        battle->tick();
        ASSERT_FALSE(battle->isEnabled(Command::Attack)) << "tick " << tick;
    }
    battle->tick();
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
}

INSTANTIATE_TEST_SUITE_P(Battle, TicksToReady,
                         ::testing::Values(ReadyCase{"Plain", false, false, false, 20},
                                           ReadyCase{"Haste", true, false, false, 10},
                                           ReadyCase{"Slow", false, true, false, 40},
                                           ReadyCase{"Quick", false, false, true, 10},
                                           ReadyCase{"QuickAndHaste", true, false, true, 5}),
                         test::CaseName{});

TEST_F(BattleTest, EveryCommandStartsDisabled) {
    start();
    for (Command command :
         {Command::Attack, Command::Parry, Command::Ability, Command::Item, Command::Panic}) {
        EXPECT_FALSE(battle->isEnabled(command));
    }
    // Commands given while disabled are refused and write nothing to the log.
    EXPECT_EQ(battle->attack(), CommandResult::Refused);
    EXPECT_EQ(battle->parry(), CommandResult::Refused);
    EXPECT_TRUE(battle->log().history().empty());
}

TEST_F(BattleTest, AFullGaugeEnablesEveryCommand) {
    startReady();
    for (Command command :
         {Command::Attack, Command::Parry, Command::Ability, Command::Item, Command::Panic}) {
        EXPECT_TRUE(battle->isEnabled(command));
    }
}

TEST_F(BattleTest, BindDisablesOnlyItem) {
    hero.ailments = Ailment::Bind;
    startReady();
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
    EXPECT_TRUE(battle->isEnabled(Command::Parry));
    EXPECT_TRUE(battle->isEnabled(Command::Ability));
    EXPECT_TRUE(battle->isEnabled(Command::Panic));
    EXPECT_FALSE(battle->isEnabled(Command::Item));
}

// Tick 10 leaves the hero ready, and the goblin's gauge fills on tick 20, when its Net hit Binds
// him. Item stays enabled through that tick. Tick 21 recomputes the commands under Bind: only Item
// closes, and Attack stays open because the hero's gauge is still full.
TEST_F(BattleTest, EnabledCommandsStayEnabledUntilTheNextTick) {
    opponent.equipment[Slot::RightHand] = test::weapon("Net", 0, 0, 0);
    opponent.equipment[Slot::RightHand].ailments = Ailment::Bind;
    startReady();  // tick 10; the goblin's gauge is full at tick 20
    for (int tick = 11; tick < 20; ++tick) {
        battle->tick();
    }
    rolls({0, 0, 0, 99});  // acts, attacks, hits, the hero does not evade
    battle->tick();
    ASSERT_TRUE(hero.hasAilment(Ailment::Bind));
    EXPECT_TRUE(battle->isEnabled(Command::Item));
    battle->tick();
    EXPECT_FALSE(battle->isEnabled(Command::Item));
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
}

// Columns: the roll on the tick the sleeping hero's gauge fills, and whether he wakes.
struct SleepCase {
    const char* what;
    int roll;
    bool wakes;
};

class SleepingHero : public BattleTest, public ::testing::WithParamInterface<SleepCase> {};

// At the default speeds the sleeping hero's gauge fills on tick 10, where one roll decides his
// turn. A roll of 1 or 2 wakes him with a full gauge and hp untouched. A roll of 0 empties the
// gauge and ends the turn, so Poison takes 50 / 12 = 4 hp, leaving 46.
TEST_P(SleepingHero, WakesTwoTimesInThree) {
    const SleepCase& c = GetParam();
    hero.ailments = Ailment::Sleep | Ailment::Poison;
    start();
    for (int tick = 1; tick < 10; ++tick) {
        battle->tick();
    }
    rolls({c.roll});
    battle->tick();
    EXPECT_EQ(battle->isEnabled(Command::Attack), c.wakes);
    EXPECT_EQ(hero.hasAilment(Ailment::Sleep), !c.wakes);
    if (c.wakes) {
        EXPECT_EQ(battle->log().history(), Lines{"You have awakened!"});
        EXPECT_EQ(battle->heroGauge(), Battle::kFullGauge);
        EXPECT_EQ(hero.hp, 50);
    } else {
        // The turn is lost, with its Poison.
        EXPECT_EQ(battle->log().history(), Lines{"You are sleeping soundly."});
        EXPECT_EQ(battle->heroGauge(), 0);
        EXPECT_EQ(hero.hp, 46);
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, SleepingHero,
                         ::testing::Values(SleepCase{"RollOneWakes", 1, true},
                                           SleepCase{"RollTwoWakes", 2, true},
                                           SleepCase{"RollZeroSleepsOn", 0, false}),
                         test::CaseName{});

// Columns: hp and maximum, the hero's Poison and Regen, and hp when the turn has ended.
struct TurnEndCase {
    const char* what;
    int hp;
    int maxHp;
    bool poison;
    bool regen;
    int hpAfter;
};

class TurnEnd : public BattleTest, public ::testing::WithParamInterface<TurnEndCase> {};

// Poison takes a twelfth of the current hp, at least 1, and then Regen adds a twelfth of what
// remains, at least 1, capped at maxHp. So 24 goes to 26, 5 to 6, and 49 to 50 rather than 53.
TEST_P(TurnEnd, PoisonThenRegenByATwelfth) {
    const TurnEndCase& c = GetParam();
    hero.maxHp = c.maxHp;
    hero.hp = c.hp;
    hero.ailments = c.poison ? Ailment::Poison : 0;
    startReady();
    hero.enchantments = c.regen ? Enchantment::Regen : 0;
    // The parry ends the turn: the turn-end effects apply and the gauge empties, so the commands
    // close.
    EXPECT_EQ(battle->parry(), CommandResult::TurnUsed);
    EXPECT_EQ(hero.hp, c.hpAfter);
    EXPECT_EQ(battle->heroGauge(), 0);
    EXPECT_FALSE(battle->isEnabled(Command::Attack));
}

INSTANTIATE_TEST_SUITE_P(Battle, TurnEnd,
                         ::testing::Values(TurnEndCase{"Poison", 50, 50, true, false, 46},
                                           TurnEndCase{"PoisonAtLeastOne", 11, 50, true, false, 10},
                                           TurnEndCase{"PoisonLastHp", 1, 50, true, false, 0},
                                           TurnEndCase{"Regen", 24, 50, false, true, 26},
                                           TurnEndCase{"RegenAtLeastOne", 5, 50, false, true, 6},
                                           TurnEndCase{"RegenCapped", 49, 50, false, true, 50},
                                           // 48 - 4 = 44, then 44 + 3
                                           TurnEndCase{"PoisonThenRegen", 48, 50, true, true, 47},
                                           TurnEndCase{"Neither", 30, 50, false, false, 30}),
                         test::CaseName{});

TEST_F(BattleTest, RegenFromEquipmentCounts) {
    hero.hp = 24;
    hero.equipment[Slot::Armor] = test::armor("Troll hide");
    hero.equipment[Slot::Armor].enchantments = Enchantment::Regen;
    startReady();
    battle->parry();
    EXPECT_EQ(hero.hp, 26);
}

// The goblin's Poison drops it to 0 hp on its own turn, yet its attack is still dealt and fells
// the hero. With both sides at 0 the battle ends as a Defeat, shown in a single Stop box.
TEST_F(OpponentFirstTest, BothSidesFallingInOneTickIsADefeat) {
    hero.hp = 5;
    opponent.hp = 1;
    opponent.ailments = Ailment::Poison;
    startUntilOpponentFull();
    // The goblin falls to its Poison, still attacks, and fells the hero.
    rolls({0, 0, 0, 99});
    battle->tick();
    EXPECT_EQ(opponent.hp, 0);
    EXPECT_EQ(hero.hp, 0);
    EXPECT_EQ(log(), (Lines{"The Goblin attacks.", "The attack dealt 10."}));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "You have been defeated.");
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(battle->ended(), BattleEnd::Defeat);
}

// A fall caused by the hero's command does not end the battle at once. The next tick() finds the
// fallen opponent, declares the Victory and shows its one box.
TEST_F(BattleTest, AFallenOpponentIsAVictoryAtTheNextTick) {
    opponent.hp = 10;
    startReady();
    rolls({0, 99});
    battle->attack();
    EXPECT_EQ(opponent.hp, 0);
    EXPECT_EQ(battle->ended(), BattleEnd::None);
    EXPECT_TRUE(prompt.shown().empty());
    battle->tick();
    EXPECT_EQ(battle->ended(), BattleEnd::Victory);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Congratulations, you win!");
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
}

// Death fells the opponent with 40 hp left untouched.
TEST_F(BattleTest, DeathFellsWhateverTheHp) {
    startReady();
    opponent.ailments = Ailment::Death;
    battle->tick();
    EXPECT_EQ(battle->ended(), BattleEnd::Victory);
    EXPECT_EQ(opponent.hp, 40);
}

// When the battle ends, the hero keeps only Poison and Illness of his ailments and the opponent
// keeps only Death. Both sides lose every enchantment.
TEST_F(BattleTest, TheEndCleansUpBothSides) {
    startReady();
    hero.ailments = Ailment::Poison | Ailment::Blind | Ailment::Illness | Ailment::Slow;
    hero.enchantments = Enchantment::Haste | Enchantment::Rage;
    opponent.ailments = Ailment::Death | Ailment::Sleep;
    opponent.enchantments = Enchantment::Armor;
    battle->tick();
    ASSERT_EQ(battle->ended(), BattleEnd::Victory);
    EXPECT_EQ(hero.ailments, Ailment::Poison | Ailment::Illness);
    EXPECT_EQ(hero.enchantments, 0);
    EXPECT_EQ(opponent.ailments, Ailment::Death);
    EXPECT_EQ(opponent.enchantments, 0);
}

// A close request clears all of the hero's ailments, Blind among them, and shows no box.
TEST_F(BattleTest, ACloseRequestEndsTheBattleSilently) {
    startReady();
    hero.ailments = Ailment::Blind;
    battle->requestClose();
    EXPECT_EQ(battle->ended(), BattleEnd::Closed);
    EXPECT_EQ(hero.ailments, 0);
    EXPECT_TRUE(prompt.shown().empty());
    // Nothing moves any more, and no command is taken.
    battle->tick();
    // The goblin's gauge stays at its tick-10 value, 180 × 10 = 1800, through the later tick.
    EXPECT_EQ(battle->opponentGauge(), 1800);
    EXPECT_FALSE(battle->isEnabled(Command::Attack));
    EXPECT_EQ(battle->attack(), CommandResult::Refused);
}

}  // namespace
}  // namespace korvo
