// The clock run straight to the next tick on which anything can happen, as the tools run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "TestItems.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::BattleTest;
using test::Lines;

// Columns: how the two sides are set up, the most ticks allowed, the ticks run, both gauges
// afterwards and whether the hero's commands are enabled. The hero (Spd 2) gains 360 a tick, the
// goblin (Spd 1) 180, so the hero is ready at tick 10 and the goblin's gauge fills at tick 20; no
// case takes a roll.
struct SkipCase {
    const char* what;
    void (*setUp)(Character& hero, Character& goblin);
    int maxTicks;
    int ran;
    int heroGauge;
    int opponentGauge;
    bool ready;
};

class Skipping : public BattleTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Skipping, StopsOnTheTickThatFillsAGauge) {
    const SkipCase& c = GetParam();
    c.setUp(hero, opponent);
    start();
    EXPECT_EQ(battle->tickToNextEvent(c.maxTicks), c.ran);
    EXPECT_EQ(battle->heroGauge(), c.heroGauge);
    EXPECT_EQ(battle->opponentGauge(), c.opponentGauge);
    EXPECT_EQ(battle->isEnabled(Command::Attack), c.ready);
    EXPECT_EQ(battle->ended(), BattleEnd::None);
}

void asTheyAre(Character&, Character&) {}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Battle, Skipping, ::testing::Values(
    SkipCase{"ToTheHeroReady",       asTheyAre, 100, 10, 3600, 1800, true},
    SkipCase{"ExactlyEnough",        asTheyAre, 10,  10, 3600, 1800, true},
    SkipCase{"CutShortByTheLimit",   asTheyAre, 9,   9,  3240, 1620, false},
    SkipCase{"OneTick",              asTheyAre, 1,   1,  360,  180,  false},
    SkipCase{"NoTicksAllowed",       asTheyAre, 0,   0,  0,    0,    false},
    SkipCase{"HasteHalvesTheWait",
             [](Character& h, Character&) { h.equipment[Slot::Armor].enchantments = Enchantment::Haste; },
             100, 5, 3600, 900, true},
    SkipCase{"QuickStartsHalfway",
             [](Character& h, Character&) { test::learn(h, Ability::Quick); },
             100, 5, 3600, 900, true},
    // 3600 is not a multiple of the gain: the last tick fills the gauge to the brim.
    SkipCase{"AnUnevenGain",
             [](Character& h, Character&) { h.spd = 7; },
             100, 12, 3600, 540, true},
    // Slowed to 180 a tick, the hero is ready with the goblin, on the same tick.
    SkipCase{"SlowedToTheGoblinsPace",
             [](Character& h, Character&) { h.ailments = Ailment::Slow; },
             19, 19, 3420, 3420, false},
    // A gain of 1 a tick: the longest quiet stretch there is.
    SkipCase{"TheSlowestSide",
             [](Character& h, Character& g) { h.spd = 0; g.spd = 400; },
             8, 8, 8, 3200, false}),
    test::CaseName{});
// clang-format on

// The goblin (Spd 2) is full at tick 10 and rolls on every tick from there; the hero (Spd 1) is
// ready at tick 20.
TEST_F(BattleTest, AWaitingOpponentRollsOnEveryTickWithoutStoppingTheClock) {
    hero.spd = 1;
    opponent.spd = 2;
    rolls({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1});  // ticks 10 to 20: the goblin waits
    start();
    EXPECT_EQ(battle->tickToNextEvent(100), 20);
    EXPECT_EQ(battle->ticks(), 20);
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
    EXPECT_EQ(battle->opponentGauge(), Battle::kFullGauge);
    EXPECT_TRUE(battle->log().history().empty());
}

TEST_F(BattleTest, TheOpponentsTurnStopsTheClock) {
    hero.spd = 1;
    opponent.spd = 2;
    rolls({1, 2, 0, 1});  // waits on ticks 10 and 11, acts on tick 12 and parries
    start();
    EXPECT_EQ(battle->tickToNextEvent(100), 12);
    EXPECT_EQ(battle->opponentGauge(), 0);
    EXPECT_EQ(battle->heroGauge(), 2160);
    EXPECT_EQ(battle->log().history(), Lines{"The Goblin awaits attack."});
    EXPECT_FALSE(battle->isEnabled(Command::Attack));
}

TEST_F(BattleTest, ACursedHerosKeptTurnIsAnEventOnEveryTick) {
    hero.ailments = Ailment::Curse;
    startReady();
    rolls({1});
    EXPECT_EQ(battle->attack(), CommandResult::TurnKept);
    EXPECT_EQ(battle->tickToNextEvent(100), 1);
    EXPECT_TRUE(battle->isEnabled(Command::Attack));
}

TEST_F(BattleTest, AFallenSideEndsTheBattleOnTheNextTick) {
    opponent.hp = 10;
    startReady();
    rolls({0, 99});
    battle->attack();
    ASSERT_EQ(opponent.hp, 0);
    EXPECT_EQ(battle->tickToNextEvent(100), 1);
    EXPECT_EQ(battle->ended(), BattleEnd::Victory);
    EXPECT_EQ(battle->tickToNextEvent(100), 0);
}

// What a whole battle came to, hero decision by hero decision.
struct Course {
    std::vector<int> readyTicks;  // the ticks on which the hero chose
    Lines log;
    std::vector<std::string> messages;
    Character hero;
    Character opponent;
    int heroGauge = 0;
    int opponentGauge = 0;
    BattleEnd end = BattleEnd::None;
    int nextRoll = 0;

    bool operator==(const Course&) const = default;
};

// A seeded battle of `hero` against `opponent` in which the hero parries every third turn and
// attacks on the others, the clock run one tick at a time or to the next event.
Course fightThrough(Character hero, Character opponent, bool skipping) {
    GameRandom random(77);
    ScriptedPrompt prompt;
    HeadlessScreen screen;
    const ItemDatabase items;
    Battle battle(hero, opponent, items, random, prompt, screen);
    Course course;
    int tick = 0;
    while (battle.ended() == BattleEnd::None && tick < 100'000) {
        tick += skipping ? battle.tickToNextEvent(100'000 - tick) : (battle.tick(), 1);
        if (battle.isEnabled(Command::Attack)) {
            course.readyTicks.push_back(tick);
            if (course.readyTicks.size() % 3 == 0) {
                battle.parry();
            } else {
                battle.attack();
            }
        }
    }
    course.log = battle.log().history();
    course.messages = prompt.texts();
    course.hero = hero;
    course.opponent = opponent;
    course.heroGauge = battle.heroGauge();
    course.opponentGauge = battle.opponentGauge();
    course.end = battle.ended();
    course.nextRoll = random.rand();
    return course;
}

// Columns: how the two sides are set up; every ailment and enchantment that bears on the clock.
struct SameCourseCase {
    const char* what;
    void (*setUp)(Character& hero, Character& brute);
};

class SameCourse : public ::testing::TestWithParam<SameCourseCase> {};

TEST_P(SameCourse, SkippingGoesAsTickingDoes) {
    Character hero = test::fighter("Hero", 60);
    Character brute = test::fighter("Brute", 70);
    brute.pow = 6;
    hero.equipment[Slot::RightHand] = test::weapon("Club", 0, 1, 4);
    GetParam().setUp(hero, brute);
    const Course ticking = fightThrough(hero, brute, false);
    const Course skipping = fightThrough(hero, brute, true);
    ASSERT_NE(ticking.end, BattleEnd::None);
    EXPECT_EQ(skipping.readyTicks, ticking.readyTicks);
    EXPECT_EQ(skipping.log, ticking.log);
    EXPECT_EQ(skipping, ticking);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Battle, SameCourse, ::testing::Values(
    SameCourseCase{"Plain", [](Character&, Character&) {}},
    SameCourseCase{"UnevenSpeeds", [](Character& h, Character& b) { h.spd = 7; b.spd = 3; }},
    SameCourseCase{"QuickBoth", [](Character& h, Character& b) { test::learn(h, Ability::Quick); test::learn(b, Ability::Quick); }},
    SameCourseCase{"HasteWorn", [](Character& h, Character&) { h.equipment[Slot::Armor].enchantments = Enchantment::Haste; }},
    SameCourseCase{"SlowBoth", [](Character& h, Character& b) { h.ailments = Ailment::Slow; b.ailments = Ailment::Slow; }},
    SameCourseCase{"SleepBoth", [](Character& h, Character& b) { h.ailments = Ailment::Sleep; b.ailments = Ailment::Sleep; }},
    SameCourseCase{"PoisonAndRegen", [](Character& h, Character& b) { h.ailments = Ailment::Poison; b.ailments = Ailment::Poison; b.equipment[Slot::Armor].enchantments = Enchantment::Regen; }},
    SameCourseCase{"CursedBoth", [](Character& h, Character& b) { h.ailments = Ailment::Curse; b.ailments = Ailment::Curse; }},
    SameCourseCase{"SlowingBlows", [](Character&, Character& b) { b.equipment[Slot::RightHand] = test::weapon("Tar", 0, 1, 2); b.equipment[Slot::RightHand].ailments = Ailment::Slow | Ailment::Sleep; }},
    SameCourseCase{"DoubleAttackAndAutoParry", [](Character&, Character& b) { b.equipment[Slot::Armor].enchantments = Enchantment::DoubleAttack | Enchantment::AutoParry; }},
    SameCourseCase{"FastestAgainstSlowest", [](Character& h, Character& b) { h.spd = 400; b.spd = 0; }}),
    test::CaseName{});
// clang-format on

}  // namespace
}  // namespace korvo
