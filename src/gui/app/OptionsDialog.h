#pragma once

#include <QDialog>
#include <array>

#include "battle/BattleOptions.h"

class QRadioButton;
class QPushButton;

namespace korvo::gui {

// "Options": the battle clock (Active or Wait) and the battle speed, as radio buttons. OK keeps
// the choice, Cancel and Escape leave the options as they were.
class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(const BattleOptions& options, QWidget* parent = nullptr);

    // The options as chosen on the screen.
    BattleOptions options() const;

    QRadioButton* clockButton(ClockMode mode) const { return clockButtons_[int(mode)]; }
    QRadioButton* speedButton(BattleSpeed speed) const { return speedButtons_[int(speed)]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    std::array<QRadioButton*, 2> clockButtons_{};
    std::array<QRadioButton*, 3> speedButtons_{};
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace korvo::gui
