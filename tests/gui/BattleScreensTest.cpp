/*
 * Tests for the battle screen, its choosers, the spoils dialog and the opponent selection, driven
 * through real widgets with scripted input. Arena supplies the session, hero, opponent, status
 * panels and a Random that plays back the rolls given to it and counts them, and readyHero fills
 * the hero's gauge so the commands open. test::onNextModal hands the next modal dialog to a
 * callback while it is open, so a test can check the battle's state at that moment and then close
 * the dialog. ScriptedPrompt records each message in place of a message box and answers from its
 * list, so tests can check the exact texts asked.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "BattleArena.h"
#include "KeyboardPlayer.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "app/HowToPlayKey.h"
#include "battle/BattleChoosers.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "battle/SpoilsDialog.h"
#include "screens/StatusDialog.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/Text.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using Texts = std::vector<std::string>;

// Before any tick every command is disabled, since the hero's gauge starts short of full.
TEST(BattleDialog, CommandsWaitForAFullGauge) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    for (int i = 0; i < kCommandCount; ++i) {
        EXPECT_FALSE(screen.commandButton(Command(i))->isEnabled());
    }
    screen.tick();
    // One tick adds 360 of a 3600 maximum, so ten ticks fill the hero's gauge; the goblin moves
    // 180, half the hero's pace.
    EXPECT_EQ(screen.heroGauge()->value(), 360);
    EXPECT_EQ(screen.opponentGauge()->value(), 180);
    EXPECT_EQ(screen.heroGauge()->maximum(), 3600);
    arena.readyHero(screen);
    for (int i = 0; i < kCommandCount; ++i) {
        EXPECT_TRUE(screen.commandButton(Command(i))->isEnabled()) << i;
    }
}

// Bind disables Item on its own: Panic, checked alongside it, is still enabled once the gauge is
// full.
TEST(BattleDialog, BindKeepsItemDisabled) {
    Arena arena;
    arena.hero.ailments = Ailment::Bind;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    arena.readyHero(screen);
    EXPECT_FALSE(screen.commandButton(Command::Item)->isEnabled());
    EXPECT_TRUE(screen.commandButton(Command::Panic)->isEnabled());
}

// Escape would reject a plain QDialog; here the battle stays unended and the screen stays shown.
TEST(BattleDialog, EscapeDoesNotEndTheBattle) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    screen.show();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_EQ(screen.battle().ended(), BattleEnd::None);
    EXPECT_TRUE(screen.isVisible());
}

// The inner block ends the dialog's life, so the checks after it see what its destructor left
// behind.
TEST(BattleDialog, ACloseRequestIsRefusedButLeavingReleasesBothSides) {
    Arena arena;
    arena.hero.ailments = Ailment::Sleep | Ailment::Poison;
    {
        BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
        screen.show();
        // Haste is added after construction, so the cleanup reaches enchantments gained during the
        // battle as well.
        arena.hero.addEnchantments(Enchantment::Haste);
        // close() returns false when the close event is refused; the battle then goes on with its
        // clock running.
        EXPECT_FALSE(screen.close());
        EXPECT_EQ(screen.battle().ended(), BattleEnd::None);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_TRUE(screen.clockRunning());
    }
    // After the screen is gone the enchantments are back to zero, and of Sleep and Poison only
    // Poison is left.
    EXPECT_EQ(arena.hero.enchantments, 0);
    EXPECT_EQ(arena.hero.ailments, Ailment::Poison);
}

TEST(BattleDialog, AFallenOpponentEndsTheBattleWithVictory) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    // The hp is set to 0 after construction, so a single tick is enough to notice the fall and end
    // the battle.
    arena.opponent.hp = 0;
    screen.tick();
    EXPECT_EQ(arena.prompt.texts(), Texts{"Congratulations, you win!"});
    EXPECT_EQ(arena.prompt.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_FALSE(screen.clockRunning());
}

TEST(BattleDialog, TheClockStandsStillWhileAChooserIsOpen) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    arena.readyHero(screen);
    // Starts true, so if the chooser never opened and the callback never ran, the EXPECT_FALSE
    // below fails.
    bool runningWhileOpen = true;
    test::onNextModal([&](QDialog& chooser) {
        runningWhileOpen = screen.clockRunning();
        chooser.reject();
    });
    // The callback runs while the chooser is open and samples the clock there; rejecting it
    // restarts the clock with the turn still held.
    QTest::mouseClick(screen.commandButton(Command::Ability), Qt::LeftButton);
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(screen.clockRunning());
    EXPECT_TRUE(screen.commandButton(Command::Attack)->isEnabled());  // the turn is kept
}

// With the rolls {0, 99} the attack hits; afterwards the gauge is empty, Attack is disabled, and
// the log view still holds eight lines.
TEST(BattleDialog, AnAttackWritesTheLogAndEndsTheTurn) {
    // The hit roll 0 (< accuracy 46), no dice with bare hands, the goblin's evasion roll 99.
    Arena arena({0, 99});
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    arena.readyHero(screen);
    QTest::mouseClick(screen.commandButton(Command::Attack), Qt::LeftButton);
    EXPECT_FALSE(screen.commandButton(Command::Attack)->isEnabled());
    EXPECT_EQ(screen.heroGauge()->value(), 0);
    EXPECT_FALSE(screen.logLines().join("").isEmpty());
    EXPECT_EQ(screen.logLines().size(), 8);
}

// readyHero leaves the keyboard focus on Attack, and Return presses that button; used() of 2 shows
// both scripted rolls, the hit and the evasion, were spent.
TEST(BattleDialog, EnterPressesTheCommandTheKeyboardIsOnWhenTheTurnComes) {
    // As above: a hit with bare hands, the goblin does not evade.
    Arena arena({0, 99});
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    screen.show();
    arena.readyHero(screen);
    ASSERT_EQ(screen.focusWidget(), screen.commandButton(Command::Attack));
    QTest::keyClick(screen.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(screen.heroGauge()->value(), 0);
    EXPECT_EQ(arena.random.used(), 2u);
}

TEST(BattleDialog, EachCommandHasItsOwnAltKeyAndKeepsItsWords) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    QSet<QKeySequence> keys;
    for (int i = 0; i < kCommandCount; ++i) {
        const QPushButton* button = screen.commandButton(Command(i));
        // The '&' only marks the mnemonic letter, so stripping it must give back the plain command
        // label.
        EXPECT_EQ(QString(button->text()).remove(QLatin1Char('&')), toQString(COMMAND_LABELS[i]));
        EXPECT_EQ(button->shortcut()[0].keyboardModifiers(), Qt::AltModifier) << i;
        keys.insert(button->shortcut());
    }
    // Equal counts show that no two commands share a shortcut, since the set keeps each key
    // sequence once.
    EXPECT_EQ(keys.size(), kCommandCount);
}

TEST(BattleDialog, AltPParriesWhenTheTurnComes) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    screen.show();
    // Alt mnemonics only reach an active window, so the test waits for activation before pressing
    // Alt+P.
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    arena.readyHero(screen);
    QTest::keyClick(&screen, Qt::Key_P, Qt::AltModifier);
    // A mnemonic presses its button after a short flash.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screen.logLines().last() == "You are awaiting attack."; }));
    EXPECT_TRUE(screen.battle().heroSide().parrying());
}

TEST(BattleDialog, TheClockStandsStillBehindTheHelpPage) {
    Arena arena;
    // helpKey is alive for the whole test while F1 is pressed on the screen; the callback then
    // samples the clock behind the page that opens and closes it with Escape.
    HowToPlayKey helpKey;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    screen.show();
    ASSERT_TRUE(screen.clockRunning());
    bool runningBehindThePage = true;
    test::onNextModal([&](QDialog& page) {
        runningBehindThePage = screen.clockRunning();
        QTest::keyClick(&page, Qt::Key_Escape);
    });
    QTest::keyClick(&screen, Qt::Key_F1);
    EXPECT_FALSE(runningBehindThePage);
    // After Escape on the page the clock runs again and the battle has not ended, so that Escape
    // did not reach the battle screen.
    EXPECT_TRUE(screen.clockRunning());
    EXPECT_EQ(screen.battle().ended(), BattleEnd::None);
}

// What Sense showed stays on the opponent's panel, and on its gauge in the battle, once the
// status screen has closed.
TEST(BattleDialog, WhatSenseShowedStaysOnTheOpponentsPanel) {
    Arena arena;
    // The hero learns Sense; the opponent is set to 7 of 9 HP and Slow, which is what the expected
    // trace line reads.
    arena.hero.abilities[abilityIndex(Ability::Sense)] = 1;
    arena.opponent.maxHp = 9;
    arena.opponent.hp = 7;
    arena.opponent.ailments = Ailment::Slow;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    arena.readyHero(screen);
    test::KeyboardPlayer player;
    // Each step of the player waits until a dialog of that type is in front, then acts on it:
    // first picks Sense, then closes the status screen it opens.
    player.then("the ability chooser", test::inFront<BattleAbilityDialog>(), [](QWidget* front) {
        auto* chooser = static_cast<BattleAbilityDialog*>(front);
        QTest::keyClick(chooser->abilityButton(BattleAbility::Sense), Qt::Key_Return);
    });
    player.then("Sense's status screen", test::inFront<StatusDialog>(),
                [](QWidget* status) { QTest::keyClick(status, Qt::Key_Escape); });
    screen.commandButton(Command::Ability)->click();
    // An empty waitingFor() means both queued steps were played before click() returned.
    EXPECT_TRUE(player.waitingFor().isEmpty());
    const QString trace = "Sense showed Goblin: HP 7 of 9; Slow.";
    // The same line must appear as tooltip and accessible description on the panel, its HP field
    // and the battle gauge.
    for (QWidget* keeper :
         {static_cast<QWidget*>(&arena.opponentPanel),
          static_cast<QWidget*>(arena.opponentPanel.statisticField(Statistic::Hp)),
          static_cast<QWidget*>(screen.opponentGauge())}) {
        EXPECT_EQ(keeper->toolTip(), trace);
        EXPECT_EQ(keeper->accessibleDescription(), trace);
    }
    // It is what Sense showed, not what the panel shows now.
    arena.opponent.hp = 2;
    screen.tick();
    EXPECT_EQ(arena.opponentPanel.toolTip(), trace);
}

TEST(BattleAbilityDialog, OpensOnTheFirstLearnedAbilityAndEnterTakesIt) {
    Character hero;
    hero.abilities[abilityIndex(Ability::Chakra)] = 1;
    BattleAbilityDialog chooser(hero);
    chooser.show();
    // Chakra is the only ability learned, so it is the first and takes the focus.
    ASSERT_EQ(chooser.focusWidget(), chooser.abilityButton(BattleAbility::Chakra));
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.choice(), BattleAbility::Chakra);
}

TEST(BattleItemDialog, OpensOnTheFirstItemAndSpaceThenEnterUsesIt) {
    Character hero;
    hero.hp = 1;  // hurt, so the medicine does some good
    hero.inventory[2] = korvo::test::medicine(5, 0);
    ScriptedPrompt prompt;
    BattleItemDialog chooser(hero, prompt);
    chooser.show();
    // The medicine in slot 2 is the only item, so its button opens focused; Space checks it and
    // Return accepts.
    ASSERT_EQ(chooser.focusWidget(), chooser.slotButton(2));
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Space);
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.slot(), 2);
}

TEST(BattleItemDialog, RefusesWhatCannotBeUsedAndStaysOpen) {
    Character hero;
    hero.hp = 1;
    hero.inventory[0] = korvo::test::weapon("Sword");
    hero.inventory[1] = korvo::test::medicine(5, 0);
    ScriptedPrompt prompt;
    BattleItemDialog chooser(hero, prompt);
    chooser.show();
    // Slot 2 is empty here and stays disabled; slot 0 holds a sword, which can be checked but is
    // refused on OK.
    EXPECT_FALSE(chooser.slotButton(2)->isEnabled());
    chooser.slotButton(0)->setChecked(true);
    QTest::mouseClick(chooser.okButton(), Qt::LeftButton);
    // The refusal goes through the prompt and leaves the chooser open for another pick.
    EXPECT_EQ(prompt.texts(), Texts{"You can't use that now."});
    EXPECT_TRUE(chooser.isVisible());
    chooser.slotButton(1)->setChecked(true);
    QTest::mouseClick(chooser.okButton(), Qt::LeftButton);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.slot(), 1);
}

// A chooser with nothing to choose says why in one line, read as its description.
TEST(BattleChoosers, EmptyChoosersSayWhy) {
    Character hero;
    ScriptedPrompt prompt;
    BattleItemDialog items(hero, prompt);
    BattleMimicDialog skills(hero);
    // chooser, its line
    const std::pair<QDialog*, QString> choosers[] = {
        {&items, "You carry nothing: medicine and throwing weapons can be used in battle."},
        {&skills, "You have no mimic skill yet: Study copies one from an opponent who has it."},
    };
    // Each empty chooser shows exactly one visible label, and that label's text is also its
    // accessible description.
    for (const auto& [chooser, why] : choosers) {
        chooser->show();
        QStringList shown;
        for (QLabel* label : chooser->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                shown << label->text();
            }
        }
        EXPECT_EQ(shown, QStringList{why});
        EXPECT_EQ(chooser->accessibleDescription(), why);
    }
    hero.inventory[0] = korvo::test::medicine(5, 0);
    hero.mimicSkills[3] = 1;
    // These choosers are temporaries that are never shown; findChildren also finds hidden
    // children, so an empty result means no label was created at all.
    EXPECT_TRUE(BattleItemDialog(hero, prompt).findChildren<QLabel*>().isEmpty());
    EXPECT_TRUE(BattleMimicDialog(hero).findChildren<QLabel*>().isEmpty());
}

TEST(BattleMagicDialog, LabelsEachPageWithFullCostsAndEnablesAffordableSpells) {
    Character hero;
    hero.abilities[abilityIndex(Ability::HalfMp)] = 1;
    hero.spells[0][0] = hero.spells[0][5] = hero.spells[1][7] = 1;
    hero.maxMp = hero.mp = 3;
    BattleMagicDialog chooser(hero);
    EXPECT_EQ(chooser.spellButton(0)->text(), "Fireball - 1");
    EXPECT_TRUE(chooser.spellButton(0)->isEnabled());
    // HalfMp would halve Silence's 4 to 2, within the 3 MP, yet the button is disabled:
    // affordability is judged on the full cost shown on the label.
    EXPECT_FALSE(chooser.spellButton(5)->isEnabled());  // Silence costs 4 in full
    EXPECT_FALSE(chooser.spellButton(1)->isEnabled());  // not learned
    // After switching to the second tab, spellButton(7) is the button for spells[1][7], which is
    // learned, so it reads Meteor.
    chooser.levelTabs()->setCurrentIndex(1);
    EXPECT_EQ(chooser.spellButton(7)->text(), "Meteor - 12");
}

TEST(SpoilsDialog, OffersWhatIsWorthSomethingInSlotOrder) {
    Character opponent;
    opponent.equipment[Slot::SecondAccessory] = korvo::test::ammunition(7, 12);
    opponent.equipment[Slot::SecondAccessory].name = "Arrows";
    opponent.inventory[2] = korvo::test::accessory("Ring");
    ScriptedPrompt prompt;
    SpoilsDialog spoils(opponent, prompt);
    EXPECT_EQ(spoils.windowTitle(), "The spoils of victory");
    // The arrows in the second accessory slot show as button 4 with their count of 12, and the
    // ring from inventory index 2 as button 7.
    EXPECT_EQ(spoils.slotButton(4)->text(), "12 Arrows");
    EXPECT_TRUE(spoils.slotButton(4)->isEnabled());
    EXPECT_TRUE(spoils.slotButton(7)->isEnabled());
    EXPECT_FALSE(spoils.slotButton(0)->isEnabled());
    // Nothing is checked at first, so taking something is always an explicit choice.
    for (int slot = 0; slot < kSpoilsSlots; ++slot) {
        EXPECT_FALSE(spoils.slotButton(slot)->isChecked());
    }
    spoils.slotButton(7)->setChecked(true);
    QTest::mouseClick(spoils.okButton(), Qt::LeftButton);
    // Choosing a slot accepts without any question, so the prompt stays empty.
    EXPECT_EQ(spoils.selection(), 7);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(SpoilsDialog, TakingNothingIsAskedFirst) {
    Character opponent;
    // The prompt answers No the first time and Yes the second, so each answer is seen on one OK
    // press.
    ScriptedPrompt prompt({Answer::No, Answer::Yes});
    SpoilsDialog spoils(opponent, prompt);
    spoils.show();
    QTest::mouseClick(spoils.okButton(), Qt::LeftButton);
    // No to the question keeps the dialog open with nothing taken; the Yes on the second press
    // accepts it with selection -1.
    EXPECT_TRUE(spoils.isVisible());
    QTest::mouseClick(spoils.okButton(), Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), (Texts{"Really take nothing?", "Really take nothing?"}));
    EXPECT_EQ(spoils.result(), QDialog::Accepted);
    EXPECT_EQ(spoils.selection(), -1);
}

TEST(SpoilsDialog, ADoubleEnterKeepsTheDialogOpen) {
    Character opponent;
    opponent.inventory[3] = korvo::test::accessory("Ring");
    MessageBoxPrompt prompt;
    SpoilsDialog spoils(opponent, prompt);
    spoils.show();
    // With nothing checked the focus starts on OK, so one Return asks the question at once.
    EXPECT_EQ(spoils.focusWidget(), spoils.okButton());  // nothing is checked
    QString question;
    test::onNextModal([&question](QDialog& box) {
        question = qobject_cast<QMessageBox*>(&box)->text();
        // A second Return, on the real message box, presses that box's default button; the spoils
        // dialog stays open afterwards, so that default does not take nothing.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::keyClick(spoils.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(question, "Really take nothing?");
    EXPECT_TRUE(spoils.isVisible());
    EXPECT_EQ(spoils.selection(), -1);
}

TEST(OpponentSelectDialog, OkNeedsASelection) {
    OpponentSelectDialog select;
    EXPECT_EQ(select.groups()->count(), 10);
    EXPECT_EQ(select.groups()->item(3)->text(), "Warriors");
    // OK stays disabled until a row of the ten groups is current; after selecting row 3, group()
    // returns that row.
    EXPECT_FALSE(select.okButton()->isEnabled());
    select.groups()->setCurrentRow(3);
    EXPECT_TRUE(select.okButton()->isEnabled());
    QTest::mouseClick(select.okButton(), Qt::LeftButton);
    EXPECT_EQ(select.group(), 3);
    EXPECT_EQ(select.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace korvo::gui
