// Whole visits played at the keyboard in the real event loop: the real windows, the real message
// boxes and the battle's real clock. Each run's generator is seeded, so each plays the same way.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "EarlierStart.h"
#include "Goblins.h"
#include "KeyboardPlayer.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "app/ClockChoiceDialog.h"
#include "app/FallenDialog.h"
#include "app/GameApp.h"
#include "app/GameSettings.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "app/OptionsDialog.h"
#include "battle/BattleChoosers.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "battle/SpoilsDialog.h"
#include "data/Files.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"
#include "screens/InventoryDialog.h"
#include "screens/ItemInfoDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/MagicDialog.h"
#include "town/ShopDialog.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/StatusPanel.h"
#include "ui/Text.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using test::activeInFront;
using test::boxSays;
using test::inFront;
using test::keyWhereFocused;

// A game folder whose shop sells a knife on its first button, the goblins, and the game run by a
// seeded generator with real message boxes, played by the keyboard player.
class WholeVisit : public ::testing::Test {
protected:
    // The clock chosen on an earlier start; none on the first start.
    explicit WholeVisit(std::optional<ClockMode> chosen = ClockMode::Active)
        : earlierStart(chosen) {}

    void SetUp() override {
        writeGameFolder();
        player.then("the name", inFront<NameEntryDialog>(), [](QWidget* front) {
            QTest::keyClicks(front->focusWidget(), "Ann");
            QTest::keyClick(front, Qt::Key_Return);
        });
    }
    void writeGameFolder() {
        std::vector<Item> items(33, korvo::test::accessory("Trinket"));
        items[0] = Item{};
        items[1] = korvo::test::weapon("Knife", 0, 1, 3);
        items[1].value = 20;
        folder.write("ITEM.DAT", writeItemFile(items));
        // Pow 10: one blow fells a new hero.
        folder.write("OPP.DAT", writeOpponentFile(korvo::test::goblins(10)));
    }

    // Plays the whole run: the name, then every step, until the game ends (or gives up after a
    // minute, rejecting whatever stands open).
    void play(std::uint32_t seed) {
        random.seed(seed);
        QEventLoop loop;
        QObject::connect(&game, &GameApp::finished, &loop, &QEventLoop::quit);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
            ADD_FAILURE() << "stuck waiting for: " << player.waitingFor().toStdString()
                          << "; boxes seen: " << player.boxes().join(" | ").toStdString();
            player.abandon();
            loop.quit();
        });
        watchdog.start(30'000);
        ASSERT_TRUE(game.start());
        loop.exec();
        EXPECT_EQ(player.waitingFor(), QString());
    }

    // On the main menu: the choice's mnemonic, then Enter once the choice is checked.
    // On the main menu: the choice's mnemonic, then Enter once the choice is checked. The menu
    // is made the active window first, as the window manager does when a box above it closes.
    void choose(int choice, char mnemonic) {
        player.then("the main menu", onMainMenu(),
                    [this](QWidget*) { game.mainMenu()->activateWindow(); });
        player.then(
            "the main menu active",
            [this](QWidget* front) {
                return onMainMenu()(front) && QApplication::activeWindow() == game.mainMenu();
            },
            [this, mnemonic](QWidget*) {
                QTest::keyClick(game.mainMenu(), Qt::Key_A + (mnemonic - 'A'), Qt::AltModifier);
            });
        player.then(
            "the choice checked",
            [this, choice](QWidget* front) {
                return onMainMenu()(front) && game.mainMenu()->choiceButton(choice)->isChecked();
            },
            [this](QWidget*) { QTest::keyClick(game.mainMenu(), Qt::Key_Return); });
    }
    test::KeyboardPlayer::Ready onMainMenu() {
        return [this](QWidget* front) { return front == nullptr && game.mainMenu()->isVisible(); };
    }
    // Answers the box saying `text` with `key` (Enter takes its default button).
    void answer(const QString& text, Qt::Key key = Qt::Key_Return, int waitMilliseconds = 0) {
        player.then(
            text, boxSays(text), [key](QWidget* box) { QTest::keyClick(box, key); },
            waitMilliseconds);
    }
    // "Select your opponent": the first arrow key selects "Ruffians", Enter chooses them.
    void chooseRuffians() {
        player.then("Select your opponent", inFront<OpponentSelectDialog>(), [](QWidget* front) {
            auto* select = static_cast<OpponentSelectDialog*>(front);
            QTest::keyClick(select->groups(), Qt::Key_Down);
            QTest::keyClick(select->groups(), Qt::Key_Return);
        });
    }
    // Waits in the battle until the hero's commands are enabled, then presses `command`, which
    // has the focus or gets it by Tab.
    void whenReadyPress(Command command) {
        player.then(
            "the hero's turn",
            [](QWidget* front) {
                auto* battle = qobject_cast<BattleDialog*>(front);
                return battle != nullptr && battle->commandButton(Command::Attack)->isEnabled();
            },
            [command](QWidget* front) {
                QPushButton* button = static_cast<BattleDialog*>(front)->commandButton(command);
                ASSERT_TRUE(test::tabTo(front, button));
                QTest::keyClick(button, Qt::Key_Space);
            });
    }
    void saveAndExit() {
        choose(MainMenuDialog::Save, 'V');
        answer("Your game has been saved.");
        choose(MainMenuDialog::Exit, 'X');
        answer("Save your game?");
        answer("Your game has been saved.");
    }
    std::optional<Bytes> savegame() const { return readWholeFile(folder / "Ann.plr"); }
    // Ann as she stands before the fight of the first test: the knife in hand and Pow 4, so the
    // seed 6 makes her first blow fell the goblin. Her inventory is full when `fullInventory`.
    void saveArmedAnn(bool fullInventory) {
        Character ann;
        ann.name = "Ann";
        ann.pow = 4;
        ann.equipment[Slot::RightHand] = korvo::test::weapon("Knife", 0, 1, 3);
        ann.equipment[Slot::RightHand].value = 20;
        if (fullInventory) {
            for (Item& item : ann.inventory) {
                item = korvo::test::simpleItem(Category::Ore, "Rock");
            }
        }
        ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    }
    Character savedAnn() const {
        Character saved;
        saved.name = "Ann";
        EXPECT_EQ(loadHero(saved, folder.path()), LoadResult::Loaded);
        return saved;
    }
    void exitWithoutSaving() {
        choose(MainMenuDialog::Exit, 'X');
        answer("Save your game?", Qt::Key_N);
    }

    korvo::test::TempFolder folder;
    GameRandom random;
    MessageBoxPrompt boxes;
    test::EarlierStart earlierStart;
    GameApp game{random, boxes, folder.path()};
    test::KeyboardPlayer player;
};

TEST_F(WholeVisit, ANewHeroBuysTheKnifeTrainsWinsTakesTheSpoilsSavesAndExits) {
    // Buy the knife from the shop's first button: Browse, the item's page, the question.
    choose(MainMenuDialog::Shop, 'S');
    player.then("the shop", inFront<ShopDialog>(),
                [](QWidget* shop) { QTest::keyClick(shop, Qt::Key_Return); });
    player.then("the knife's page", inFront<ItemInfoDialog>(),
                [](QWidget* page) { QTest::keyClick(page, Qt::Key_Return); });
    answer("Buy Knife for 20?");
    player.then(
        "the shop again",
        [this](QWidget* front) {
            return inFront<ShopDialog>()(front) && game.hero()->inventory[0].name == "Knife";
        },
        [](QWidget* shop) { QTest::keyClick(shop, Qt::Key_Escape); });
    // Wear it: the inventory opens on its first slot, where the knife lies.
    choose(MainMenuDialog::Inventory, 'I');
    player.then("the inventory", inFront<InventoryDialog>(),
                [](QWidget* inventory) { QTest::keyClick(inventory, Qt::Key_U, Qt::AltModifier); });
    player.then(
        "the knife in hand",
        [this](QWidget* front) {
            return inFront<InventoryDialog>()(front) && game.hero()->equipment[0].name == "Knife";
        },
        [](QWidget* inventory) { QTest::keyClick(inventory, Qt::Key_Return); });
    // Train Pow four steps on the status panel, for 1, 4, 9 and 16 points.
    for (const char* question : {"Use 1 points to gain 1 Pow?", "Use 4 points to gain 1 Pow?",
                                 "Use 9 points to gain 1 Pow?", "Use 16 points to gain 1 Pow?"}) {
        player.then("the panel's Pow", onMainMenu(), [this](QWidget*) {
            QTest::keyClick(game.statusPanel()->statisticField(Statistic::Pow), Qt::Key_Space);
        });
        answer(question);
    }
    // The fight: the seed makes the first blow hit and fell the goblin.
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    whenReadyPress(Command::Attack);
    QString heroHpAtVictory;
    player.then("the victory", boxSays("Congratulations, you win!"), [&](QWidget* box) {
        heroHpAtVictory = game.statusPanel()->statisticField(Statistic::Hp)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The spoils: the ring is the only thing worth taking.
    player.then("the spoils", inFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        QTest::keyClick(spoils->slotButton(5), Qt::Key_Space);
        QTest::keyClick(spoils, Qt::Key_Return);
    });
    saveAndExit();

    play(6);
    EXPECT_EQ(
        player.boxes(),
        (QStringList{"Buy Knife for 20?", "Use 1 points to gain 1 Pow?",
                     "Use 4 points to gain 1 Pow?", "Use 9 points to gain 1 Pow?",
                     "Use 16 points to gain 1 Pow?", "Congratulations, you win!",
                     "Your game has been saved.", "Save your game?", "Your game has been saved."}));
    Character saved;
    saved.name = "Ann";
    ASSERT_EQ(loadHero(saved, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(saved.equipment[0].name, "Knife");
    EXPECT_EQ(saved.inventory[0].name, "Goblin Ring");
    EXPECT_EQ(saved.pow, 4);
    EXPECT_EQ(saved.money, 30);
    EXPECT_EQ(saved.points, 40 - 30 + 15);
    EXPECT_EQ(heroHpAtVictory, "5/5");
}

TEST_F(WholeVisit, MercyEndsTheBattleWithBothSidesStanding) {
    Character strong;
    strong.name = "Ann";
    strong.mag = 30;  // skill power 32 against the goblin's 11: escapes when rand() % 21 > 5
    ASSERT_EQ(saveHero(strong, folder.path()), SaveResult::Saved);
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    whenReadyPress(Command::Panic);
    // Three seconds behind the box: time enough for the goblin's gauge to fill and strike, were
    // the clock running.
    QStringList battleWhenOpened;
    QStringList battleWhenAnswered;
    auto battleBehind = [](QWidget* box) {
        auto* battle = qobject_cast<BattleDialog*>(box->parentWidget());
        return battle == nullptr
                   ? QStringList()
                   : battle->logLines() << QString::number(battle->opponentGauge()->value());
    };
    player.then("the mercy", boxSays("Your opponent shows you mercy."), [&](QWidget* box) {
        battleWhenOpened = battleBehind(box);
        QTimer::singleShot(3000, box, [&, box] {
            battleWhenAnswered = battleBehind(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
    });
    saveAndExit();

    play(1);
    ASSERT_FALSE(battleWhenOpened.isEmpty());
    EXPECT_EQ(battleWhenOpened[7], "You panic in terror!");
    EXPECT_EQ(battleWhenAnswered, battleWhenOpened);
    EXPECT_EQ(player.boxes(),
              (QStringList{"Your opponent shows you mercy.", "Your game has been saved.",
                           "Save your game?", "Your game has been saved."}));
    Character saved;
    saved.name = "Ann";
    ASSERT_EQ(loadHero(saved, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(saved.hp, 5);
    EXPECT_EQ(saved.points, 40);
}

// What the player saw of a fall: the panel and the log at the defeat, and what the window after
// the fall said and offered.
struct Fall {
    QString heroHpAtDefeat;
    QStringList logAtDefeat;
    QString message;
    bool lastSaveOffered = false;
};

// Ann, saved as a new hero, waits in the Korvo; the seed makes the goblin's first move a blow
// that fells her.
TEST_F(WholeVisit, DefeatShowsTheFallenHeroAndTheWindowAfterTheFallQuitsWithoutSaving) {
    Character ann;
    ann.name = "Ann";
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    const std::optional<Bytes> before = savegame();
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    Fall fall;
    player.then("the defeat", boxSays("You have been defeated."), [&](QWidget* box) {
        fall.heroHpAtDefeat = game.statusPanel()->statisticField(Statistic::Hp)->text();
        auto* battle = qobject_cast<BattleDialog*>(box->parentWidget());
        if (battle != nullptr) {
            fall.logAtDefeat = battle->logLines();
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    player.then("the window after the fall", inFront<FallenDialog>(), [&](QWidget* front) {
        auto* fallen = static_cast<FallenDialog*>(front);
        fall.message = fallen->message()->text();
        fall.lastSaveOffered = fallen->lastSaveButton()->isEnabled();
        QTest::keyClick(front, Qt::Key_Q, Qt::AltModifier);
    });
    QSignalSpy finished(&game, &GameApp::finished);

    play(22);
    EXPECT_EQ(fall.heroHpAtDefeat, "0/5");
    ASSERT_EQ(fall.logAtDefeat.size(), 8);
    EXPECT_EQ(fall.logAtDefeat.mid(6),
              (QStringList{"The Goblin attacks.", "The attack dealt 10."}));
    EXPECT_EQ(fall.message,
              "Ann has fallen in the Korvo.\n\nEverything since the last save is "
              "lost. The savegame is untouched.");
    EXPECT_TRUE(fall.lastSaveOffered);
    EXPECT_EQ(player.boxes(), QStringList{"You have been defeated."});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(savegame(), before);
}

TEST_F(WholeVisit, AfterAFallEnterTakesTheHeroBackToTheLastSaveAndPlayGoesOn) {
    Character ann;
    ann.name = "Ann";
    ann.money = 77;
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    const std::optional<Bytes> before = savegame();
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    answer("You have been defeated.");
    player.then("the window after the fall", inFront<FallenDialog>(),
                [](QWidget* front) { QTest::keyClick(front, Qt::Key_Return); });
    QString hpAfterwards;
    player.then("the main menu after the fall", onMainMenu(), [&](QWidget*) {
        hpAfterwards = game.statusPanel()->statisticField(Statistic::Hp)->text();
    });
    saveAndExit();

    play(22);
    EXPECT_EQ(hpAfterwards, "5/5");
    EXPECT_EQ(player.boxes(), (QStringList{"You have been defeated.", "Your game has been saved.",
                                           "Save your game?", "Your game has been saved."}));
    EXPECT_EQ(savegame(), before);
}

// Browse says it at once: no card and no question before the refusal.
TEST_F(WholeVisit, AFullInventoryRefusesBrowsingAndSaysWhy) {
    saveArmedAnn(true);
    choose(MainMenuDialog::Shop, 'S');
    player.then("the shop", inFront<ShopDialog>(),
                [](QWidget* shop) { QTest::keyClick(shop, Qt::Key_Return); });
    answer("You don't have room in inventory.");
    player.then("the shop again", inFront<ShopDialog>(),
                [](QWidget* shop) { QTest::keyClick(shop, Qt::Key_Escape); });
    int moneyAfterwards = -1;
    player.then("the main menu", onMainMenu(),
                [&](QWidget*) { moneyAfterwards = game.hero()->money; });
    exitWithoutSaving();

    play(1);
    EXPECT_EQ(player.boxes(),
              (QStringList{"You don't have room in inventory.", "Save your game?"}));
    EXPECT_EQ(moneyAfterwards, 50);
}

TEST_F(WholeVisit, EscapeOnTheSpoilsAsksFirstAndSpoilsWithoutRoomAreCounted) {
    saveArmedAnn(true);
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    whenReadyPress(Command::Attack);
    answer("Congratulations, you win!");
    player.then("the spoils", inFront<SpoilsDialog>(),
                [](QWidget* spoils) { QTest::keyClick(spoils, Qt::Key_Escape); });
    answer("Really take nothing?");  // Enter: No
    player.then("the spoils still open", inFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        QTest::keyClick(spoils->slotButton(5), Qt::Key_Space);
        QTest::keyClick(spoils, Qt::Key_Return);
    });
    answer("You have no room for Goblin Ring, so you get 40 for it.");
    int moneyAfterwards = -1;
    player.then("the main menu", onMainMenu(),
                [&](QWidget*) { moneyAfterwards = game.hero()->money; });
    exitWithoutSaving();

    play(6);
    EXPECT_EQ(player.boxes(),
              (QStringList{"Congratulations, you win!", "Really take nothing?",
                           "You have no room for Goblin Ring, so you get 40 for it.",
                           "Save your game?"}));
    EXPECT_EQ(moneyAfterwards, 90);
}

TEST_F(WholeVisit, CloseRequestsDuringABattleChangeNothing) {
    saveArmedAnn(false);
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    QStringList standing;
    player.then(
        "the hero's turn",
        [](QWidget* front) {
            auto* battle = qobject_cast<BattleDialog*>(front);
            return battle != nullptr && battle->commandButton(Command::Attack)->isEnabled();
        },
        [&](QWidget* front) {
            // The window manager's close request (Alt+F4) on the battle, and a close request on
            // both panels (Qt keeps the window manager's from windows behind the battle).
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                front->windowHandle());
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (qobject_cast<StatusPanel*>(window) != nullptr) {
                    window->close();
                }
            }
            auto* battle = static_cast<BattleDialog*>(front);
            if (battle->isVisible() && battle->battle().ended() == BattleEnd::None &&
                QApplication::activeModalWidget() == battle) {
                standing << "battle";
            }
            QPushButton* attack = battle->commandButton(Command::Attack);
            ASSERT_TRUE(test::tabTo(front, attack));
            QTest::keyClick(attack, Qt::Key_Space);
        });
    answer("Congratulations, you win!");
    player.then("the spoils", inFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        QTest::keyClick(spoils->slotButton(5), Qt::Key_Space);
        QTest::keyClick(spoils, Qt::Key_Return);
    });
    exitWithoutSaving();

    play(6);
    EXPECT_EQ(standing, QStringList{"battle"});
    EXPECT_EQ(player.boxes(), (QStringList{"Congratulations, you win!", "Save your game?"}));
}

TEST_F(WholeVisit, ADamagedSavegameIsKeptAsideByTheFirstSave) {
    folder.write("Ann.plr", "not a savegame");
    const QString keptAs = toQString((folder / "Ann.plr.damaged").string());
    answer("Savegame corrupt!");
    answer("A new hero starts. The damaged savegame will be kept as " + keptAs + ".");
    saveAndExit();

    play(1);
    EXPECT_EQ(
        player.boxes(),
        (QStringList{"Savegame corrupt!",
                     "A new hero starts. The damaged savegame will be kept as " + keptAs + ".",
                     "Your game has been saved.", "Save your game?", "Your game has been saved."}));
    const std::string kept = "not a savegame";
    EXPECT_EQ(readWholeFile(folder / "Ann.plr.damaged"), Bytes(kept.begin(), kept.end()));
    EXPECT_EQ(savedAnn().points, 40);
}

// The name window refuses a name of spaces only and says why; a real name goes on.
class WholeVisitFromABlankName : public WholeVisit {
protected:
    void SetUp() override { writeGameFolder(); }
};

TEST_F(WholeVisitFromABlankName, TheNameWindowRefusesSpacesOnly) {
    player.then("the name", inFront<NameEntryDialog>(), [](QWidget* front) {
        QTest::keyClicks(front->focusWidget(), "   ");
        QTest::keyClick(front, Qt::Key_Return);
    });
    QString problem;
    bool okEnabled = true;
    player.then("the name window still open", inFront<NameEntryDialog>(), [&](QWidget* front) {
        auto* entry = static_cast<NameEntryDialog*>(front);
        problem = entry->problemLabel()->isVisible() ? entry->problemLabel()->text() : QString();
        okEnabled = entry->okButton()->isEnabled();
        QTest::keyClick(entry->nameEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry->nameEdit(), "Ann");
        QTest::keyClick(front, Qt::Key_Return);
    });
    exitWithoutSaving();

    play(1);
    EXPECT_EQ(problem, "A name needs a letter or sign, not only spaces.");
    EXPECT_FALSE(okEnabled);
    ASSERT_NE(game.hero(), nullptr);
    EXPECT_EQ(game.hero()->name, "Ann");
    EXPECT_EQ(player.boxes(), QStringList{"Save your game?"});
    EXPECT_FALSE(std::filesystem::exists(folder / "   .plr"));
}

TEST_F(WholeVisit, F2TakesTheKeyboardToThePanelWhereEnterTrains) {
    choose(MainMenuDialog::Shop, 'S');
    QRect shopFrame;
    QImage hpWithoutKeyboard;
    bool hpMarked = false;
    player.then("the shop", inFront<ShopDialog>(), [&](QWidget* shop) {
        shopFrame = shop->frameGeometry();
        hpWithoutKeyboard = game.statusPanel()->statisticField(Statistic::Hp)->grab().toImage();
        QTest::keyClick(shop->focusWidget(), Qt::Key_F2);
    });
    // The shop closes and the panel has the keyboard on HP; Tab leads on to MP and Pow.
    player.then(
        "the panel's HP",
        [this](QWidget* front) {
            return front == nullptr &&
                   QApplication::focusWidget() == game.statusPanel()->statisticField(Statistic::Hp);
        },
        [&](QWidget*) {
            // The focus mark is drawn on it.
            hpMarked = game.statusPanel()->statisticField(Statistic::Hp)->grab().toImage() !=
                       hpWithoutKeyboard;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    answer("Use 1 points to gain 1 Pow?");
    // Score and $ do nothing when pressed, so Tab passes them by; F2 goes back to the menu.
    QWidget* afterMag = nullptr;
    QWidget* activeAfterTheBox = nullptr;
    player.then(
        "Pow trained", [this](QWidget* front) { return front == nullptr && game.hero()->pow == 1; },
        [&](QWidget*) {
            // The closed box gave the keyboard back to the panel, with no window manager to do so.
            activeAfterTheBox = QApplication::activeWindow();
            ValueField* mag = game.statusPanel()->statisticField(Statistic::Mag);
            mag->setFocus();
            QTest::keyClick(mag, Qt::Key_Tab);
            afterMag = game.statusPanel()->focusWidget();
            QTest::keyClick(afterMag, Qt::Key_F2);
        });
    player.then(
        "the menu again",
        [this](QWidget* front) {
            return front == nullptr && QApplication::activeWindow() == game.mainMenu();
        },
        [](QWidget*) {});
    saveAndExit();

    play(1);
    EXPECT_EQ(player.boxes(),
              (QStringList{"Use 1 points to gain 1 Pow?", "Your game has been saved.",
                           "Save your game?", "Your game has been saved."}));
    EXPECT_TRUE(hpMarked);
    EXPECT_EQ(afterMag, game.statusPanel()->equipmentField(Slot::RightHand));
    EXPECT_EQ(activeAfterTheBox, game.statusPanel());
    // The town's screens stand right of the panel, which stays readable.
    EXPECT_GT(shopFrame.left(), game.statusPanel()->frameGeometry().right());
    Character saved;
    saved.name = "Ann";
    ASSERT_EQ(loadHero(saved, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(saved.pow, 1);
}

// The player's first hour, played where the keyboard is: every key goes to the window that has
// it, so a window that does not get the keyboard back stops the play.

// The main menu is the active window.
test::KeyboardPlayer::Ready menuHasTheKeyboard(GameApp& game) {
    return [&game](QWidget* front) {
        return front == nullptr && QApplication::activeWindow() == game.mainMenu();
    };
}

// The box in front says `text` and has the keyboard.
test::KeyboardPlayer::Ready activeBoxSays(const QString& text) {
    return [text](QWidget* front) {
        return boxSays(text)(front) && QApplication::activeWindow() == front;
    };
}

// On the main menu, with no window manager to give it the keyboard: waits until it has it, then
// the choice's mnemonic and Enter.
void chooseWhereFocused(test::KeyboardPlayer& player, GameApp& game, int choice, Qt::Key mnemonic) {
    player.then("the menu has the keyboard", menuHasTheKeyboard(game),
                [mnemonic](QWidget*) { keyWhereFocused(mnemonic, Qt::AltModifier); });
    player.then(
        "the choice checked",
        [&game, choice](QWidget* front) {
            return menuHasTheKeyboard(game)(front) &&
                   game.mainMenu()->choiceButton(choice)->isChecked();
        },
        [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
}

// The hero's commands are enabled.
bool heroReady(QWidget* front) {
    auto* battle = qobject_cast<BattleDialog*>(front);
    return battle != nullptr && battle->commandButton(Command::Attack)->isEnabled();
}

// The first start: no battle clock was ever chosen.
class FirstStart : public WholeVisit {
protected:
    FirstStart() : WholeVisit(std::nullopt) {}
};

// What the clock question and the first battle showed.
struct FirstBattle {
    bool waitHighlighted = false;
    bool keptAfterEscape = true;
    QString cue;
    QStringList logAtTurn;
    QStringList logAfterReading;
    QString hpAfterReading;
    bool clockRunningAfterReading = true;
    bool cueAfterAttack = true;
};

// Escape on the question goes back to the menu; Enter takes Wait; the first battle then waits
// while the player reads, and the next visit asks nothing.
TEST_F(FirstStart, TheClockIsAskedOnceAndTheFirstBattleWaitsForAReader) {
    saveArmedAnn(false);
    FirstBattle seen;
    choose(MainMenuDialog::Korvo, 'K');
    player.then("the clock question", activeInFront<ClockChoiceDialog>(), [&](QWidget* front) {
        auto* question = static_cast<ClockChoiceDialog*>(front);
        QPushButton* wait = question->clockButton(ClockMode::Wait);
        seen.waitHighlighted = question->focusWidget() == wait && wait->isDefault();
        keyWhereFocused(Qt::Key_Escape);
    });
    player.then("the menu again", menuHasTheKeyboard(game),
                [&](QWidget*) { seen.keptAfterEscape = GameSettings::load().clockChosen(); });
    choose(MainMenuDialog::Korvo, 'K');
    player.then("the clock question again", activeInFront<ClockChoiceDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    chooseRuffians();
    player.then("the hero's turn", heroReady, [&](QWidget* front) {
        auto* battle = static_cast<BattleDialog*>(front);
        seen.cue = battle->turnCue()->isVisible() ? battle->turnCue()->text() : QString();
        seen.logAtTurn = battle->logLines();
    });
    player.then(
        "three seconds of reading", heroReady,
        [&](QWidget* front) {
            auto* battle = static_cast<BattleDialog*>(front);
            seen.logAfterReading = battle->logLines();
            seen.hpAfterReading = game.statusPanel()->statisticField(Statistic::Hp)->text();
            seen.clockRunningAfterReading = battle->clockRunning();
            QPushButton* attack = battle->commandButton(Command::Attack);
            ASSERT_TRUE(test::tabTo(front, attack));
            QTest::keyClick(attack, Qt::Key_Space);
            seen.cueAfterAttack = battle->turnCue()->isVisible();
        },
        3000);
    answer("Congratulations, you win!");
    player.then("the spoils", inFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        QTest::keyClick(spoils->slotButton(5), Qt::Key_Space);
        QTest::keyClick(spoils, Qt::Key_Return);
    });
    choose(MainMenuDialog::Korvo, 'K');
    player.then("no question: the opponents", inFront<OpponentSelectDialog>(),
                [](QWidget* front) { QTest::keyClick(front, Qt::Key_Escape); });
    exitWithoutSaving();

    play(6);
    EXPECT_TRUE(seen.waitHighlighted);
    EXPECT_FALSE(seen.keptAfterEscape);
    EXPECT_EQ(seen.cue, "Your turn.");
    EXPECT_EQ(seen.logAfterReading, seen.logAtTurn);
    EXPECT_EQ(seen.hpAfterReading, "5/5");
    EXPECT_FALSE(seen.clockRunningAfterReading);
    EXPECT_FALSE(seen.cueAfterAttack);
    EXPECT_EQ(player.boxes(), (QStringList{"Congratulations, you win!", "Save your game?"}));
    EXPECT_EQ(GameSettings::load().battleOptions().clock, ClockMode::Wait);
}

// Enter presses the answer the keyboard is on: Tab to Active, Enter, and Active is kept.
TEST_F(FirstStart, TabThenEnterChoosesTheGamesOwnClock) {
    choose(MainMenuDialog::Korvo, 'K');
    player.then("the clock question", activeInFront<ClockChoiceDialog>(), [](QWidget* front) {
        auto* question = static_cast<ClockChoiceDialog*>(front);
        ASSERT_TRUE(test::tabTo(front, question->clockButton(ClockMode::Active)));
        keyWhereFocused(Qt::Key_Return);
    });
    player.then("the opponents", inFront<OpponentSelectDialog>(),
                [](QWidget* front) { QTest::keyClick(front, Qt::Key_Escape); });
    exitWithoutSaving();

    play(1);
    EXPECT_EQ(GameSettings::load().battleOptions().clock, ClockMode::Active);
}

// Options before the first battle keep what the player picked there, and only that.
class OptionsFirst : public FirstStart {
protected:
    // Picks the choice of `mnemonic` in "Options...", OK, then "Korvo", and Escape on what comes;
    // whether the clock question came.
    bool pickThenVisit(Qt::Key mnemonic) {
        bool asked = false;
        player.then("the menu has the keyboard", menuHasTheKeyboard(game),
                    [](QWidget*) { keyWhereFocused(Qt::Key_P, Qt::AltModifier); });
        player.then("the options", activeInFront<OptionsDialog>(),
                    [mnemonic](QWidget*) { keyWhereFocused(mnemonic, Qt::AltModifier); });
        player.then(
            "the pick checked",
            [](QWidget* front) {
                auto* options = qobject_cast<OptionsDialog*>(front);
                return options != nullptr && options->options() != BattleOptions{};
            },
            [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
        choose(MainMenuDialog::Korvo, 'K');
        player.then(
            "the clock question or the opponents",
            [](QWidget* front) {
                return activeInFront<ClockChoiceDialog>()(front) ||
                       inFront<OpponentSelectDialog>()(front);
            },
            [&asked](QWidget* front) {
                asked = qobject_cast<ClockChoiceDialog*>(front) != nullptr;
                QTest::keyClick(front, Qt::Key_Escape);
            });
        exitWithoutSaving();
        play(1);
        return asked;
    }
};

// The speed alone is no choice of the running clock the window showed: the first battle still
// asks, and the speed is kept.
TEST_F(OptionsFirst, TheSpeedAloneLeavesTheClockQuestion) {
    EXPECT_TRUE(pickThenVisit(Qt::Key_F));
    const GameSettings kept = GameSettings::load();
    EXPECT_FALSE(kept.clockChosen());
    EXPECT_EQ(kept.battleOptions(), (BattleOptions{ClockMode::Active, BattleSpeed::Fast}));
}

TEST_F(OptionsFirst, AClockPickedThereIsThePlayersChoice) {
    EXPECT_FALSE(pickThenVisit(Qt::Key_W));
    const GameSettings kept = GameSettings::load();
    EXPECT_TRUE(kept.clockChosen());
    EXPECT_EQ(kept.battleOptions().clock, ClockMode::Wait);
}

TEST_F(WholeVisitFromABlankName, EscapeOnTheNameWindowEndsTheRunWithTheLastHeroFilledIn) {
    saveArmedAnn(false);
    QString filledIn;
    player.then("the name", activeInFront<NameEntryDialog>(), [&](QWidget* front) {
        filledIn = static_cast<NameEntryDialog*>(front)->nameEdit()->text();
        keyWhereFocused(Qt::Key_Escape);
    });
    QSignalSpy finished(&game, &GameApp::finished);

    EXPECT_FALSE(game.start());
    EXPECT_EQ(player.waitingFor(), QString());
    EXPECT_EQ(filledIn, "Ann");
    EXPECT_EQ(game.hero(), nullptr);
    EXPECT_TRUE(player.boxes().isEmpty());
}

// The completion list of saved heroes opens as the name is typed; one Enter takes the name.
TEST_F(WholeVisitFromABlankName, OneEnterTakesASavedHeroTypedInFull) {
    Character cy;
    cy.name = "Cy";
    cy.money = 77;
    ASSERT_EQ(saveHero(cy, folder.path()), SaveResult::Saved);
    bool listOpen = false;
    player.then("the name", activeInFront<NameEntryDialog>(), [&](QWidget* front) {
        QTest::keyClicks(static_cast<NameEntryDialog*>(front)->nameEdit(), "Cy");
        listOpen = QApplication::activePopupWidget() != nullptr;
        keyWhereFocused(Qt::Key_Return);
    });
    int money = -1;
    player.then("the main menu", onMainMenu(), [&](QWidget*) { money = game.hero()->money; });
    exitWithoutSaving();

    play(1);
    EXPECT_TRUE(listOpen);
    EXPECT_EQ(game.hero()->name, "Cy");
    EXPECT_EQ(money, 77);
}

// After a defeat: Escape closes the box and does nothing on the window after the fall; Escape
// on the name window of "Another hero" goes back to it; only Alt+Q quits.
TEST_F(WholeVisit, EscapeAfterAFallNeitherQuitsNorStartsAHero) {
    Character ann;
    ann.name = "Ann";
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    const std::optional<Bytes> before = savegame();
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    player.then("the defeat", activeBoxSays("You have been defeated."),
                [](QWidget*) { keyWhereFocused(Qt::Key_Escape); });
    player.then("the window after the fall", activeInFront<FallenDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Escape); });
    QString filledIn;
    player.then(
        "the window after the fall still open", activeInFront<FallenDialog>(),
        [](QWidget*) { keyWhereFocused(Qt::Key_A, Qt::AltModifier); }, 300);
    player.then("the name window", activeInFront<NameEntryDialog>(), [&](QWidget* front) {
        filledIn = static_cast<NameEntryDialog*>(front)->nameEdit()->text();
        keyWhereFocused(Qt::Key_Escape);
    });
    player.then("the window after the fall again", activeInFront<FallenDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Q, Qt::AltModifier); });
    QSignalSpy finished(&game, &GameApp::finished);

    play(22);
    EXPECT_EQ(filledIn, "Ann");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(game.hero()->hp, 0);  // no new hero was started under the fallen one's name
    EXPECT_EQ(player.boxes(), QStringList{"You have been defeated."});
    EXPECT_EQ(savegame(), before);
}

// An armed, ill Ann with a full inventory wins: every box after the battle, and the Apothecary
// opened right after, hands the keyboard back to the window below it.
TEST_F(WholeVisit, EveryBoxAfterABattleGivesTheKeyboardBack) {
    saveArmedAnn(true);
    // Illness is not kept in a savegame: Ann catches it in town.
    player.then("the main menu", onMainMenu(),
                [this](QWidget*) { game.hero()->ailments = Ailment::Illness; });
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    whenReadyPress(Command::Attack);
    player.then("the victory", activeBoxSays("Congratulations, you win!"),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the illness",
                activeBoxSays("You are ill: the 15 points of this victory are lost."),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the spoils", activeInFront<SpoilsDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Escape); });
    player.then("Really take nothing?", activeBoxSays("Really take nothing?"),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the spoils again", activeInFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        keyWhereFocused(Qt::Key_Space);
        keyWhereFocused(Qt::Key_Return);
    });
    player.then("no room", activeBoxSays("You have no room for Goblin Ring, so you get 40 for it."),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    chooseWhereFocused(player, game, MainMenuDialog::Apothecary, Qt::Key_H);
    player.then("the apothecary", activeInFront<ApothecaryDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Escape); });
    chooseWhereFocused(player, game, MainMenuDialog::Exit, Qt::Key_X);
    player.then("Save your game?", activeBoxSays("Save your game?"),
                [](QWidget*) { keyWhereFocused(Qt::Key_N); });

    play(6);
    EXPECT_EQ(game.hero()->money, 90);
}

// What the item chooser did with a medicine at full HP.
struct FullHpMedicine {
    QStringList logBefore;
    bool chooserOpenAfterNo = false;
    QStringList logAfterNo;
    bool turnKept = false;
    bool medicineKept = false;
    QString lastLineAfterYes;
};

// A Wait clock, so the battle goes the same way however long the player takes.
class WholeVisitWaiting : public WholeVisit {
protected:
    WholeVisitWaiting() : WholeVisit(ClockMode::Wait) {}
};

// Ann at full HP picks a medicine: the town's question, default No; No keeps the chooser open
// and costs nothing; Yes uses it with the log's own line.
TEST_F(WholeVisitWaiting, MedicineAtFullHpAsksFirstAndNoCostsNoTurn) {
    Character ann;
    ann.name = "Ann";
    ann.maxHp = ann.hp = 500;
    ann.pow = 100;
    ann.equipment[Slot::RightHand] = korvo::test::weapon("Knife", 0, 1, 3);
    ann.inventory[0] = korvo::test::medicine(5, 0);
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    FullHpMedicine seen;
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    auto openItems = [this, &seen](QWidget* front) {
        seen.logBefore = static_cast<BattleDialog*>(front)->logLines();
        keyWhereFocused(Qt::Key_I, Qt::AltModifier);
    };
    player.then(
        "the hero's turn",
        [](QWidget* front) { return heroReady(front) && QApplication::activeWindow() == front; },
        openItems);
    player.then("the item chooser", activeInFront<BattleItemDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the question", activeBoxSays("Your HP is full. Use it anyway?"),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the chooser after No", activeInFront<BattleItemDialog>(), [&](QWidget* front) {
        auto* battle = static_cast<BattleDialog*>(front->parentWidget());
        seen.chooserOpenAfterNo = true;
        seen.logAfterNo = battle->logLines();
        keyWhereFocused(Qt::Key_Escape);
    });
    player.then(
        "the battle again",
        [](QWidget* front) { return heroReady(front) && QApplication::activeWindow() == front; },
        [&](QWidget* front) {
            auto* battle = static_cast<BattleDialog*>(front);
            seen.turnKept = battle->battle().heroGauge() == Battle::kFullGauge &&
                            battle->logLines() == seen.logBefore;
            seen.medicineKept = game.hero()->inventory[0].category == Category::Medicine;
            keyWhereFocused(Qt::Key_I, Qt::AltModifier);
        });
    player.then("the item chooser again", activeInFront<BattleItemDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
    player.then("the question again", activeBoxSays("Your HP is full. Use it anyway?"),
                [](QWidget*) { keyWhereFocused(Qt::Key_Y); });
    player.then(
        "the medicine used",
        [this](QWidget* front) {
            return qobject_cast<BattleDialog*>(front) != nullptr &&
                   game.hero()->inventory[0].isEmpty();
        },
        [&](QWidget* front) {
            seen.lastLineAfterYes = static_cast<BattleDialog*>(front)->logLines().back();
        });
    whenReadyPress(Command::Attack);
    answer("Congratulations, you win!");
    player.then("the spoils", inFront<SpoilsDialog>(), [](QWidget* front) {
        auto* spoils = static_cast<SpoilsDialog*>(front);
        ASSERT_TRUE(test::tabTo(spoils, spoils->slotButton(5)));
        QTest::keyClick(spoils->slotButton(5), Qt::Key_Space);
        QTest::keyClick(spoils, Qt::Key_Return);
    });
    exitWithoutSaving();

    play(6);
    EXPECT_TRUE(seen.chooserOpenAfterNo);
    EXPECT_EQ(seen.logAfterNo, seen.logBefore);
    EXPECT_TRUE(seen.turnKept);
    EXPECT_TRUE(seen.medicineKept);
    EXPECT_EQ(seen.lastLineAfterYes, "You applied the medicine.");
    EXPECT_EQ(player.boxes(),
              (QStringList{"Your HP is full. Use it anyway?", "Your HP is full. Use it anyway?",
                           "Congratulations, you win!", "Save your game?"}));
}

// Enter on the "---" beside Magic opens the spells, and the Abilities screen stays open.
TEST_F(WholeVisit, EnterOnTheSpellsButtonOpensTheSpells) {
    Character ann;
    ann.name = "Ann";
    ann.abilities[static_cast<std::size_t>(abilityIndex(Ability::Magic))] = 1;
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    choose(MainMenuDialog::Abilities, 'B');
    player.then("the abilities", activeInFront<AbilitiesDialog>(), [](QWidget* front) {
        ASSERT_TRUE(test::tabTo(front, static_cast<AbilitiesDialog*>(front)->magicButton()));
        keyWhereFocused(Qt::Key_Return);
    });
    bool spellsOpened = false;
    player.then("the spells", activeInFront<MagicDialog>(), [&](QWidget*) {
        spellsOpened = true;
        keyWhereFocused(Qt::Key_Escape);
    });
    player.then("the abilities still open", activeInFront<AbilitiesDialog>(),
                [](QWidget*) { keyWhereFocused(Qt::Key_Escape); });
    exitWithoutSaving();

    play(1);
    EXPECT_TRUE(spellsOpened);
}

// Ann, saved with 1 of 31 HP, skill power 50 and 252 money: a full heal costs 375.
void saveHurtPoorAnn(const std::filesystem::path& folder) {
    Character ann;
    ann.name = "Ann";
    ann.maxHp = 31;
    ann.hp = 1;
    ann.pow = 48;
    ann.money = 252;
    ASSERT_EQ(saveHero(ann, folder), SaveResult::Saved);
}

// Saves Ann hurt and poor; once the menu has the keyboard she earns a point in town, so that a
// save would change her file. Returns the file as saved.
std::optional<Bytes> hurtPoorAnnEarnsAPoint(const std::filesystem::path& folder,
                                            test::KeyboardPlayer& player, GameApp& game) {
    saveHurtPoorAnn(folder);
    player.then("the main menu", menuHasTheKeyboard(game),
                [&game](QWidget*) { game.hero()->points = 41; });
    return readWholeFile(folder / "Ann.plr");
}

// The save question for Ann as saveHurtPoorAnn leaves her.
const QString kHurtAnnSaveQuestion =
    "A fall in the Korvo brings you back to this save, with 1 of 31 HP. A full heal at the "
    "apothecary costs 375; you have 252 money.\n\nSave anyway?";

// What a box showed: its second line and whether Enter takes Yes.
struct Offer {
    QString detail;
    bool yesIsDefault = false;
};

Offer offerOf(QWidget* front) {
    auto* box = static_cast<QMessageBox*>(front);
    return {box->informativeText(), box->defaultButton() == box->button(QMessageBox::Yes)};
}

// Heal HP with too little money offers, under the refusal, what the money buys: Escape takes
// nothing, Enter heals.
TEST_F(WholeVisit, HealHpWithTooLittleMoneyOffersWhatTheMoneyBuys) {
    saveHurtPoorAnn(folder.path());
    chooseWhereFocused(player, game, MainMenuDialog::Apothecary, Qt::Key_H);
    player.then("the apothecary", activeInFront<ApothecaryDialog>(), [](QWidget* front) {
        ASSERT_TRUE(
            test::tabTo(front, static_cast<ApothecaryDialog*>(front)->cureButton(Cure::HealHp)));
        keyWhereFocused(Qt::Key_Return);
    });
    Offer offer;
    player.then("the offer", activeBoxSays("You don't have enough money."), [&](QWidget* front) {
        offer = offerOf(front);
        keyWhereFocused(Qt::Key_Escape);
    });
    QString hpAfterEscape;
    player.then("the apothecary after Escape", activeInFront<ApothecaryDialog>(), [&](QWidget*) {
        hpAfterEscape = game.statusPanel()->statisticField(Statistic::Hp)->text() + " $" +
                        QString::number(game.hero()->money);
        keyWhereFocused(Qt::Key_Return);
    });
    answer("You don't have enough money.");  // Enter: Yes
    QString priceAfterwards;
    player.then(
        "healed",
        [this](QWidget* front) {
            return activeInFront<ApothecaryDialog>()(front) && game.hero()->hp > 1;
        },
        [&](QWidget* front) {
            priceAfterwards =
                static_cast<ApothecaryDialog*>(front)->cureButton(Cure::HealHp)->text();
            keyWhereFocused(Qt::Key_Escape);
        });
    exitWithoutSaving();

    play(1);
    EXPECT_EQ(offer.detail, "Heal 20 of the 30 HP you lack for 250?");
    EXPECT_TRUE(offer.yesIsDefault);
    EXPECT_EQ(hpAfterEscape, "1/31 $252");
    EXPECT_EQ(game.hero()->hp, 21);
    EXPECT_EQ(game.hero()->money, 2);
    EXPECT_EQ(priceAfterwards, "125");  // (10 x 50) / 4
    EXPECT_EQ(player.boxes(), (QStringList{"You don't have enough money.",
                                           "You don't have enough money.", "Save your game?"}));
}

// Save of a hurt hero asks first, No by default: Escape and Enter save nothing and say nothing
// more; Y saves.
TEST_F(WholeVisit, SavingAHurtHeroAsksFirstAndOnlyYesSaves) {
    const std::optional<Bytes> before = hurtPoorAnnEarnsAPoint(folder.path(), player, game);
    const QString& question = kHurtAnnSaveQuestion;
    std::vector<Offer> asked;
    std::vector<bool> savedAfter;
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Y}) {
        chooseWhereFocused(player, game, MainMenuDialog::Save, Qt::Key_V);
        player.then("Save anyway?", activeBoxSays(question), [&asked, key](QWidget* front) {
            asked.push_back(offerOf(front));
            keyWhereFocused(key);
        });
        if (key == Qt::Key_Y) {
            player.then("saved", activeBoxSays("Your game has been saved."),
                        [](QWidget*) { keyWhereFocused(Qt::Key_Return); });
        }
        player.then("the menu again", menuHasTheKeyboard(game),
                    [&, this](QWidget*) { savedAfter.push_back(savegame() != before); });
    }
    exitWithoutSaving();

    play(1);
    ASSERT_EQ(asked.size(), 3u);
    for (const Offer& box : asked) {
        EXPECT_FALSE(box.yesIsDefault);
    }
    EXPECT_EQ(savedAfter, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(savedAnn().points, 41);
    EXPECT_EQ(player.boxes(), (QStringList{question, question, question,
                                           "Your game has been saved.", "Save your game?"}));
}

// Yes at the exit question asks the save question first for a hurt hero: Escape goes back to
// the game with the keyboard on the menu and the file untouched; Yes saves and ends the run.
TEST_F(WholeVisit, ExitingWithAHurtHeroAsksBeforeSavingAndNoGoesBackToTheGame) {
    const std::optional<Bytes> before = hurtPoorAnnEarnsAPoint(folder.path(), player, game);
    QSignalSpy finished(&game, &GameApp::finished);
    std::vector<bool> savedAfter;
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Y}) {
        choose(MainMenuDialog::Exit, 'X');
        answer("Save your game?", Qt::Key_Y);
        player.then("Save anyway?", activeBoxSays(kHurtAnnSaveQuestion),
                    [key](QWidget*) { keyWhereFocused(key); });
        if (key == Qt::Key_Y) {
            answer("Your game has been saved.");
        } else {
            player.then("the menu again", menuHasTheKeyboard(game),
                        [&, this](QWidget*) { savedAfter.push_back(savegame() != before); });
        }
    }

    play(1);
    EXPECT_EQ(savedAfter, std::vector<bool>{false});
    EXPECT_EQ(savedAnn().points, 41);
    EXPECT_EQ(finished.count(), 1);
}

// Ann's last save comes back with 1 of 31 HP and 10 money, short of the 15 a full heal costs:
// the window after the fall says the way back, and she goes on from that save.
TEST_F(WholeVisit, AfterAFallFromASaveInDangerTheWindowSaysTheWayBack) {
    Character ann;
    ann.name = "Ann";
    ann.maxHp = 31;
    ann.hp = 1;
    ann.money = 10;
    ASSERT_EQ(saveHero(ann, folder.path()), SaveResult::Saved);
    choose(MainMenuDialog::Korvo, 'K');
    chooseRuffians();
    answer("You have been defeated.");
    QString message;
    bool messageFits = false;
    player.then("the window after the fall", activeInFront<FallenDialog>(), [&](QWidget* front) {
        QLabel* label = static_cast<FallenDialog*>(front)->message();
        message = label->text();
        messageFits = label->height() >= label->heightForWidth(label->width());
        keyWhereFocused(Qt::Key_Return);
    });
    QString hpAfterwards;
    player.then("the main menu after the fall", onMainMenu(), [&](QWidget*) {
        hpAfterwards = game.statusPanel()->statisticField(Statistic::Hp)->text();
    });
    exitWithoutSaving();

    play(22);
    EXPECT_EQ(message,
              "Ann has fallen in the Korvo.\n\nEverything since the last save is lost. The "
              "savegame is untouched.\n\nThe last save has 1 of 31 HP and 10 money, less than the "
              "15 a full heal costs. Sell equipment or spoils at the shop, and heal what your "
              "money buys at the apothecary.");
    EXPECT_TRUE(messageFits);
    EXPECT_EQ(hpAfterwards, "1/31");
}

}  // namespace
}  // namespace korvo::gui
