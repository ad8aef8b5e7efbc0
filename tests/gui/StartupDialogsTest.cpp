/*
 * Checks the windows a run opens with: the name entry dialog's OK button, problem label and
 * closing paths, the How to play page's keyboard focus, the main menu's choice signal, mnemonics
 * and exit requests, and the application's handling of an exception thrown from an event handler.
 * Each test builds its own dialog on the stack, and the main menu tests give the menu a status
 * panel. The GuardedApplication test needs the running QCoreApplication instance to be a
 * GuardedApplication, and it installs a do-nothing reporter again before it returns.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "Prompt.h"
#include "app/HowToPlayDialog.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "ui/GuardedApplication.h"
#include "ui/StatusPanel.h"

namespace korvo::gui {
namespace {

TEST(NameEntryDialog, OkFollowsTheName) {
    NameEntryDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Enter your name");
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.nameEdit(), "Ann");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.nameEdit()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // An empty name only disables OK; it gives no reason, so the problem label stays hidden.
    EXPECT_TRUE(dialog.problemLabel()->isHidden());
}

TEST(NameEntryDialog, ANameThatIsNoPlainFileNameIsRefusedWithAReason) {
    NameEntryDialog dialog;
    QTest::keyClicks(dialog.nameEdit(), "../Ann");
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(dialog.problemLabel()->isHidden());
    EXPECT_FALSE(dialog.problemLabel()->text().isEmpty());
    // Nothing was accepted, so name() stays empty even though text was typed.
    EXPECT_EQ(dialog.name(), "");
}

// Escape means no: closing the window, by Escape or its close box, takes no name.
TEST(NameEntryDialog, ClosingTakesNoName) {
    NameEntryDialog dialog;
    dialog.show();
    QTest::keyClicks(dialog.nameEdit(), "Sir Ann");
    // The typed text stays in the edit across close and show, so the Return at the end accepts
    // "Sir Ann" without it being typed again.
    dialog.close();
    EXPECT_EQ(dialog.name(), "");
    dialog.show();
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Escape);
    EXPECT_EQ(dialog.name(), "");
    dialog.show();
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.name(), "Sir Ann");
}

TEST(NameEntryDialog, EnterPressesOk) {
    NameEntryDialog dialog;
    dialog.show();
    QTest::keyClicks(dialog.nameEdit(), "Ann");
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// How to play opens with the keyboard on its page: PgDn reads on, Enter closes.
TEST(HowToPlayDialog, OpensOnThePageWherePgDnScrolls) {
    HowToPlayDialog help;
    help.show();
    help.activateWindow();
    // The focus check waits for the window to be active, because the keyboard focus is checked
    // only after that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    EXPECT_EQ(help.focusWidget(), help.page());
    QScrollBar* lines = help.page()->verticalScrollBar();
    // A page short enough to need no scrollbar would make the PgDn check prove nothing, so the
    // test stops here when the maximum is 0.
    ASSERT_GT(lines->maximum(), 0);
    QTest::keyClick(help.focusWidget(), Qt::Key_PageDown);
    EXPECT_GT(lines->value(), 0);
    QTest::keyClick(help.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(help.isVisible());
}

TEST(MainMenuDialog, OkReportsTheCheckedChoice) {
    StatusPanel panel;
    MainMenuDialog menu(&panel);
    QSignalSpy chosen(&menu, &MainMenuDialog::choiceMade);
    menu.show();

    // OK with nothing changed reports Korvo, the choice checked when the menu opens; Return then
    // reports Apothecary after it is checked by hand.
    QTest::mouseClick(menu.okButton(), Qt::LeftButton);
    menu.choiceButton(MainMenuDialog::Apothecary)->setChecked(true);
    QTest::keyClick(&menu, Qt::Key_Return);

    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), MainMenuDialog::Korvo);
    EXPECT_EQ(chosen[1][0].toInt(), MainMenuDialog::Apothecary);
    EXPECT_EQ(menu.choice(), MainMenuDialog::Apothecary);
}

TEST(MainMenuDialog, MnemonicsSelectAChoice) {
    StatusPanel panel;
    MainMenuDialog menu(&panel);
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    // One mnemonic per choice, indexed by choice number, so kChoices must not exceed these eight
    // letters.
    const char keys[] = {'K', 'B', 'I', 'T', 'S', 'H', 'V', 'X'};
    for (int choice = 0; choice < MainMenuDialog::kChoices; ++choice) {
        QTest::keyClick(menu.windowHandle(), keys[choice], Qt::AltModifier);
        // A mnemonic clicks its button after a short animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.choiceButton(choice)->isChecked(); }))
            << choice;
    }
}

TEST(MainMenuDialog, EscapeAndCloseAskToExit) {
    StatusPanel panel;
    MainMenuDialog menu(&panel);
    QSignalSpy closing(&menu, &MainMenuDialog::closeRequested);
    menu.show();
    QTest::keyClick(&menu, Qt::Key_Escape);
    menu.close();
    // Escape and close each emit closeRequested without hiding the menu, which gives a count of 2
    // with the menu still visible.
    EXPECT_EQ(closing.count(), 2);
    EXPECT_TRUE(menu.isVisible());
}

// An object whose event handler fails.
class Failing final : public QObject {
public:
    // Throws for every event it receives, including the User event sent below.
    bool event(QEvent*) override { throw std::runtime_error("the dice rolled away"); }
};

TEST(GuardedApplication, AnErrorInAnEventIsReportedAndTheGameGoesOn) {
    auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    QStringList reported;
    application->setErrorReporter([&](const QString& what) { reported << what; });
    Failing failing;
    QEvent event(QEvent::User);
    // sendEvent returns false once the exception is caught, and the reporter receives the
    // exception's message text.
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
    EXPECT_EQ(reported, QStringList{"the dice rolled away"});
    // The reporter above captures `reported` by reference, and the application outlives this test,
    // so a reporter that captures nothing is installed before `reported` goes out of scope.
    application->setErrorReporter([](const QString&) {});
}

}  // namespace
}  // namespace korvo::gui
