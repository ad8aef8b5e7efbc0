#pragma once

#include <QDialog>
#include <array>

#include "battle/Visit.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace korvo {
class Prompt;
}

namespace korvo::gui {

// Everything the beaten opponent wore and carried; the player takes one item worth something,
// or confirms taking nothing.
class SpoilsDialog final : public QDialog {
    Q_OBJECT

public:
    SpoilsDialog(const Character& opponent, Prompt& prompt, QWidget* parent = nullptr);

    // The chosen spoils slot, 0 to 14, or -1 for nothing.
    int selection() const { return selection_; }
    QRadioButton* slotButton(int slot) const { return buttons_[slot]; }
    QPushButton* okButton() const { return ok_; }

private:
    void okClicked();

    Prompt& prompt_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kSpoilsSlots> buttons_{};
    QPushButton* ok_;
    int selection_ = -1;
};

}  // namespace korvo::gui
