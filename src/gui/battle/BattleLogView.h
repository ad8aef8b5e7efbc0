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
class BattleLogView final : public QFrame {
    Q_OBJECT

public:
    explicit BattleLogView(QWidget* parent = nullptr);

    // Shows the log's screen lines; the lines written since the last call are announced. The
    // log's history counts them, so a log that drops its history announces nothing.
    void showLog(const BattleLog& log);
    // While it is the hero's turn the spoken text ends with "Your turn."; its start is announced.
    void setHeroTurn(bool heroTurn);

    QStringList lines() const;
    // What a screen reader reads: the lines written so far, then the turn line.
    QString spokenText() const;

private:
    QString spokenLines() const;
    void announce(int position, const QString& text);

    std::array<QLabel*, BattleLog::kLines> lines_{};
    std::size_t written_ = 0;
    bool heroTurn_ = false;
};

}  // namespace korvo::gui
