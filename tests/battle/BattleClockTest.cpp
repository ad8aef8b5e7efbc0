// The battle clock: who holds it, what releases it, what a tick does while it is held, and the
// battle options it runs by.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "battle/BattleClock.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::BattleTest;

// What happens to the clock, step by step.
enum class Step {
    Start,           // the screen is shown
    Hold,            // a window opens over the battle
    Release,         // the last window taken is closed
    TickUntilReady,  // ticks until the hero's commands are enabled
    Parry,           // the hero acts and ends the turn
    Close,           // the battle ends
};

struct StepThen {
    Step step;
    bool running;  // afterwards
};

// Columns: the clock mode, how the hero is made, and the steps with whether the clock runs
// after each.
struct HoldCase {
    const char* what;
    ClockMode mode;
    bool asleep;
    std::vector<StepThen> steps;
};

void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.what;
}

class ClockHolds : public BattleTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(ClockHolds, RunOnlyWhenNothingHoldsIt) {
    const HoldCase& c = GetParam();
    if (c.asleep) {
        hero.ailments = Ailment::Sleep;
        rolls({0});  // the hero sleeps on: "You are sleeping soundly."
    }
    start();
    BattleClock clock(*battle, {c.mode, BattleSpeed::Normal});
    EXPECT_FALSE(clock.running()) << "before the screen is shown";
    std::vector<BattleClock::Hold> holds;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        switch (c.steps[i].step) {
            case Step::Start:
                clock.start();
                break;
            case Step::Hold:
                holds.push_back(clock.hold());
                break;
            case Step::Release:
                holds.pop_back();
                break;
            case Step::TickUntilReady:
                while (clock.tick() && !battle->isEnabled(Command::Attack) &&
                       battle->heroGauge() != 0) {
                }
                break;
            case Step::Parry:
                battle->parry();
                break;
            case Step::Close:
                battle->requestClose();
                break;
        }
        EXPECT_EQ(clock.running(), c.steps[i].running) << "after step " << i;
    }
}

using S = Step;
// clang-format off
const HoldCase HOLD_CASES[] = {
    {"ShownItRuns",               ClockMode::Active, false, {{S::Start, true}}},
    {"AWindowHoldsItsCloseReleases", ClockMode::Active, false,
     {{S::Start, true}, {S::Hold, false}, {S::Release, true}}},
    {"EveryHoldMustBeReleased",   ClockMode::Active, false,
     {{S::Start, true}, {S::Hold, false}, {S::Hold, false}, {S::Release, false},
      {S::Release, true}}},
    {"AHoldBeforeTheShowKeepsIt", ClockMode::Active, false,
     {{S::Hold, false}, {S::Start, false}, {S::Release, true}}},
    {"ActiveRunsThroughTheTurn",  ClockMode::Active, false,
     {{S::Start, true}, {S::TickUntilReady, true}, {S::Parry, true}}},
    {"WaitHoldsFromTheReadyTick", ClockMode::Wait, false,
     {{S::Start, true}, {S::TickUntilReady, false}}},
    {"WaitReleasesWhenTheHeroActs", ClockMode::Wait, false,
     {{S::Start, true}, {S::TickUntilReady, false}, {S::Parry, true}}},
    {"WaitHoldsOnAfterACancelledChooser", ClockMode::Wait, false,
     {{S::Start, true}, {S::TickUntilReady, false}, {S::Hold, false}, {S::Release, false}}},
    {"WaitAndAWindowBothHold",    ClockMode::Wait, false,
     {{S::Start, true}, {S::TickUntilReady, false}, {S::Hold, false}, {S::Parry, false},
      {S::Release, true}}},
    {"ASleepingHeroDoesNotHold",  ClockMode::Wait, true,
     {{S::Start, true}, {S::TickUntilReady, true}}},
    {"TheEndStopsItForGood",      ClockMode::Active, false,
     {{S::Start, true}, {S::Hold, false}, {S::Close, false}, {S::Release, false},
      {S::Start, false}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BattleClock, ClockHolds, ::testing::ValuesIn(HOLD_CASES),
                         test::CaseName{});

// Columns: the clock mode and how the clock is held when it is asked to tick.
struct HeldTickCase {
    const char* what;
    ClockMode mode;
    bool heroReady;
    bool windowOpen;
    bool ended;
};

void PrintTo(const HeldTickCase& c, std::ostream* out) {
    *out << c.what;
}

class HeldTicks : public BattleTest, public ::testing::WithParamInterface<HeldTickCase> {};

// The goblin's gauge is full by the twentieth tick and it would roll on every tick after: a held
// clock that ticked would run out of scripted rolls.
TEST_P(HeldTicks, DoNothingAtAll) {
    const HeldTickCase& c = GetParam();
    start();
    BattleClock clock(*battle, {c.mode, BattleSpeed::Normal});
    clock.start();
    if (c.heroReady) {
        readyHero();
    }
    std::optional<BattleClock::Hold> window;
    if (c.windowOpen) {
        window = clock.hold();
    }
    if (c.ended) {
        battle->requestClose();
    }
    const int heroGauge = battle->heroGauge();
    const int opponentGauge = battle->opponentGauge();
    for (int tick = 0; tick < 30; ++tick) {
        EXPECT_FALSE(clock.tick());
    }
    EXPECT_EQ(battle->heroGauge(), heroGauge);
    EXPECT_EQ(battle->opponentGauge(), opponentGauge);
    EXPECT_EQ(battle->log().history().size(), logMark);
    EXPECT_EQ(random.used(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BattleClock, HeldTicks, ::testing::Values(
    HeldTickCase{"AWindowIsOpen",         ClockMode::Active, false, true,  false},
    HeldTickCase{"AWindowOverTheTurn",    ClockMode::Active, true,  true,  false},
    HeldTickCase{"WaitAndTheHeroIsReady", ClockMode::Wait,   true,  false, false},
    HeldTickCase{"TheBattleIsOver",       ClockMode::Active, false, false, true}),
    test::CaseName{});
// clang-format on

TEST_F(BattleTest, AnUnheldClockTicksTheBattle) {
    start();
    BattleClock clock(*battle, {ClockMode::Wait, BattleSpeed::Fast});
    EXPECT_TRUE(clock.tick());
    EXPECT_EQ(battle->heroGauge(), 360);
    EXPECT_TRUE(clock.running()) << "a tick starts the clock as the screen's show does";
}

TEST_F(BattleTest, TheClockTellsEveryChange) {
    start();
    BattleClock clock(*battle);
    int changes = 0;
    clock.onChange([&] { ++changes; });
    clock.start();
    {
        BattleClock::Hold window = clock.hold();
        EXPECT_EQ(changes, 2);
    }
    EXPECT_EQ(changes, 3);
    clock.tick();
    EXPECT_EQ(changes, 4);
}

// Counts the rolls of the game's generator.
class CountedRandom final : public Random {
public:
    explicit CountedRandom(std::uint32_t seed) : random_(seed) {}
    int rand() override {
        ++taken;
        return random_.rand();
    }
    std::size_t taken = 0;

private:
    GameRandom random_;
};

struct Fought {
    std::vector<std::string> log;
    std::size_t rolls;
    BattleEnd end;
    int ticks;
};

// A seeded battle of a hero who attacks on the tick that gives him the turn, against a faster
// opponent who acts often, clocked in `mode`; or, without a mode, ticked by hand as the game's
// own rules tick it.
Fought fight(std::optional<ClockMode> mode, std::uint32_t seed) {
    Character hero = test::fighter("Hero", 60);
    Character opponent = test::fighter("Wolf", 40);
    opponent.spd = 3;
    CountedRandom random(seed);
    ScriptedPrompt prompt;
    test::RecordingScreen screen;
    const ItemDatabase items;
    Battle battle(hero, opponent, items, random, prompt, screen);
    std::optional<BattleClock> clock;
    if (mode) {
        clock.emplace(battle, BattleOptions{*mode, BattleSpeed::Normal});
        clock->start();
    }
    int ticks = 0;
    while (battle.ended() == BattleEnd::None && ticks < 10000) {
        if (clock) {
            EXPECT_TRUE(clock->tick());
        } else {
            battle.tick();
        }
        ++ticks;
        if (battle.isEnabled(Command::Attack)) {
            battle.attack();
        }
    }
    return {battle.log().history(), random.taken, battle.ended(), ticks};
}

TEST(BattleClock, AHeroWhoActsAtOncePlaysTheSameBattleInBothModes) {
    for (const std::uint32_t seed : {1u, 7u, 2024u}) {
        const Fought own = fight(std::nullopt, seed);
        ASSERT_NE(own.end, BattleEnd::None);
        ASSERT_GT(own.log.size(), 10u);
        for (const ClockMode mode : {ClockMode::Active, ClockMode::Wait}) {
            const Fought clocked = fight(mode, seed);
            EXPECT_EQ(clocked.log, own.log) << seed;
            EXPECT_EQ(clocked.rolls, own.rolls) << seed;
            EXPECT_EQ(clocked.ticks, own.ticks) << seed;
        }
    }
}

// Columns: the speed and the period; the clock mode does not change it.
TEST(BattleClock, TheSpeedChangesOnlyThePeriod) {
    const std::pair<BattleSpeed, int> cases[] = {
        {BattleSpeed::Slow, 200}, {BattleSpeed::Normal, 100}, {BattleSpeed::Fast, 50}};
    Character hero;
    Character opponent;
    ScriptedRandom random;
    ScriptedPrompt prompt;
    test::RecordingScreen screen;
    const ItemDatabase items;
    Battle battle(hero, opponent, items, random, prompt, screen);
    for (const auto& [speed, period] : cases) {
        for (const ClockMode mode : {ClockMode::Active, ClockMode::Wait}) {
            const BattleClock clock(battle, {mode, speed});
            EXPECT_EQ(clock.periodMilliseconds(), period);
        }
    }
    EXPECT_EQ(BattleClock(battle).periodMilliseconds(), 100) << "the game's own";
}

// Columns: the kept words, whether an assistive technology is at work, and the options.
struct WordsCase {
    const char* clock;
    const char* speed;
    bool assistive;
    BattleOptions options;
};

TEST(BattleOptions, ComeFromTheirKeptWordsOrTheirDefaults) {
    constexpr auto Active = ClockMode::Active;
    constexpr auto Wait = ClockMode::Wait;
    const WordsCase cases[] = {
        {"", "", false, {Active, BattleSpeed::Normal}},
        {"", "", true, {Wait, BattleSpeed::Normal}},
        {"active", "", true, {Active, BattleSpeed::Normal}},
        {"wait", "fast", false, {Wait, BattleSpeed::Fast}},
        {"active", "slow", false, {Active, BattleSpeed::Slow}},
        {"wait", "normal", false, {Wait, BattleSpeed::Normal}},
        // Nonsense counts as missing.
        {"Wait", "FAST", false, {Active, BattleSpeed::Normal}},
        {"wait ", "fast\n", true, {Wait, BattleSpeed::Normal}},
        {"42", "-1", false, {Active, BattleSpeed::Normal}},
        {"fast", "wait", false, {Active, BattleSpeed::Normal}},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(battleOptionsFrom(c.clock, c.speed, c.assistive), c.options)
            << '"' << c.clock << "\" \"" << c.speed << '"';
    }
}

TEST(BattleOptions, EveryOptionIsKeptUnderAWordThatReadsBack) {
    for (const ClockMode mode : {ClockMode::Active, ClockMode::Wait}) {
        EXPECT_EQ(clockModeNamed(optionWord(mode)), mode);
    }
    for (const BattleSpeed speed : {BattleSpeed::Slow, BattleSpeed::Normal, BattleSpeed::Fast}) {
        EXPECT_EQ(battleSpeedNamed(optionWord(speed)), speed);
    }
}

}  // namespace
}  // namespace korvo
