#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "Prompt.h"
#include "Random.h"
#include "battle/BattleDialog.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"

namespace korvo::gui {

// A hero (Spd 2) against a goblin (Spd 1) on their two panels: the hero is ready after ten
// ticks, before any roll is made.
struct Arena {
    explicit Arena(std::vector<int> rolls = {}, std::vector<Answer> answers = {})
        : random(std::move(rolls)), prompt(std::move(answers)) {
        hero.name = "Ann";
        opponent.name = "Goblin";
        opponent.spd = 1;
        heroPanel.attach(hero, PanelSide::Hero);
        opponentPanel.attach(opponent, PanelSide::Opponent);
    }
    void readyHero(BattleDialog& screen) {
        for (int tick = 0; tick < 10; ++tick) {
            screen.tick();
        }
        ASSERT_TRUE(screen.commandButton(Command::Attack)->isEnabled());
    }
    Character hero;
    Character opponent;
    ScriptedRandom random;
    ScriptedPrompt prompt;
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    ItemDatabase items;
    Session session{hero, items, prompt, random, {}, heroPanel};
};

}  // namespace korvo::gui
