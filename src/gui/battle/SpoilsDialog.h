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
// or confirms taking nothing (OK with nothing chosen, Escape or the close box).
class SpoilsDialog final : public QDialog {
    Q_OBJECT

public:
    SpoilsDialog(const Character& opponent, Prompt& prompt, QWidget* parent = nullptr);

    // The chosen spoils slot, 0 to 14, or -1 for nothing.
    int selection() const { return selection_; }
    QRadioButton* slotButton(int slot) const { return buttons_[slot]; }
    QPushButton* okButton() const { return ok_; }

protected:
    void reject() override;

private:
    void okClicked();
    // Asks "Really take nothing?"; true on Yes.
    bool reallyTakeNothing();

    Prompt& prompt_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kSpoilsSlots> buttons_{};
    QPushButton* ok_;
    int selection_ = -1;
};

}  // namespace korvo::gui
