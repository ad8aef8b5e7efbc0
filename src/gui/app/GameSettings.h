#pragma once

#include <QString>

#include "battle/BattleOptions.h"

namespace korvo::gui {

// What the game keeps between runs, in the platform's configuration place (on Linux
// ~/.config/korvo/korvo.conf), never in the game folder: the battle options and the last hero
// played. A missing, unreadable or nonsense value reads as nothing kept.
class GameSettings {
public:
    // Reads what is kept.
    static GameSettings load();

    // The battle options, with the defaults for what was never chosen. Worked out when asked, as
    // an assistive technology may start after the game did.
    BattleOptions battleOptions() const;
    // Whether the player has chosen a battle clock, here or on an earlier run.
    bool clockChosen() const;
    // Keeps `options` for this run and the next ones.
    void keepBattleOptions(const BattleOptions& options);

    QString lastHero() const { return lastHero_; }
    void keepLastHero(const QString& name);

private:
    QString clockWord_;
    QString speedWord_;
    QString lastHero_;
};

}  // namespace korvo::gui
