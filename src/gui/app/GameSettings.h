#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "battle/BattleOptions.h"

namespace korvo::gui {

// What the game keeps between runs, in the platform's configuration place (on Linux
// ~/.config/korvo/korvo.conf), never in the game folder: the battle options and the last hero
// played. A missing, unreadable or nonsense value reads as nothing kept. Only a regular file of
// at most kMaxFileBytes is read; anything else there (a pipe, a device, a huge file) gives the
// defaults with one line on standard error, and is left alone: options chosen then last for the
// run.
class GameSettings {
public:
    // Far above the few lines the game writes.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;

    // $XDG_CONFIG_HOME/korvo/korvo.conf (~/.config/korvo/korvo.conf).
    static QString filePath();

    // Reads what is kept.
    static GameSettings load();

    // The battle options, with the defaults for what was never chosen. Worked out when asked, as
    // an assistive technology may start after the game did.
    BattleOptions battleOptions() const;
    // Whether the player has chosen a battle clock, here or on an earlier run.
    bool clockChosen() const;
    // Keeps `options` for this run and the next ones.
    void keepBattleOptions(const BattleOptions& options);
    // Keeps the battle speed alone, leaving the clock as chosen or unchosen as it was.
    void keepBattleSpeed(BattleSpeed speed);

    QString lastHero() const { return lastHero_; }
    void keepLastHero(const QString& name);

private:
    // Writes the values to the file, when it may be written.
    void store(std::initializer_list<std::pair<const QString&, const QString&>> values);

    bool usable_ = true;  // whether the file may be read and written
    QString clockWord_;
    QString speedWord_;
    QString lastHero_;
};

}  // namespace korvo::gui
