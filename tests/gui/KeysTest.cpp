// The keys do what the screen shows, played in the real event loop: the check goes with the
// arrow keys and Enter takes it, the opponent list frames what the arrows select, Ctrl+Tab turns
// pages, and the windows a battle opens stand over it.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "KeyboardPlayer.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "app/WhatsThisKey.h"
#include "battle/BattleChoosers.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "battle/SpoilsDialog.h"
#include "screens/InventoryDialog.h"
#include "screens/StatusDialog.h"
#include "town/ShopDialog.h"
#include "ui/ChoiceKeys.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using test::boxSays;
using test::inFront;
using test::KeyboardPlayer;

// Always the same roll: 98 never lets the goblin act (98 % 3 is not 0).
class SameRoll final : public Random {
public:
    explicit SameRoll(int roll) : roll_(roll) {}
    int rand() override { return roll_; }

private:
    int roll_;
};

// Runs the event loop until `done` or a watchdog's ten seconds, then stops the player.
void playUntil(KeyboardPlayer& player, const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    check.start(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        ADD_FAILURE() << "stuck waiting for: " << player.waitingFor().toStdString();
        player.abandon();
        loop.quit();
    });
    watchdog.start(10'000);
    loop.exec();
}

// A hero low on hp with medicine in slots 2 and 4 and nothing in 3, against a goblin that never
// acts, on the battle screen with its clock running.
struct MedicineBattle {
    MedicineBattle() {
        hero.name = "Ann";
        hero.maxHp = 20;
        hero.hp = 1;
        hero.inventory[2] = korvo::test::medicine(5, 0);
        hero.inventory[4] = korvo::test::medicine(7, 0);
        opponent.name = "Goblin";
        opponent.spd = 1;
        heroPanel.attach(hero, PanelSide::Hero);
        opponentPanel.attach(opponent, PanelSide::Opponent);
        screen.setModal(true);  // in front, as the visit runs it
        screen.show();
    }
    // On the hero's turn, Alt+I opens the item chooser; the chooser's keys follow. The screen
    // is made the active window first, as the window manager does when a chooser above closes.
    void openItemsOnTurn(KeyboardPlayer& player) {
        player.then(
            "the hero's turn",
            [this](QWidget* front) {
                return front == &screen && screen.commandButton(Command::Item)->isEnabled();
            },
            [](QWidget* battle) { battle->activateWindow(); });
        player.then(
            "the battle active",
            [this](QWidget* front) {
                return front == &screen && QApplication::activeWindow() == &screen;
            },
            [](QWidget* battle) { QTest::keyClick(battle, Qt::Key_I, Qt::AltModifier); });
    }
    Character hero;
    Character opponent;
    SameRoll random{98};
    ScriptedPrompt prompt;
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    ItemDatabase items;
    Session session{hero, items, prompt, random, {}, heroPanel};
    BattleDialog screen{session, opponent, opponentPanel};
};

TEST(ChooserKeys, EnterTakesTheCheckedEntryAndDownMovesTheCheckToTheButtonBelow) {
    MedicineBattle battle;
    KeyboardPlayer player;
    QStringList checkedAtOpening;
    QPoint chooserCentre;
    battle.openItemsOnTurn(player);
    // The chooser opens on the first medicine, checked: Enter drinks it.
    player.then("the item chooser", inFront<BattleItemDialog>(), [&](QWidget* front) {
        auto* chooser = static_cast<BattleItemDialog*>(front);
        checkedAtOpening << QString::number(chooser->focusWidget() == chooser->slotButton(2))
                         << QString::number(chooser->slotButton(2)->isChecked());
        chooserCentre = chooser->frameGeometry().center();
        QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
    });
    battle.openItemsOnTurn(player);
    // Down skips the empty slot 3 and lands on slot 4 below, checking it; Enter drinks it.
    player.then("the item chooser again", inFront<BattleItemDialog>(), [](QWidget* front) {
        auto* chooser = static_cast<BattleItemDialog*>(front);
        QTest::keyClick(chooser->focusWidget(), Qt::Key_Down);
        EXPECT_EQ(chooser->focusWidget(), chooser->slotButton(4));
        EXPECT_TRUE(chooser->slotButton(4)->isChecked());
        QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
    });
    playUntil(player, [&] { return battle.hero.inventory[4].isEmpty(); });

    EXPECT_EQ(checkedAtOpening, (QStringList{"1", "1"}));
    EXPECT_TRUE(battle.hero.inventory[2].isEmpty());
    EXPECT_EQ(battle.hero.hp, 1 + 7 + 10);  // half as much again as each medicine's 5 and 7
    // The chooser stood over the middle of the battle.
    const QPoint battleCentre = battle.screen.frameGeometry().center();
    EXPECT_LE((chooserCentre - battleCentre).manhattanLength(), 4);
}

// Once in a while the window system moved a box just placed over the battle (with a window
// manager, it opened centred on the battle's corner): the box goes back over the middle.
TEST(ChooserKeys, ABoxMovedAwayAsItOpensGoesBackOverTheBattle) {
    MedicineBattle battle;
    KeyboardPlayer player;
    QPoint boxCentre;
    player.then("a box over the battle", inFront<QMessageBox>(),
                [](QWidget* box) { box->move(box->pos() - QPoint(box->width(), box->height())); });
    player.then(
        "the box settled", inFront<QMessageBox>(),
        [&](QWidget* box) {
            boxCentre = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Return);
        },
        50);
    QMessageBox box(QMessageBox::NoIcon, "Korvo", "Congratulations, you win!", QMessageBox::Ok,
                    &battle.screen);
    box.exec();
    const QPoint battleCentre = battle.screen.frameGeometry().center();
    EXPECT_LE((boxCentre - battleCentre).manhattanLength(), 4);
}

TEST(ChooserKeys, TheAbilityChooserMovesByTheArrowsDirection) {
    Character hero;
    for (Ability ability : {Ability::Steal, Ability::Chakra, Ability::Study}) {
        hero.abilities[static_cast<std::size_t>(abilityIndex(ability))] = 1;
    }
    BattleAbilityDialog chooser(hero);
    KeyboardPlayer player;
    // Three rows of three: Steal, Sense, Magic... / Chakra, Concentrate, Osmose / Study, Mimic...,
    // Cancel. Down from Steal goes to Chakra below, not to Sense beside it.
    QList<QWidget*> visited;
    player.then("the ability chooser", inFront<BattleAbilityDialog>(), [&](QWidget*) {
        visited << chooser.focusWidget();
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Down);
        visited << chooser.focusWidget();
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Down);
        visited << chooser.focusWidget();
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Up);
        visited << chooser.focusWidget();
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    });
    chooser.exec();
    EXPECT_EQ(visited, (QList<QWidget*>{chooser.abilityButton(BattleAbility::Steal),
                                        chooser.abilityButton(BattleAbility::Chakra),
                                        chooser.abilityButton(BattleAbility::Study),
                                        chooser.abilityButton(BattleAbility::Chakra)}));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.choice(), BattleAbility::Chakra);
}

TEST(ChooserKeys, TabEntersTheSpoilsOnTheFirstItemAndTheArrowsMoveTheCheck) {
    Character opponent;
    opponent.equipment[Slot::Armor] = korvo::test::armor("Mail");  // slot 2, first column
    opponent.inventory[0] = korvo::test::accessory("Ring");        // slot 5, second column
    opponent.inventory[2] = korvo::test::accessory("Charm");       // slot 7
    ScriptedPrompt prompt;
    SpoilsDialog spoils(opponent, prompt);
    KeyboardPlayer player;
    bool checkedAtOpening = true;
    player.then("the spoils", inFront<SpoilsDialog>(), [&](QWidget*) {
        checkedAtOpening = spoils.slotButton(2)->isChecked();
        // The keyboard starts on OK; Tab enters the items on the first that can be taken.
        QTest::keyClick(spoils.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(spoils.focusWidget(), spoils.slotButton(2));
        EXPECT_TRUE(spoils.slotButton(2)->isChecked());
        // Right goes to the column beside, to the nearest item there; Down to the one below.
        QTest::keyClick(spoils.focusWidget(), Qt::Key_Right);
        EXPECT_EQ(spoils.focusWidget(), spoils.slotButton(7));
        QTest::keyClick(spoils.focusWidget(), Qt::Key_Up);
        EXPECT_EQ(spoils.focusWidget(), spoils.slotButton(5));
        QTest::keyClick(spoils.focusWidget(), Qt::Key_Return);
    });
    spoils.exec();
    EXPECT_FALSE(checkedAtOpening);
    EXPECT_EQ(spoils.selection(), 5);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(ChooserKeys, CtrlTabTurnsTheSpellPagesAndTheCheckStaysOnASpellThatCanBeCast) {
    Character hero;
    hero.spells[0][0] = 1;               // Fireball, 1 MP
    hero.spells[1][kHealingColumn] = 1;  // Restoring, 6 MP
    hero.maxMp = hero.mp = 10;
    BattleMagicDialog chooser(hero);
    KeyboardPlayer player;
    QStringList seen;
    player.then("the spell chooser", inFront<BattleMagicDialog>(), [&](QWidget*) {
        const auto note = [&] {
            QWidget* focused = chooser.focusWidget();
            seen << (focused == chooser.levelTabs()
                         ? QStringLiteral("tabs")
                         : QString::number(chooser.spellButton(kHealingColumn) == focused));
        };
        note();  // on Fireball
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        note();  // on Restoring, checked
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        note();  // nothing learned on Lv 3: the keyboard waits on the tabs
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Left);
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
        note();  // Tab enters Lv 2 on Restoring
        QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    });
    chooser.exec();
    EXPECT_EQ(seen, (QStringList{"0", "1", "tabs", "1"}));
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.level(), 1);
    EXPECT_EQ(chooser.column(), kHealingColumn);
}

TEST(OpponentListKeys, NothingIsFramedUntilTheFirstArrowSelects) {
    OpponentSelectDialog select;
    KeyboardPlayer player;
    bool framedAtOpening = true;
    QList<int> selectedAfterEachDown;
    player.then("Select your opponent", inFront<OpponentSelectDialog>(), [&](QWidget*) {
        QListWidget* list = select.groups();
        framedAtOpening = list->currentIndex().isValid();
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(list, Qt::Key_Down);
            // The frame and the selection stand on the same group.
            EXPECT_EQ(list->currentRow(), list->row(list->selectedItems().value(0)));
            selectedAfterEachDown << list->currentRow();
        }
        QTest::keyClick(list, Qt::Key_Return);
    });
    select.exec();
    EXPECT_FALSE(framedAtOpening);
    EXPECT_EQ(selectedAfterEachDown, (QList<int>{0, 1, 2}));
    EXPECT_EQ(select.group(), 2);  // "Beasts"
}

// A shop stocked from the default database, for its pages and their keys.
struct ShopKeys : ::testing::Test {
    Character hero;
    ScriptedPrompt prompt;
    ScriptedRandom random;
    StatusPanel panel;
    ItemDatabase items;
    Session session{hero, items, prompt, random, {}, panel};
    KeyboardPlayer player;
};

TEST_F(ShopKeys, CtrlTabTurnsThePagesAndTheArrowsOnTheTabBarStayThere) {
    ShopDialog shop(session);
    QList<int> pages;
    player.then("the shop", inFront<ShopDialog>(), [&](QWidget*) {
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(shop.focusWidget(), key, modifiers);
            pages << shop.pages()->currentIndex();
        };
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(shop.focusWidget(), shop.itemButton(0));  // on the new page's checked item
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);                          // round to the first
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);  // back to the last
        // Shift+Tab leads from the items to the tab bar, where Left and Right turn pages.
        QTest::keyClick(shop.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(shop.focusWidget(), shop.pages());
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        EXPECT_EQ(shop.focusWidget(), shop.pages());
        press(Qt::Key_Right);
        EXPECT_EQ(shop.focusWidget(), shop.pages());
        // Tab from the tab bar enters the page on its checked item.
        QTest::keyClick(shop.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(shop.focusWidget(), shop.itemButton(0));
        EXPECT_TRUE(shop.itemButton(0)->isChecked());
        QTest::keyClick(shop.focusWidget(), Qt::Key_Escape);
    });
    shop.exec();
    EXPECT_EQ(pages,
              (QList<int>{ShopDialog::HealingPage, ShopDialog::SellPage, ShopDialog::EquipmentPage,
                          ShopDialog::SellPage, ShopDialog::HealingPage, ShopDialog::EquipmentPage,
                          ShopDialog::HealingPage}));
}

TEST_F(ShopKeys, CtrlTabTurnsTheStatusScreensPages) {
    StatusDialog status(hero);
    QList<int> pages;
    player.then("the status screen", inFront<StatusDialog>(), [&](QWidget*) {
        const auto press = [&](Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(status.focusWidget(), Qt::Key_Tab, modifiers);
            pages << status.findChild<QTabBar*>()->currentIndex();
        };
        ASSERT_NE(status.focusWidget(), nullptr);
        press(Qt::ControlModifier);
        press(Qt::ControlModifier);
        press(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(status.focusWidget(), Qt::Key_Escape);
    });
    status.exec();
    EXPECT_EQ(pages, (QList<int>{1, 2, 1}));
}

// Shift+F1 tells in a box what the mouse would find in a tooltip; Escape closes the box and the
// keyboard is back where it was.
TEST(WhatsThisKeys, ShiftF1OnAPanelFieldTellsItsNextStepAndGivesTheKeyboardBack) {
    Character hero;  // 40 points, Pow 0
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    panel.show();
    WhatsThisKey whatsThis;
    KeyboardPlayer player;
    ValueField* pow = panel.statisticField(Statistic::Pow);
    bool done = false;
    player.then(
        "the panel active", [&](QWidget*) { return QApplication::activeWindow() == &panel; },
        [&](QWidget*) {
            pow->setFocus(Qt::ShortcutFocusReason);
            QTest::keyClick(pow, Qt::Key_F1, Qt::ShiftModifier);
            done = true;
        });
    player.then("What's this?", inFront<QMessageBox>(),
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    panel.activateWindow();
    playUntil(player, [&] { return done; });
    EXPECT_EQ(player.boxes(), QStringList{"Power 0: One more Pow costs 1 points; you have 40."});
    EXPECT_EQ(QApplication::focusWidget(), pow);
}

TEST_F(ShopKeys, ShiftF1ReadsTheLinesTheKeyboardPassesBy) {
    hero.pow = 3;  // a blow deals something
    WhatsThisKey whatsThis;
    StatusDialog status(hero);
    player.then("the status screen", inFront<StatusDialog>(), [&](QWidget*) {
        QTest::keyClick(status.focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(status.focusWidget(), Qt::Key_Escape);
    });
    player.then("What's this?", inFront<QMessageBox>(),
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    status.exec();
    ASSERT_EQ(player.boxes().size(), 1);
    // The status screen's Damage line, which only the mouse reached before.
    EXPECT_TRUE(player.boxes()[0].startsWith("Damage ")) << player.boxes()[0].toStdString();
    EXPECT_TRUE(player.boxes()[0].contains(": One blow in battle deals "));
}

TEST(WhatsThisKeys, ShiftF1OnAGroupNamesWhomItMayDraw) {
    std::vector<std::string> names;
    for (const char* name : {"Bully", "Cutpurse", "Drunk", "Thug"}) {
        names.emplace_back(name);
    }
    names.resize(15, "Other");
    OpponentSelectDialog select(nullptr, names);
    WhatsThisKey whatsThis;
    KeyboardPlayer player;
    player.then("Select your opponent", inFront<OpponentSelectDialog>(), [&](QWidget*) {
        QListWidget* list = select.groups();
        QTest::keyClick(list, Qt::Key_Down);  // Ruffians
        QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    player.then("What's this?", inFront<QMessageBox>(),
                [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    select.exec();
    EXPECT_EQ(player.boxes(),
              QStringList{"Ruffians: May draw Bully, Cutpurse, Drunk or Thug, each 1 in 4."});
    EXPECT_EQ(select.group(), -1);
}

// Without a window manager, a window that closes leaves no window with the keyboard until the
// game activates one, and the window system does so only later. A box opened in between (as
// "You have no room for ..." after the spoils) stands over no window; when it closes, the
// keyboard goes back to the last window the player used.
TEST(KeyboardBack, ABoxThatStoodOverNoWindowGivesItToTheLastWindowUsed) {
    QObject game;
    giveKeyboardBackOnClose(&game);
    QDialog menu;
    menu.setWindowTitle("Main Menu");
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    QWidget* boxParent = &menu;
    test::onNextModal([&boxParent](QDialog& box) {
        boxParent = box.parentWidget();
        box.accept();
    });
    MessageBoxPrompt().tell("You have no room for Goblin Ring, so you get 40 for it.", Icon::None);
    EXPECT_EQ(boxParent, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &menu; }));
}

// A town screen played with the game's own message boxes, closed by the keys.
struct TownBoxes {
    TownBoxes() { panel.attach(hero, PanelSide::Hero); }
    Character hero;
    MessageBoxPrompt boxes;
    ScriptedRandom random;  // nothing in town rolls here
    StatusPanel panel;
    ItemDatabase items;
    Session session{hero, items, boxes, random, {}, panel};
    KeyboardPlayer player;
};

// Columns: the medicine in slot 0, the hero's ailments, the line told, the ailments left.
struct TownCureCase {
    const char* what;
    Item medicine;
    AilmentSet ailments;
    QString line;
    AilmentSet left;
};

Item named(Item item, std::string name) {
    item.name = std::move(name);
    return item;
}

TEST(TownAnswerKeys, ACureUsedFromTheInventorySaysWhatItCured) {
    const Item snakeroot =
        named(korvo::test::medicine(0, 0, Ailment::Poison | Ailment::Venom), "Snakeroot");
    const Item panacea =
        named(korvo::test::medicine(
                  10, 5, Ailment::Poison | Ailment::Curse | Ailment::Sleep | Ailment::Illness),
              "Panacea");
    const TownCureCase cases[] = {
        {"Snakeroot", snakeroot, Ailment::Venom | Ailment::Toad, "You are cured of venom.",
         Ailment::Toad},
        {"Panacea", panacea, Ailment::Poison | Ailment::Illness,
         "You are cured of poison and illness.", 0},
    };
    for (const TownCureCase& c : cases) {
        SCOPED_TRACE(c.what);
        TownBoxes town;
        town.hero.maxHp = 20;
        town.hero.hp = 20;
        town.hero.ailments = c.ailments;
        town.hero.inventory[0] = c.medicine;
        InventoryDialog inventory(town.session);
        inventory.setModal(true);
        inventory.show();
        town.player.then("the inventory", inFront<InventoryDialog>(), [](QWidget* front) {
            QTest::keyClick(front->focusWidget(), Qt::Key_U, Qt::AltModifier);
        });
        town.player.then("what the cure cured", boxSays(c.line),
                         [](QWidget* front) { QTest::keyClick(front, Qt::Key_Return); });
        town.player.then("the inventory again", inFront<InventoryDialog>(), [](QWidget* front) {
            QTest::keyClick(front->focusWidget(), Qt::Key_Escape);
        });
        playUntil(town.player, [&] { return !inventory.isVisible(); });

        EXPECT_EQ(town.player.boxes(), QStringList{c.line});
        EXPECT_EQ(town.hero.ailments, c.left);
        EXPECT_TRUE(town.hero.inventory[0].isEmpty());
    }
}

TEST(TownAnswerKeys, BrowseWithAFullInventorySaysSoBeforeTheCardAndTheQuestion) {
    std::vector<Item> items(33, korvo::test::accessory("Filler", 1, 1));
    items[0] = Item{};
    items[1] = korvo::test::weapon("Short Sword");
    TownBoxes town;
    town.items = ItemDatabase(items);
    town.hero.money = 100;
    for (Item& item : town.hero.inventory) {
        item = korvo::test::simpleItem(Category::Ore, "Rock");
    }
    const Character before = town.hero;
    ShopDialog shop(town.session);
    shop.setModal(true);
    shop.show();
    // Enter presses Browse; the refusal comes before any card or question.
    town.player.then("the shop", inFront<ShopDialog>(),
                     [](QWidget* front) { QTest::keyClick(front->focusWidget(), Qt::Key_Return); });
    town.player.then("the refusal", boxSays("You don't have room in inventory."),
                     [](QWidget* front) { QTest::keyClick(front, Qt::Key_Return); });
    town.player.then("the shop again", inFront<ShopDialog>(),
                     [](QWidget* front) { QTest::keyClick(front->focusWidget(), Qt::Key_Escape); });
    playUntil(town.player, [&] { return !shop.isVisible(); });

    EXPECT_EQ(town.player.boxes(), QStringList{"You don't have room in inventory."});
    EXPECT_EQ(town.hero, before);
}

}  // namespace
}  // namespace korvo::gui
