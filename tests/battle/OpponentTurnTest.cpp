/*
 * Runs the goblin's turns through OpponentFirstTest, where startUntilOpponentFull fills its gauge.
 * Each tick with a full gauge draws its rolls in this order. First comes a roll that lets it act
 * only on 0. When asleep, a roll follows where 0 keeps it asleep. Then comes a choice where even
 * attacks and odd parries. When cursed and attacking, a roll follows where 0 breaks the curse.
 * Last come the hit and evasion rolls. An action or a sleeping turn empties the gauge, while a
 * cursed attack keeps it full.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"

namespace korvo {
namespace {

using test::Lines;
using test::OpponentFirstTest;

TEST_F(OpponentFirstTest, AFullGaugeActsOnlyOnOneTickInThree) {
    startUntilOpponentFull();
    rolls({1});
    battle->tick();
    // Roll 1 means no action, and the gauge stays full for the next tick.
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(battle->opponentGauge(), Battle::kFullGauge);
    rolls({2, 0, 1});
    // 2 also passes; 0 on the next tick acts, and 1 chooses the parry.
    battle->tick();
    battle->tick();
    EXPECT_EQ(log(), Lines{"The Goblin awaits attack."});
    EXPECT_EQ(battle->opponentGauge(), 0);
}

TEST_F(OpponentFirstTest, AttacksOnAnEvenChoice) {
    startUntilOpponentFull();
    rolls({0, 0, 48, 2});  // acts, attacks, hits (accuracy 49), the hero does not evade (2)
    battle->tick();
    EXPECT_EQ(log(), (Lines{"The Goblin attacks.", "The attack dealt 10."}));
    EXPECT_EQ(hero.hp, 40);
    EXPECT_EQ(battle->opponentGauge(), 0);
    EXPECT_FALSE(battle->opponentSide().parrying());
}

TEST_F(OpponentFirstTest, ParriesOnAnOddChoiceUntilItsNextAttack) {
    startUntilOpponentFull();
    rolls({0, 1});
    battle->tick();
    EXPECT_EQ(log(), Lines{"The Goblin awaits attack."});
    EXPECT_TRUE(battle->opponentSide().parrying());
    // Ten ticks later both gauges are full; the hero's needs no roll.
    for (int tick = 0; tick < 9; ++tick) {
        battle->tick();
    }
    // The goblin acts, attacks and misses on 49. The attack ends its stance, and the hero's full
    // gauge still enables Attack.
    rolls({0, 0, 49});
    battle->tick();
    EXPECT_FALSE(battle->opponentSide().parrying());
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
}

TEST_F(OpponentFirstTest, DoubleAttackWithAutoParry) {
    startUntilOpponentFull();
    opponent.enchantments = Enchantment::DoubleAttack | Enchantment::AutoParry;
    rolls({0, 0, 0, 99, 0, 1});  // the hero evades the second (evasion 2)
    battle->tick();
    EXPECT_EQ(log(), (Lines{"The Goblin attacks.", "The attack dealt 10.", "The Goblin attacks.",
                            "The attack missed.", "The Goblin awaits attack."}));
    // Auto Parry leaves the goblin in the stance after both blows.
    EXPECT_TRUE(battle->opponentSide().parrying());
}

// Columns: the rolls of the goblin's turn, its log, whether it still sleeps, its gauge.
struct SleepCase {
    const char* what;
    std::vector<int> rolls;
    Lines log;
    bool asleep;
};

class SleepingOpponent : public OpponentFirstTest,
                         public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepingOpponent, LosesOneTurnInThree) {
    const SleepCase& c = GetParam();
    opponent.ailments = Ailment::Sleep | Ailment::Poison;
    startUntilOpponentFull();
    // In SleepsOn, 0 acts and 0 keeps it asleep. The other cases wake on 1 or 2 and then choose by
    // parity.
    rolls(c.rolls);
    battle->tick();
    EXPECT_EQ(log(), c.log);
    EXPECT_EQ(opponent.hasAilment(Ailment::Sleep), c.asleep);
    // Sleeping or not, the turn is spent.
    EXPECT_EQ(battle->opponentGauge(), 0);
    EXPECT_EQ(opponent.hp, 37);  // Poison comes first, also in a lost turn
}

INSTANTIATE_TEST_SUITE_P(
    Battle, SleepingOpponent,
    ::testing::Values(SleepCase{"SleepsOn", {0, 0}, {"Your opponent is sound asleep."}, true},
                      SleepCase{"WakesAndParries",
                                {0, 1, 1},
                                {"Your opponent awakens!", "The Goblin awaits attack."},
                                false},
                      SleepCase{
                          "WakesAndAttacks",
                          {0, 2, 0, 49},
                          {"Your opponent awakens!", "The Goblin attacks.", "The attack missed."},
                          false}),
    test::CaseName{});

TEST_F(OpponentFirstTest, RegenBeforeItActs) {
    opponent.hp = 24;
    startUntilOpponentFull();
    opponent.enchantments = Enchantment::Regen;
    rolls({0, 1});
    battle->tick();
    // 24 rises to 26 in the turn in which it parries.
    EXPECT_EQ(opponent.hp, 26);
}

// Columns: the roll against the curse, the log.
struct CurseCase {
    const char* what;
    int roll;
    Lines log;
};

class CursedOpponent : public OpponentFirstTest, public ::testing::WithParamInterface<CurseCase> {};

TEST_P(CursedOpponent, KeepsItsFullGaugeWhenItChoosesToAttack) {
    const CurseCase& c = GetParam();
    opponent.ailments = Ailment::Curse;
    startUntilOpponentFull();
    // It acts and chooses to attack, then comes the curse roll: 1 holds and 0 breaks.
    rolls({0, 0, c.roll});
    battle->tick();
    EXPECT_EQ(log(), c.log);
    // The curse remains exactly when only the first line was logged.
    EXPECT_EQ(opponent.hasAilment(Ailment::Curse), c.log.size() == 1);
    // Whether the curse breaks or not, the gauge stays full and the hero takes no damage.
    EXPECT_EQ(battle->opponentGauge(), Battle::kFullGauge);
    EXPECT_EQ(hero.hp, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, CursedOpponent,
    ::testing::Values(CurseCase{"HoldsOn", 1, {"The Goblin is cursed!"}},
                      CurseCase{
                          "Breaks", 0, {"The Goblin is cursed!", "The Goblin broke the curse!"}}),
    test::CaseName{});

TEST_F(OpponentFirstTest, ACursedOpponentSuffersPoisonOnEveryTry) {
    opponent.ailments = Ailment::Curse | Ailment::Poison;
    startUntilOpponentFull();
    // On each tick it acts, attacks and the curse holds.
    rolls({0, 0, 1, 0, 0, 1});
    battle->tick();
    battle->tick();
    EXPECT_EQ(opponent.hp, 34);  // 40 - 3, then 37 - 3
    EXPECT_EQ(log(), (Lines{"The Goblin is cursed!", "The Goblin is cursed!"}));
}

TEST_F(OpponentFirstTest, ACursedOpponentStillParries) {
    opponent.ailments = Ailment::Curse;
    startUntilOpponentFull();
    rolls({0, 1});
    battle->tick();
    EXPECT_EQ(log(), Lines{"The Goblin awaits attack."});
    // The curse only stops attacks: the parry goes ahead and spends the gauge.
    EXPECT_EQ(battle->opponentGauge(), 0);
}

}  // namespace
}  // namespace korvo
