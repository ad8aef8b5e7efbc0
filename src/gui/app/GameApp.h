#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "GameSettings.h"
#include "data/HeroSavegame.h"
#include "model/Character.h"
#include "model/ItemDatabase.h"

namespace korvo {
class Prompt;
class Random;
}  // namespace korvo

namespace korvo::gui {

class MainMenuDialog;
class StatusPanel;
struct Session;

// The run of the game: asks for the hero's name, loads the hero and the item database from the
// game folder, keeps the main menu and the hero's status panel open, carries out the menu's
// choices and ends the run with the question whether to save. After a fall the player goes on
// from the last save, with another hero, or quits.
class GameApp final : public QObject {
    Q_OBJECT

public:
    GameApp(Random& random, Prompt& prompt, std::filesystem::path gameFolder);
    ~GameApp() override;

    // Start-up. False when the player gave no name: the run ends at once.
    bool start();

    Character* hero() const { return hero_.get(); }
    // The items of the game folder's ITEM.DAT, once start() has loaded them.
    const ItemDatabase& items() const { return items_; }
    MainMenuDialog* mainMenu() const { return menu_.get(); }
    StatusPanel* statusPanel() const { return panel_.get(); }

    // The main menu's close request: "Save your game?" unless the hero has fallen.
    void requestExit();
    // "Options...": the battle options, kept when the player presses OK.
    void showOptions();

signals:
    // The run is over; the caller leaves the event loop.
    void finished();

private:
    // The name window; an empty name when the player closed it without one.
    std::string askHeroName();
    // Makes the hero a new hero called `name` and loads its savegame, saying so when the
    // savegame is damaged.
    void loadHeroNamed(const std::string& name);
    // The window after a fall: the last save again, another hero, or the end of the run.
    void afterFall();
    // What the window after a fall says about the way back from the hero's last save, when that
    // save comes back hurt and too poor for a full heal; empty otherwise.
    std::string wayBackFromLastSave(const std::string& name) const;
    void carryOut(int choice);
    // Before the first battle, while no clock was ever chosen: asks for one and keeps it. False
    // when the player closed the question without choosing.
    bool clockChosenFirst();
    // Saves and says so; false when the savegame could not be written.
    bool saveGame();
    void quit();

    Random& random_;
    Prompt& prompt_;
    std::filesystem::path gameFolder_;
    HeroSavegame savegames_;
    GameSettings settings_;
    ItemDatabase items_;
    // Destroyed in the opposite order: the session, the menu, then the panel, then the hero.
    std::unique_ptr<Character> hero_;
    std::unique_ptr<StatusPanel> panel_;
    std::unique_ptr<MainMenuDialog> menu_;
    std::unique_ptr<Session> session_;  // once the hero is loaded
    bool quitting_ = false;
};

}  // namespace korvo::gui
