// The battle's pace as it is played in the real event loop: the Wait clock, and reading the log
// back.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "BattleArena.h"
#include "ModalHelpers.h"
#include "battle/BattleDialog.h"
#include "battle/BattleLogView.h"

namespace korvo::gui {
namespace {

// A Wait battle at Fast speed: the hero is ready after ten ticks, half a second, before any roll.
TEST(WaitBattle, LeftAloneAtTheHerosTurnNothingHappensThenAttackGoesOn) {
    // The hit roll 0 (< accuracy 46), no dice with bare hands, the goblin's evasion roll 99.
    Arena arena({0, 99});
    arena.session.battleOptions = {ClockMode::Wait, BattleSpeed::Fast};
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    screen.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen.commandButton(Command::Attack)->isEnabled(); }, 5000));
    const QStringList log = screen.logLines();
    const int opponentGauge = screen.opponentGauge()->value();
    EXPECT_FALSE(screen.clockRunning());
    // Beside the commands, and not in the log.
    EXPECT_TRUE(screen.turnCue()->isVisible());
    EXPECT_EQ(screen.turnCue()->text(), "Your turn.");
    EXPECT_EQ(screen.logLines(), QStringList(8, QString()));

    QTest::qWait(5000);
    EXPECT_EQ(arena.random.used(), 0u);
    EXPECT_EQ(screen.logLines(), log);
    EXPECT_EQ(screen.opponentGauge()->value(), opponentGauge);
    EXPECT_EQ(screen.heroGauge()->value(), Battle::kFullGauge);
    EXPECT_FALSE(screen.clockRunning());

    QTest::keyClick(screen.commandButton(Command::Attack), Qt::Key_Space);
    EXPECT_EQ(arena.random.used(), 2u);
    EXPECT_NE(screen.logLines(), log);
    EXPECT_FALSE(screen.turnCue()->isVisible());
    EXPECT_TRUE(screen.clockRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.heroGauge()->value() > 0; }, 5000));
    EXPECT_GT(screen.opponentGauge()->value(), opponentGauge);
}

TEST(WaitBattle, ACancelledChooserKeepsTheClockWaiting) {
    Arena arena;
    arena.session.battleOptions = {ClockMode::Wait, BattleSpeed::Normal};
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    arena.readyHero(screen);
    test::onNextModal([](QDialog& chooser) { chooser.reject(); });
    QTest::mouseClick(screen.commandButton(Command::Item), Qt::LeftButton);
    EXPECT_FALSE(screen.clockRunning());
    screen.tick();
    EXPECT_EQ(arena.random.used(), 0u);
    EXPECT_TRUE(screen.commandButton(Command::Attack)->isEnabled());
}

// Every battle screen ticks at the speed the player chose.
TEST(BattleSpeedOption, SetsTheTimersPeriod) {
    const std::pair<BattleSpeed, int> cases[] = {
        {BattleSpeed::Slow, 200}, {BattleSpeed::Normal, 100}, {BattleSpeed::Fast, 50}};
    for (const auto& [speed, period] : cases) {
        Arena arena;
        arena.session.battleOptions.speed = speed;
        BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
        EXPECT_EQ(screen.clockPeriod(), period);
    }
}

// The numbered lines "1" to "20" of a battle's log.
BattleLog twentyLines() {
    BattleLog log;
    for (int i = 1; i <= 20; ++i) {
        log.add(std::to_string(i));
    }
    return log;
}

void turnWheel(QWidget* widget, int notches) {
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Columns: the keys pressed (or a wheel turn, in notches up), and the top and bottom lines then
// shown.
struct ReadBackCase {
    const char* what;
    QList<Qt::Key> keys;
    int wheel;
    QString top;
    QString bottom;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST(BattleLogView, PgUpReadsBackAndEndShowsTheNewest) {
    const ReadBackCase cases[] = {
        {"AsItStands", {}, 0, "13", "20"},
        {"PgUp", {Qt::Key_PageUp}, 0, "5", "12"},
        {"PgUpTwice", {Qt::Key_PageUp, Qt::Key_PageUp}, 0, "1", "8"},  // no further back
        {"PgUpPgUpPgDn", {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}, 0, "9", "16"},
        {"PgUpEnd", {Qt::Key_PageUp, Qt::Key_End}, 0, "13", "20"},
        {"Home", {Qt::Key_Home}, 0, "1", "8"},
        {"PgDnAtTheNewest", {Qt::Key_PageDown}, 0, "13", "20"},
        {"WheelUp", {}, 1, "10", "17"},
        {"WheelUpTwice", {}, 2, "7", "14"},
        {"HomeWheelDown", {Qt::Key_Home}, -1, "4", "11"},
        {"KeypadPgUp", {Qt::Key_PageUp}, 0, "5", "12", Qt::KeypadModifier},
    };
    const BattleLog log = twentyLines();
    for (const ReadBackCase& c : cases) {
        BattleLogView view;
        view.show();
        view.showLog(log);
        view.setFocus();
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(&view, key, c.modifiers);
        }
        if (c.wheel != 0) {
            turnWheel(&view, c.wheel);
        }
        EXPECT_EQ(view.lines().front(), c.top) << c.what;
        EXPECT_EQ(view.lines().back(), c.bottom) << c.what;
        EXPECT_EQ(view.spokenText(), view.lines().join('\n'));
    }
}

TEST(BattleLogView, ReadingBackKeepsTheViewWhileNewLinesWaitBelow) {
    BattleLog log = twentyLines();
    BattleLogView view;
    view.showLog(log);
    QTest::keyClick(&view, Qt::Key_PageUp);
    log.add("21");
    view.showLog(log);
    EXPECT_EQ(view.lines().front(), "5");
    EXPECT_EQ(view.lines().back(), "12");
    EXPECT_FALSE(view.accessibleDescription().isEmpty());
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.lines().back(), "21");
    EXPECT_TRUE(view.accessibleDescription().isEmpty());
}

// What a screen reader hears of the log's text changes while it lives.
class TextChanges {
public:
    TextChanges() {
        heard_ = &changes;
        previous_ = QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }
    ~TextChanges() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }
    TextChanges(const TextChanges&) = delete;
    TextChanges& operator=(const TextChanges&) = delete;

    QStringList changes;  // the new text of every update

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::TextUpdated) {
            heard_->append(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
        }
    }
    static inline QStringList* heard_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST(BattleLogView, AScreenReaderHearsTheLinesReadBack) {
    const BattleLog log = twentyLines();
    BattleLogView view;
    view.showLog(log);
    TextChanges heard;
    QTest::keyClick(&view, Qt::Key_PageUp);
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_End);  // already there: nothing to hear
    EXPECT_EQ(heard.changes,
              (QStringList{"5\n6\n7\n8\n9\n10\n11\n12", "13\n14\n15\n16\n17\n18\n19\n20"}));
}

// Never rolls a 0: the goblin never acts and the hero parries again and again.
class NoZeros final : public Random {
public:
    int rand() override { return 1; }
};

TEST(BattleDialog, TheLogTakesTheFocusAndPgUpReadsBackFromTheCommands) {
    Arena arena;
    NoZeros random;
    Session session{arena.hero, arena.items, arena.prompt, random, {}, arena.heroPanel};
    BattleDialog screen(session, arena.opponent, arena.opponentPanel);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    for (int turn = 0; turn < 10; ++turn) {
        arena.readyHero(screen);
        // After a command the keyboard comes back to "Attack" with the next turn, not to the log.
        EXPECT_EQ(QApplication::focusWidget(), screen.commandButton(Command::Attack)) << turn;
        QTest::keyClick(screen.commandButton(Command::Parry), Qt::Key_Space);
    }
    screen.tick();
    const QStringList newest = screen.logLines();
    ASSERT_EQ(screen.battle().log().history().size(), 10u);

    QTest::keyClick(screen.commandButton(Command::Attack), Qt::Key_PageUp);
    EXPECT_EQ(screen.logView()->linesBack(), 2u);
    QTest::keyClick(screen.commandButton(Command::Attack), Qt::Key_End);
    EXPECT_EQ(screen.logView()->linesBack(), 0u);
    EXPECT_EQ(screen.logLines(), newest);

    // Tab goes from the last command to the log, and the hero's turn leaves a player who reads
    // back there.
    arena.readyHero(screen);
    screen.commandButton(Command::Panic)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen.logView());
    QTest::keyClick(screen.logView(), Qt::Key_PageUp);
    QTest::keyClick(screen.commandButton(Command::Parry), Qt::Key_Space);
    arena.readyHero(screen);
    EXPECT_EQ(QApplication::focusWidget(), screen.logView());
}

}  // namespace
}  // namespace korvo::gui
