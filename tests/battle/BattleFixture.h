#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Fighters.h"
#include "Prompt.h"
#include "Random.h"
#include "battle/Battle.h"
#include "battle/BattleScreen.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

namespace korvo::test {

using Lines = std::vector<std::string>;

// Remembers whose status screen Sense showed.
class RecordingScreen final : public BattleScreen {
public:
    void showStatus(const Character& character) override { shown.push_back(character.name); }
    Lines shown;
};

// A battle of `hero` (Spd 2) against "Goblin" (Spd 1): the fill factor is 180, so the hero's
// gauge is full after 10 ticks while the goblin's stands at half, and no roll is made before.
// Each test scripts its rolls with rolls(), then start()s the battle; the test fails unless every
// scripted roll was used.
class BattleTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(random.remaining(), 0u) << "scripted rolls left"; }

    void rolls(std::vector<int> values) { random = ScriptedRandom(std::move(values)); }
    Battle& start() {
        battle.emplace(hero, opponent, items, random, prompt, screen);
        return *battle;
    }
    // Ticks until the hero's commands are enabled.
    void readyHero() {
        for (int tick = 0; tick < 100 && !battle->isEnabled(Command::Attack); ++tick) {
            battle->tick();
        }
        ASSERT_TRUE(battle->isEnabled(Command::Attack));
        logMark = battle->log().history().size();
    }
    Battle& startReady() {
        start();
        readyHero();
        return *battle;
    }
    // The lines written since the hero became ready.
    Lines newLines() const {
        const Lines& all = battle->log().history();
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(logMark), all.end());
    }

    Character hero = fighter("Hero", 50);
    Character opponent = [] {
        Character goblin = fighter("Goblin", 40);
        goblin.spd = 1;
        goblin.points = 30;
        return goblin;
    }();
    ItemDatabase items;
    ScriptedRandom random;
    ScriptedPrompt prompt;
    RecordingScreen screen;
    std::optional<Battle> battle;
    std::size_t logMark = 0;
};

// The same two, but the goblin is the faster (Spd 2 against the hero's 1): its gauge is full after
// 10 ticks, with the hero's at half.
class OpponentFirstTest : public BattleTest {
protected:
    OpponentFirstTest() {
        hero.spd = 1;
        opponent.spd = 2;
    }
    // Starts the battle and ticks until the goblin's next tick is the one that rolls.
    void startUntilOpponentFull() {
        start();
        for (int tick = 0; tick < 9; ++tick) {
            battle->tick();
        }
        ASSERT_EQ(battle->opponentGauge(), Battle::kFullGauge - 360);
    }
    Lines log() const { return battle->log().history(); }
};

}  // namespace korvo::test
