#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Prompt.h"
#include "battle/Battle.h"
#include "battle/BattleClock.h"
#include "battle/BattleScreen.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvo::gui {

class BattleLogView;
class StatusPanel;
struct Session;

// The battle screen: five commands, the two turn gauges and the eight-line log over the core's
// battle. A timer ticks the battle at the pace the player chose (every 100 milliseconds unless
// told otherwise) while the battle's clock runs; the screen holds the clock while a chooser, a
// message box or any other window is open over it. The screen has no caption bar, and neither
// Escape nor a close request ends the battle.
class BattleDialog final : public QDialog, private BattleScreen {
    Q_OBJECT

public:
    // The game's own period, at Normal speed.
    static constexpr int kTickMilliseconds = 100;

    // The session's hero, beside the session's hero panel, fights `opponent`, shown on
    // `opponentPanel`, at the session's battle pace.
    BattleDialog(Session& session, Character& opponent, StatusPanel& opponentPanel,
                 QWidget* parent = nullptr);
    ~BattleDialog() override;

    const Battle& battle() const { return *battle_; }
    QPushButton* commandButton(Command command) const {
        return buttons_[static_cast<int>(command)];
    }
    QProgressBar* heroGauge() const { return heroGauge_; }
    QProgressBar* opponentGauge() const { return opponentGauge_; }
    QStringList logLines() const;
    BattleLogView* logView() const { return log_; }
    // "Your turn." under the commands while they wait for the hero; the log is not touched.
    QLabel* turnCue() const { return turnCue_; }
    bool clockRunning() const { return clock_.isActive(); }
    int clockPeriod() const { return clock_.interval(); }

    // One tick of the battle clock, as the timer runs it; nothing while the clock is held.
    void tick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The battle's message boxes: each holds the clock and shows the battle as it stands before
    // it opens.
    class BoxPrompt final : public Prompt {
    public:
        BoxPrompt(BattleDialog& screen, Prompt& boxes) : screen_(screen), boxes_(boxes) {}
        Answer ask(std::string_view text, Buttons buttons, Icon icon) override;
        Answer askWithDetail(std::string_view text, std::string_view detail, Buttons buttons,
                             Icon icon) override;
        Answer askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                              Answer preset) override;

    private:
        // Shows the box that `box` opens, the battle held and shown as it stands.
        Answer over(const std::function<Answer()>& openBox);

        BattleDialog& screen_;
        Prompt& boxes_;
    };

    void showStatus(const Character& character) override;

    // Runs a command, shows what it did and closes the screen when the battle has ended.
    void act(const std::function<void()>& command);
    void abilityClicked();
    bool castChosenSpell();
    bool useChosenMimicSkill();
    void itemClicked();
    void showBattle();
    void enableCommand(int command, bool on);
    void showTurnCue();
    // Starts or stops the timer as the battle's clock says.
    void followClock();

    StatusPanel& heroPanel_;
    StatusPanel& opponentPanel_;
    BoxPrompt prompt_;
    std::unique_ptr<Battle> battle_;
    BattleClock battleClock_;
    // Taken while a modal window, whoever opened it, blocks the screen.
    std::optional<BattleClock::Hold> windowOver_;
    QTimer clock_;
    std::array<QPushButton*, kCommandCount> buttons_{};
    QProgressBar* heroGauge_;
    QProgressBar* opponentGauge_;
    QLabel* turnCue_;
    BattleLogView* log_;
};

}  // namespace korvo::gui
