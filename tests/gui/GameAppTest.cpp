/*
 * Drives the whole game application through its modal windows, with no display needed. A dialog
 * blocks the call that opened it, so each test queues its answer with test::onNextModal before the
 * action that opens the window, and nests further handlers for windows opened from inside. The
 * fixture builds a temporary folder holding ITEM.DAT and OPP.DAT, a scripted random generator, and
 * a scripted prompter whose messages the tests read back. It also builds a GameApp over that
 * folder and a spy counting the app's finished signal. The tests cover name entry, corrupt
 * savegames, menu dispatch, F1 help, saving and exiting, won battles and their spoils, and the
 * choices after the hero falls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "CaseName.h"
#include "EarlierStart.h"
#include "Goblins.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "app/FallenDialog.h"
#include "app/GameApp.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "battle/SpoilsDialog.h"
#include "data/Files.h"
#include "data/HeroSavegame.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"
#include "screens/InventoryDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/ShopDialog.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using Texts = std::vector<std::string>;

// A game folder with the two data files, a scripted prompter and generator, and a game.
class GameAppTest : public ::testing::Test {
protected:
    // Slot 0 of the item file is left empty and the other 32 slots hold the same trinket, so the
    // game loads 33 items, as the first test checks. The opponent file is all goblins, each
    // carrying a Goblin Ring worth 40.
    void SetUp() override {
        std::vector<Item> items(33, korvo::test::accessory("Trinket"));
        items[0] = Item{};
        folder.write("ITEM.DAT", writeItemFile(items));
        folder.write("OPP.DAT", writeOpponentFile(korvo::test::goblins()));
    }

    // Starts the game as the player who types `name` into the name dialog and presses OK, or
    // closes the dialog when OK cannot be pressed.
    bool startAs(const QString& name) {
        // The handler is queued before start(), which opens the name window and waits on it. When
        // the typed name leaves OK disabled, as the empty name does, closing the window is the
        // only way out, and start() then returns false.
        test::onNextModal([name](QDialog& dialog) {
            auto& entry = dynamic_cast<NameEntryDialog&>(dialog);
            entry.nameEdit()->setText(name);
            if (entry.okButton()->isEnabled()) {
                entry.okButton()->click();
            } else {
                entry.close();
            }
        });
        return game.start();
    }
    void choose(int choice) {
        game.mainMenu()->choiceButton(choice)->setChecked(true);
        game.mainMenu()->okButton()->click();
    }
    // Ann.plr is the savegame of the hero named Ann. The tests treat an empty result as proof that
    // nothing was saved.
    std::optional<Bytes> savegame() const { return readWholeFile(folder / "Ann.plr"); }

    // Members are built in declaration order, so the folder exists before the game is handed its
    // path.
    korvo::test::TempFolder folder;
    ScriptedRandom random;
    ScriptedPrompt prompt;
    // earlierStart keeps the battle clock before the game below is built, because the game reads
    // what was kept when it is made.
    test::EarlierStart earlierStart;
    GameApp game{random, prompt, folder.path()};
    // The spy is declared after the game it watches and counts every finished signal over the
    // whole test.
    QSignalSpy finished{&game, &GameApp::finished};
};

TEST_F(GameAppTest, ANewHeroStartsWithThePanelAndTheMenuShown) {
    ASSERT_TRUE(startAs("Ann"));
    EXPECT_EQ(game.hero()->name, "Ann");
    EXPECT_EQ(game.hero()->hp, 5);
    EXPECT_TRUE(game.statusPanel()->isVisible());
    EXPECT_TRUE(game.mainMenu()->isVisible());
    EXPECT_EQ(game.statusPanel()->windowTitle(), "Ann");
    EXPECT_TRUE(game.statusPanel()->trainingAllowed());
    EXPECT_EQ(game.items().count(), 33);
}

TEST_F(GameAppTest, AnEmptyNameEndsTheRunSilently) {
    // An empty name leaves OK disabled, so the window is closed instead. start() fails, no hero
    // exists and no message is shown.
    EXPECT_FALSE(startAs(""));
    EXPECT_EQ(game.hero(), nullptr);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(GameAppTest, ASavegameOfAnotherVersionIsCorruptAndKeptAsideByTheFirstSave) {
    // A savegame of a default character with byte 0 set to 1, which the game reports as corrupt,
    // as the expected texts show.
    Bytes other = writeSavegame(Character{});
    other[0] = 1;
    folder.write("Ann.plr", other);
    ASSERT_TRUE(startAs("Ann"));
    EXPECT_EQ(prompt.texts(),
              (Texts{"Savegame corrupt!", damagedSavegameText(folder / "Ann.plr.damaged")}));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_EQ(game.hero()->points, 40);
    // Loading leaves the bad file in place: the hero is a new one with 40 points, and Ann.plr
    // still holds the refused bytes.
    EXPECT_EQ(savegame(), other);

    // The first save moves the refused bytes to Ann.plr.damaged, the name already given in the
    // load message, and then writes the new hero as Ann.plr.
    choose(MainMenuDialog::Save);
    EXPECT_EQ(readWholeFile(folder / "Ann.plr.damaged"), other);
    EXPECT_EQ(savegame(), writeSavegame(*game.hero()));
}

// A hero file shared by someone else, whose stored name the name window refuses, is a damaged
// savegame: the hero keeps the name typed, the file is kept aside, and Save writes that name's
// savegame and nothing else.
TEST_F(GameAppTest, ASavegameStoringANameTheWindowRefusesIsCorrupt) {
    // Two refused names: a path climbing out of the folder, and the empty name. Both passes share
    // the folder, so the second pass finds Ann.plr.damaged taken by the first and keeps its copy
    // as Ann.plr.damaged.2.
    for (const char* stored : {"../x", ""}) {
        Character shared;
        shared.name = stored;
        shared.points = 999;
        const Bytes bytes = writeSavegame(shared);
        folder.write("Ann.plr", bytes);
        // The prompter is reset so the texts read below hold only this pass's messages. A fresh
        // GameApp starts each pass from the file just written.
        prompt = ScriptedPrompt();
        GameApp another{random, prompt, folder.path()};
        test::onNextModal([](QDialog& dialog) {
            auto& entry = dynamic_cast<NameEntryDialog&>(dialog);
            entry.nameEdit()->setText("Ann");
            entry.okButton()->click();
        });
        ASSERT_TRUE(another.start()) << stored;
        EXPECT_EQ(another.hero()->name, "Ann") << stored;
        EXPECT_EQ(another.hero()->points, 40) << stored;
        another.mainMenu()->choiceButton(MainMenuDialog::Save)->setChecked(true);
        another.mainMenu()->okButton()->click();
        ASSERT_FALSE(prompt.texts().empty()) << stored;
        EXPECT_EQ(prompt.texts().front(), "Savegame corrupt!") << stored;
        EXPECT_EQ(prompt.texts().back(), "Your game has been saved.") << stored;
        const char* keptAs = std::string(stored).empty() ? "Ann.plr.damaged.2" : "Ann.plr.damaged";
        EXPECT_EQ(readWholeFile(folder / keptAs), bytes) << stored;
        EXPECT_EQ(savegame(), writeSavegame(*another.hero())) << stored;
        // Neither stored name may become a file: ../x would land beside the folder, and the empty
        // name would give .plr.
        EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "x.plr")) << stored;
        EXPECT_FALSE(std::filesystem::exists(folder / ".plr")) << stored;
    }
}

// Columns: the menu choice and the screen it opens.
struct DispatchCase {
    // what names the case in test output through PrintTo. isScreen tells whether the modal window
    // that opened is the expected dialog type.
    const char* what;
    int choice;
    std::function<bool(QDialog&)> isScreen;
};

// Lets gtest print a case by its name alone, instead of dumping the bytes of the struct with its
// std::function member.
void PrintTo(const DispatchCase& c, std::ostream* out) {
    *out << c.what;
}

class MenuDispatch : public GameAppTest, public ::testing::WithParamInterface<DispatchCase> {};

template <typename Screen>
std::function<bool(QDialog&)> is() {
    // qobject_cast yields null for any dialog that is neither a Screen nor derived from one.
    return [](QDialog& dialog) { return qobject_cast<Screen*>(&dialog) != nullptr; };
}

TEST_P(MenuDispatch, OpensItsScreen) {
    ASSERT_TRUE(startAs("Ann"));
    bool opened = false;
    test::onNextModal([&](QDialog& dialog) {
        // The screen is rejected at once so that choose() returns. finished staying at 0 shows
        // that leaving a screen does not end the run.
        opened = GetParam().isScreen(dialog);
        dialog.reject();
    });
    choose(GetParam().choice);
    EXPECT_TRUE(opened);
    EXPECT_EQ(finished.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    GameApp, MenuDispatch,
    ::testing::Values(DispatchCase{"Korvo", MainMenuDialog::Korvo, is<OpponentSelectDialog>()},
                      DispatchCase{"Abilities", MainMenuDialog::Abilities, is<AbilitiesDialog>()},
                      DispatchCase{"Inventory", MainMenuDialog::Inventory, is<InventoryDialog>()},
                      DispatchCase{"Status", MainMenuDialog::Status, is<StatusDialog>()},
                      DispatchCase{"Shop", MainMenuDialog::Shop, is<ShopDialog>()},
                      DispatchCase{"Apothecary", MainMenuDialog::Apothecary,
                                   is<ApothecaryDialog>()}),
    korvo::test::CaseName{});

// Presses F1 on `window` and returns the caption of the page that opened, closed by Escape.
QString helpCaptionAfterF1(QWidget* window) {
    QString caption;
    // Queued before the key press, because F1 opens the page modally and the press returns only
    // once Escape has closed the page.
    test::onNextModal([&caption](QDialog& page) {
        caption = page.windowTitle();
        QTest::keyClick(&page, Qt::Key_Escape);
    });
    QTest::keyClick(window, Qt::Key_F1);
    return caption;
}

TEST_F(GameAppTest, F1OpensHowToPlayFromTheMenuThePanelAndEveryScreen) {
    ASSERT_TRUE(startAs("Ann"));
    EXPECT_EQ(helpCaptionAfterF1(game.mainMenu()), "How to play");
    EXPECT_EQ(helpCaptionAfterF1(game.statusPanel()), "How to play");
    QString fromShop;
    test::onNextModal([&fromShop](QDialog& shop) {
        // The nested handler works because the shop is still open while its own handler runs. F1
        // is sent to the shop's focused widget, where a real key press would arrive.
        fromShop = helpCaptionAfterF1(shop.focusWidget());
        shop.reject();
    });
    choose(MainMenuDialog::Shop);
    EXPECT_EQ(fromShop, "How to play");
    // The help page is a window of its own, so the prompter records nothing.
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(GameAppTest, SaveThenExitWithYesWritesTheSameFileTwice) {
    ASSERT_TRUE(startAs("Ann"));
    choose(MainMenuDialog::Save);
    const std::optional<Bytes> first = savegame();
    ASSERT_TRUE(first.has_value());
    // The fresh hero's savegame is 711 bytes. The exit save must then produce exactly the same
    // bytes.
    EXPECT_EQ(first->size(), 711u);
    // Yes answers the exit question with a save. Its confirmation follows, and only then does the
    // game finish.
    prompt = ScriptedPrompt({Answer::Yes});
    choose(MainMenuDialog::Exit);
    EXPECT_EQ(prompt.texts(), (Texts{"Save your game?", "Your game has been saved."}));
    EXPECT_EQ(savegame(), first);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GameAppTest, CancelAtTheExitQuestionChangesNothing) {
    ASSERT_TRUE(startAs("Ann"));
    prompt = ScriptedPrompt({Answer::Cancel});
    // Closing the menu window asks the same question as Exit. Cancel leaves the menu open, with no
    // save and no finish.
    game.mainMenu()->close();
    EXPECT_EQ(prompt.texts(), Texts{"Save your game?"});
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(savegame().has_value());
    EXPECT_TRUE(game.mainMenu()->isVisible());
}

TEST_F(GameAppTest, AFailedSaveSaysSoAndKeepsTheGameRunning) {
    std::filesystem::create_directory(folder / "Ann.plr");  // no file can stand there
    ASSERT_TRUE(startAs("Ann"));
    choose(MainMenuDialog::Save);
    const std::string failed =
        "Your game could not be saved.\n\nAnn.plr cannot be written: is a folder.";
    EXPECT_EQ(prompt.texts(), Texts{failed});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Stop);
    prompt = ScriptedPrompt({Answer::Yes});
    choose(MainMenuDialog::Exit);
    // Exit with Yes tries the save and repeats the failure message. finished stays at 0, so a
    // failed save keeps the game running even on exit.
    EXPECT_EQ(prompt.texts(), (Texts{"Save your game?", failed}));
    EXPECT_EQ(finished.count(), 0);
}

// Plays one visit: group 0, the battle until the hero is ready, one attack, the next tick, and
// then `spoils` on the spoils screen.
void fightOnce(std::function<void(SpoilsDialog&)> spoils) {
    // Each handler queues the next one before the action that opens the following window. The
    // select window's OK opens the battle, and the tick after the attack opens the spoils screen,
    // so each opener returns only after its window has closed.
    test::onNextModal([spoils](QDialog& dialog) {
        auto& select = dynamic_cast<OpponentSelectDialog&>(dialog);
        select.groups()->setCurrentRow(0);
        test::onNextModal([spoils](QDialog& battleDialog) {
            auto& battle = dynamic_cast<BattleDialog&>(battleDialog);
            for (int tick = 0; tick < 10; ++tick) {
                battle.tick();
            }
            test::onNextModal([spoils](QDialog& spoilsDialog) {
                spoils(dynamic_cast<SpoilsDialog&>(spoilsDialog));
            });
            // The attack is chosen, then one more tick carries it out. With the scripted draws the
            // goblin falls, and the spoils screen opens inside this tick.
            battle.commandButton(Command::Attack)->click();
            battle.tick();
        });
        select.okButton()->click();
    });
}

TEST_F(GameAppTest, AWonVisitPaysPointsAndTheChosenSpoils) {
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->pow = 10;
    random = ScriptedRandom({0, 0, 99});  // the draw, the hit, the goblin's evasion
    bool trainingDuringBattle = true;
    fightOnce([&](SpoilsDialog& spoils) {
        // Read while the spoils screen stands open: the panel must not allow training during the
        // visit, and the main menu stays unhidden underneath.
        trainingDuringBattle = game.statusPanel()->trainingAllowed();
        EXPECT_FALSE(game.mainMenu()->isHidden());
        // Slot 5 is the spoil this test takes; the ring it gives ends up in inventory slot 0.
        spoils.slotButton(5)->setChecked(true);
        spoils.okButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    EXPECT_EQ(prompt.texts(), Texts{"Congratulations, you win!"});
    EXPECT_FALSE(trainingDuringBattle);
    // A new hero's 40 points plus the goblin's 15 give 55, and the panel's score field shows the
    // same.
    EXPECT_EQ(game.hero()->points, 55);
    EXPECT_EQ(game.hero()->inventory[0].name, "Goblin Ring");
    EXPECT_TRUE(game.statusPanel()->trainingAllowed());
    EXPECT_EQ(game.statusPanel()->scoreField()->text(), "55");
    // All three scripted draws are used: no more and no fewer.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(GameAppTest, SpoilsThatFindNoRoomArePaidAsMoney) {
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->pow = 10;
    for (Item& item : game.hero()->inventory) {
        item = korvo::test::simpleItem(Category::Ore, "Rock");
    }
    random = ScriptedRandom({0, 0, 99});
    fightOnce([](SpoilsDialog& spoils) {
        spoils.slotButton(5)->setChecked(true);
        spoils.okButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    // Every slot holds Rock, so the ring is paid at its value of 40, as the second message says.
    EXPECT_EQ(game.hero()->money, 90);
    EXPECT_EQ(prompt.texts(), (Texts{"Congratulations, you win!",
                                     "You have no room for Goblin Ring, so you get 40 for it."}));
}

TEST_F(GameAppTest, AnIllHeroWhoWinsHearsThatThePointsAreWithheld) {
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->pow = 10;
    game.hero()->ailments = Ailment::Illness;
    random = ScriptedRandom({0, 0, 99});
    fightOnce([](SpoilsDialog& spoils) {
        spoils.slotButton(5)->setChecked(true);
        spoils.okButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    EXPECT_EQ(prompt.texts(), (Texts{"Congratulations, you win!",
                                     "You are ill: the 15 points of this victory are lost."}));
    // The points stay at the new hero's 40, while the ring is still given.
    EXPECT_EQ(game.hero()->points, 40);
    EXPECT_EQ(game.hero()->inventory[0].name, "Goblin Ring");
}

// Plays one visit in which the hero falls in the first tick, then `fallen` on the window after
// the fall.
void fallOnce(std::function<void(FallenDialog&)> fallen) {
    test::onNextModal([fallen](QDialog& dialog) {
        auto& select = dynamic_cast<OpponentSelectDialog&>(dialog);
        select.groups()->setCurrentRow(0);
        // The fallen window is queued before the single tick, because that tick opens it while the
        // battle window is still open.
        test::onNextModal([fallen](QDialog& battle) {
            test::onNextModal(
                [fallen](QDialog& window) { fallen(dynamic_cast<FallenDialog&>(window)); });
            dynamic_cast<BattleDialog&>(battle).tick();
        });
        select.okButton()->click();
    });
}

TEST_F(GameAppTest, AFallenHeroWhoQuitsEndsTheRunWithoutTheQuestion) {
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->hp = 0;  // fallen in the first tick of the battle
    // One draw only, since the battle ends in its first tick.
    random = ScriptedRandom({0});
    bool lastSaveOffered = true;
    fallOnce([&](FallenDialog& fallen) {
        lastSaveOffered = fallen.lastSaveButton()->isEnabled();
        fallen.quitButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    EXPECT_EQ(prompt.texts(), Texts{"You have been defeated."});
    EXPECT_FALSE(lastSaveOffered);  // Ann was never saved
    // Quitting ends the run without the exit question and without writing Ann.plr.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(savegame().has_value());
}

TEST_F(GameAppTest, AfterAFallTheLastSaveComesBackAsItWasSaved) {
    Character saved;
    saved.name = "Ann";
    saved.money = 321;
    // Ann.plr is written before the game starts, so a last save exists and the fallen window
    // offers it as its default button.
    ASSERT_EQ(saveHero(saved, folder.path()), SaveResult::Saved);
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->money = 5;
    game.hero()->hp = 0;
    random = ScriptedRandom({0});
    fallOnce([](FallenDialog& fallen) {
        ASSERT_TRUE(fallen.lastSaveButton()->isEnabled());
        EXPECT_TRUE(fallen.lastSaveButton()->isDefault());
        fallen.lastSaveButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    EXPECT_EQ(finished.count(), 0);
    // The restored hero equals the saved one field by field, the panel shows its money again, and
    // the file on disk is left unchanged.
    EXPECT_EQ(*game.hero(), saved);
    EXPECT_EQ(game.statusPanel()->moneyField()->text(), "321");
    EXPECT_EQ(game.statusPanel()->statisticField(Statistic::Hp)->text(), "5/5");
    EXPECT_EQ(savegame(), writeSavegame(saved));
}

TEST_F(GameAppTest, AfterAFallAnotherHeroComesFromTheNameWindow) {
    ASSERT_TRUE(startAs("Ann"));
    game.hero()->hp = 0;
    random = ScriptedRandom({0});
    fallOnce([](FallenDialog& fallen) {
        // The name window opens from inside the fallen window's button, so its handler is queued
        // before the click.
        test::onNextModal([](QDialog& dialog) {
            auto& entry = dynamic_cast<NameEntryDialog&>(dialog);
            entry.nameEdit()->setText("Bo");
            entry.okButton()->click();
        });
        fallen.anotherHeroButton()->click();
    });
    choose(MainMenuDialog::Korvo);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(game.hero()->name, "Bo");
    EXPECT_EQ(game.hero()->hp, 5);
    EXPECT_EQ(game.statusPanel()->windowTitle(), "Bo");
    // Ann was never saved, and taking another hero writes no savegame for her.
    EXPECT_FALSE(savegame().has_value());
}

}  // namespace
}  // namespace korvo::gui
