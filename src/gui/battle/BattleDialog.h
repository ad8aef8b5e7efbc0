#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "Prompt.h"
#include "battle/Battle.h"
#include "battle/BattleScreen.h"

class QProgressBar;
class QPushButton;

namespace korvo::gui {

class BattleLogView;
class StatusPanel;
struct Session;

// The battle screen: five commands, the two turn gauges and the eight-line log over the core's
// battle. A clock ticks the battle every 100 milliseconds and stands still while a chooser or a
// message box of the battle is open. The screen has no caption bar, and neither Escape nor a
// close request ends the battle.
class BattleDialog final : public QDialog, private BattleScreen {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 100;

    // The session's hero, beside the session's hero panel, fights `opponent`, shown on
    // `opponentPanel`.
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
    bool clockRunning() const { return clock_.isActive(); }

    // One tick of the battle clock, as the timer runs it.
    void tick();

    // Runs `show` (a page the battle did not raise, such as the help page) with the clock
    // stopped; afterwards the clock runs on only if it ran before.
    void withClockStopped(const std::function<void()>& show);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The battle's message boxes: each stops the clock and shows the battle as it stands before
    // it opens; whoever started the command restarts the clock if the battle goes on.
    class BoxPrompt final : public Prompt {
    public:
        BoxPrompt(BattleDialog& screen, Prompt& boxes) : screen_(screen), boxes_(boxes) {}
        Answer ask(std::string_view text, Buttons buttons, Icon icon) override;

    private:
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

    StatusPanel& heroPanel_;
    StatusPanel& opponentPanel_;
    BoxPrompt prompt_;
    std::unique_ptr<Battle> battle_;
    QTimer clock_;
    std::array<QPushButton*, kCommandCount> buttons_{};
    QProgressBar* heroGauge_;
    QProgressBar* opponentGauge_;
    BattleLogView* log_;
};

}  // namespace korvo::gui
