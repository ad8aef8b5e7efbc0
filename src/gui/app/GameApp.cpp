#include "GameApp.h"

#include "HowToPlayKey.h"
#include "MainMenuDialog.h"
#include "NameEntryDialog.h"
#include "Prompt.h"
#include "battle/KorvoVisit.h"
#include "data/ItemFile.h"
#include "data/Savegame.h"
#include "model/ItemDatabase.h"
#include "screens/InventoryDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/HeroPanelClicks.h"
#include "town/ShopDialog.h"
#include "ui/Placement.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"

namespace korvo::gui {

GameApp::GameApp(Random& random, Prompt& prompt, std::filesystem::path gameFolder)
    : random_(random), prompt_(prompt), gameFolder_(std::move(gameFolder)) {
    new HowToPlayKey(this);  // F1 in every window, for the whole run
}

GameApp::~GameApp() {
    session_.reset();
    if (menu_) {
        menu_->hide();
    }
    menu_.reset();
    if (panel_) {
        panel_->hide();
    }
    panel_.reset();
    hero_.reset();
}

bool GameApp::start() {
    panel_ = std::make_unique<StatusPanel>();
    menu_ = std::make_unique<MainMenuDialog>(panel_.get());
    menu_->show();
    centreOnDesktop(menu_.get());
    connect(menu_.get(), &MainMenuDialog::choiceMade, this, &GameApp::carryOut);
    connect(menu_.get(), &MainMenuDialog::closeRequested, this, &GameApp::requestExit);
    connect(panel_.get(), &StatusPanel::closeRequested, this, &GameApp::requestExit);

    NameEntryDialog nameEntry(menu_.get());
    nameEntry.exec();
    const std::string name = nameEntry.name();
    if (name.empty()) {
        return false;
    }

    loadItemDatabase(gameFolder_, itemDatabase());
    hero_ = std::make_unique<Character>();
    hero_->name = name;
    if (loadHero(*hero_, gameFolder_) == LoadResult::Corrupt) {
        prompt_.tell(kSavegameCorruptText, Icon::None);
    }
    session_ = std::make_unique<Session>(Session{*hero_, prompt_, random_, gameFolder_, *panel_});
    answerHeroPanelClicks(*session_);
    panel_->attach(*hero_, PanelSide::Hero);
    panel_->show();
    panel_->refresh();
    menu_->raise();
    menu_->activateWindow();
    return true;
}

void GameApp::carryOut(int choice) {
    // A screen reader presses buttons through their accessibility action, which the name dialog
    // does not block: the menu's OK can come before there is a hero.
    if (!session_) {
        return;
    }
    switch (choice) {
        case MainMenuDialog::Korvo:
            visitKorvo(*session_, *menu_);
            if (hero_->hp == 0) {
                requestExit();
            }
            break;
        case MainMenuDialog::Abilities:
            AbilitiesDialog(*session_, menu_.get()).exec();
            break;
        case MainMenuDialog::Inventory:
            InventoryDialog(*session_, menu_.get()).exec();
            break;
        case MainMenuDialog::Status:
            StatusDialog(*hero_, menu_.get()).exec();
            break;
        case MainMenuDialog::Shop:
            ShopDialog(*session_, menu_.get()).exec();
            break;
        case MainMenuDialog::Apothecary:
            ApothecaryDialog(*session_, menu_.get()).exec();
            break;
        case MainMenuDialog::Save:
            saveGame();
            break;
        default:
            requestExit();
    }
}

bool GameApp::saveGame() {
    if (saveHero(*hero_, gameFolder_) != SaveResult::Saved) {
        // Mended: a save that wrote nothing was reported as saved.
        prompt_.tell("Your game could not be saved.", Icon::Stop);
        return false;
    }
    prompt_.tell("Your game has been saved.", Icon::Exclamation);
    return true;
}

void GameApp::requestExit() {
    if (quitting_ || !hero_) {
        return;
    }
    if (hero_->hp != 0) {
        switch (prompt_.ask("Save your game?", Buttons::YesNoCancel, Icon::Question)) {
            case Answer::Yes:
                // Mended: a failed save at the end no longer loses the game; it keeps running.
                if (!saveGame()) {
                    return;
                }
                break;
            case Answer::No:
                break;
            default:
                return;
        }
    }
    quit();
}

void GameApp::quit() {
    quitting_ = true;
    emit finished();
}

}  // namespace korvo::gui
