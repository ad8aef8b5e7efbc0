#pragma once

#include <QFrame>
#include <QStringList>
#include <array>
#include <cstddef>

#include "battle/BattleLog.h"

class QLabel;

namespace korvo::gui {

// The battle's eight log lines in a sunken frame. A screen reader reads them as one text, one
// line after another, and is told each new line as it comes and when the hero's turn begins.
//
// The player can read back through the whole battle: PgUp and the mouse wheel show older lines,
// PgDn newer ones, End the newest and Home the oldest. The log takes the keyboard focus with Tab,
// so a screen reader reads the lines in view. While it shows older lines, new ones wait below
// and the view stays where it is.
class BattleLogView final : public QFrame {
    Q_OBJECT

public:
    explicit BattleLogView(QWidget* parent = nullptr);

    // Shows the log's screen lines, or older ones while the player reads back; the lines written
    // since the last call are announced when the newest are in view. The log's history counts
    // them, so a log that drops its history announces nothing.
    void showLog(const BattleLog& log);
    // The keys that read back: PgUp, PgDn, Home and End. False for any other key.
    bool scrollByKey(int key);
    // How many lines back from the newest the view stands.
    std::size_t linesBack() const { return back_; }
    // While it is the hero's turn the spoken text ends with "Your turn."; its start is announced.
    void setHeroTurn(bool heroTurn);

    QStringList lines() const;
    // What a screen reader reads: the lines written so far, then the turn line.
    QString spokenText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showLines();
    void scrollTo(std::size_t back);
    QString spokenLines() const;
    void announce(int position, const QString& text);
    // Where the marks for older and newer lines stand: a strip at the right of the lines.
    int markWidth() const;
    QRect markArea() const;

    std::array<QLabel*, BattleLog::kLines> lines_{};
    std::size_t written_ = 0;
    const BattleLog* log_ = nullptr;
    std::size_t back_ = 0;
    int wheelRest_ = 0;  // a wheel turn too small for a line yet
    bool heroTurn_ = false;
};

}  // namespace korvo::gui
