#pragma once

#include <QDialog>

#include "battle/BattleOptions.h"

class QPushButton;

namespace korvo::gui {

// Asked once, before the first battle, while no battle clock has been chosen: Wait or Active,
// each button with one sentence beside it. Wait is highlighted, so Enter takes it. Escape
// chooses nothing.
class ClockChoiceDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ClockChoiceDialog(QWidget* parent = nullptr);

    // The clock chosen; meaningful when the dialog was accepted.
    ClockMode clock() const { return clock_; }
    QPushButton* clockButton(ClockMode mode) const {
        return mode == ClockMode::Wait ? wait_ : active_;
    }

private:
    QPushButton* wait_;
    QPushButton* active_;
    ClockMode clock_ = ClockMode::Wait;
};

}  // namespace korvo::gui
