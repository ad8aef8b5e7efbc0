#include "GameApp.h"

#include <QMessageBox>

#include "ClockChoiceDialog.h"
#include "FallenDialog.h"
#include "HeroPanelKey.h"
#include "HowToPlayKey.h"
#include "MainMenuDialog.h"
#include "NameEntryDialog.h"
#include "OptionsDialog.h"
#include "Prompt.h"
#include "WhatsThisKey.h"
#include "battle/BattleDialog.h"
#include "battle/KorvoVisit.h"
#include "data/ItemFile.h"
#include "model/HeroName.h"
#include "screens/InventoryDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/HeroPanelClicks.h"
#include "town/LastSave.h"
#include "town/ShopDialog.h"
#include "ui/ChoiceKeys.h"
#include "ui/Placement.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/Text.h"

namespace korvo::gui {

GameApp::GameApp(Random& random, Prompt& prompt, std::filesystem::path gameFolder)
    : random_(random),
      prompt_(prompt),
      gameFolder_(std::move(gameFolder)),
      savegames_(gameFolder_),
      settings_(GameSettings::load()) {
    new HowToPlayKey(this);  // F1 in every window, for the whole run
    new WhatsThisKey(this);  // Shift+F1: what a control's tooltip tells
    giveKeyboardBackOnClose(this);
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
    connect(menu_.get(), &MainMenuDialog::optionsRequested, this, &GameApp::showOptions);
    connect(panel_.get(), &StatusPanel::closeRequested, this, &GameApp::requestExit);

    const std::string name = askHeroName();
    if (name.empty()) {
        return false;
    }
    // The town's screens and their cards stand right of the hero's panel, which stays in view;
    // boxes stand over the window that asked, and a battle places itself and what it opens.
    placeWindowsOver(menu_.get(), [this](QWidget* window) {
        if (qobject_cast<QMessageBox*>(window) != nullptr) {
            return;
        }
        for (QWidget* over = window; over != nullptr; over = over->parentWidget()) {
            if (qobject_cast<BattleDialog*>(over) != nullptr) {
                return;
            }
        }
        standRightOf(window, panel_.get());
    });

    items_ = loadItemDatabase(gameFolder_);
    hero_ = std::make_unique<Character>();
    loadHeroNamed(name);
    session_ =
        std::make_unique<Session>(Session{*hero_, items_, prompt_, random_, gameFolder_, *panel_});
    answerHeroPanelClicks(*session_);
    new HeroPanelKey(*panel_, *menu_, menu_.get());  // F2: the keyboard to the hero's panel
    panel_->attach(*hero_, PanelSide::Hero);
    panel_->show();
    panel_->refresh();
    menu_->raise();
    menu_->activateWindow();
    return true;
}

std::string GameApp::askHeroName() {
    NameEntryDialog nameEntry(menu_.get());
    QStringList saved;
    for (const std::string& hero : savedHeroNames(gameFolder_)) {
        saved << toQString(hero);
    }
    // The last hero played, or else the last one saved here.
    QString lastHero = settings_.lastHero();
    if (!heroNameProblem(toStdString(lastHero)).empty()) {
        lastHero.clear();  // nothing kept, or nothing that could be a name
    }
    if (lastHero.isEmpty() && !saved.isEmpty()) {
        lastHero = saved.front();
    }
    nameEntry.offerHeroes(saved, lastHero);
    nameEntry.exec();
    const std::string name = nameEntry.name();
    if (!name.empty()) {
        settings_.keepLastHero(toQString(name));
    }
    return name;
}

void GameApp::loadHeroNamed(const std::string& name) {
    *hero_ = Character{};
    hero_->name = name;
    if (savegames_.load(*hero_) == LoadResult::Corrupt) {
        prompt_.tell(kSavegameCorruptText, Icon::None);
        // Mended: the damaged savegame was overwritten by the next save without a word.
        prompt_.tell(savegames_.damagedText(), Icon::None);
    }
}

void GameApp::afterFall() {
    // The fallen hero is lost back to the last save; the savegame was not touched.
    for (;;) {
        const std::string name = hero_->name;
        FallenDialog fallen(toQString(name), savegames_.exists(name), menu_.get(),
                            toQString(wayBackFromLastSave(name)));
        fallen.exec();
        switch (fallen.choice()) {
            case FallenDialog::Choice::LastSave:
                loadHeroNamed(name);
                break;
            case FallenDialog::Choice::AnotherHero: {
                const std::string another = askHeroName();
                if (another.empty()) {
                    continue;  // the name window was closed: choose again
                }
                loadHeroNamed(another);
                break;
            }
            case FallenDialog::Choice::Quit:
                quit();
                return;
        }
        session_->refreshHero();
        menu_->raise();
        menu_->activateWindow();
        return;
    }
}

std::string GameApp::wayBackFromLastSave(const std::string& name) const {
    Character saved;
    saved.name = name;
    return loadHero(saved, gameFolder_) == LoadResult::Loaded ? wayBackText(saved) : std::string();
}

void GameApp::carryOut(int choice) {
    // A screen reader presses buttons through their accessibility action, which the name dialog
    // does not block: the menu's OK can come before there is a hero.
    if (!session_) {
        return;
    }
    switch (choice) {
        case MainMenuDialog::Korvo:
            if (!clockChosenFirst()) {
                break;
            }
            session_->battleOptions = settings_.battleOptions();
            // Mended: a hero felled by Death with hp left played on instead of falling.
            if (visitKorvo(*session_, *menu_).fell) {
                afterFall();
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
            if (saveConfirmed(*hero_, prompt_)) {
                saveGame();
            }
            break;
        default:
            requestExit();
    }
}

bool GameApp::clockChosenFirst() {
    if (settings_.clockChosen()) {
        return true;
    }
    // Mended: the game's own running clock let a newcomer's first opponent strike while the
    // player was still reading; the player now chooses, Wait first.
    ClockChoiceDialog choice(menu_.get());
    if (choice.exec() != QDialog::Accepted) {
        return false;
    }
    BattleOptions options = settings_.battleOptions();
    options.clock = choice.clock();
    settings_.keepBattleOptions(options);
    return true;
}

void GameApp::showOptions() {
    const BattleOptions shown = settings_.battleOptions();
    OptionsDialog options(shown, menu_.get());
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    const BattleOptions chosen = options.options();
    // A newcomer who only changed the speed has not chosen the running clock it showed: the
    // first battle still asks, Wait first.
    if (settings_.clockChosen() || chosen.clock != shown.clock) {
        settings_.keepBattleOptions(chosen);
    } else {
        settings_.keepBattleSpeed(chosen.speed);
    }
}

bool GameApp::saveGame() {
    if (savegames_.save(*hero_) != SaveResult::Saved) {
        // Mended: a save that wrote nothing was reported as saved.
        // Mended: and it said not why.
        prompt_.tell("Your game could not be saved.\n\n" + savegames_.whyNotSaved(), Icon::Stop);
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
                // Mended: a hurt hero saved on the way out could be left with no way back; the
                // menu's Save question comes first, and its No goes back to the game.
                // Mended: a failed save at the end no longer loses the game; it keeps running.
                if (!saveConfirmed(*hero_, prompt_) || !saveGame()) {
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
