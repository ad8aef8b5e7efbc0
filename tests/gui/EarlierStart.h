#pragma once

#include <optional>

#include "app/GameSettings.h"

namespace korvo::gui::test {

// What the player kept on earlier starts of the game: the battle clock chosen then (the game's
// own unless told otherwise), or none on the first start, when the game asks before the first
// battle. A game reads what is kept when it is made, so a fixture declares this before its game.
class EarlierStart {
public:
    explicit EarlierStart(std::optional<ClockMode> chosen = ClockMode::Active) {
        if (chosen) {
            GameSettings::load().keepBattleOptions(BattleOptions{*chosen, BattleSpeed::Normal});
        }
    }
};

}  // namespace korvo::gui::test
