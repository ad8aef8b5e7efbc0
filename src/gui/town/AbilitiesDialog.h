#pragma once

#include <QDialog>
#include <array>

#include "model/Abilities.h"

class QCheckBox;
class QPushButton;

namespace korvo {
class Random;
}

namespace korvo::gui {

class StatusPanel;

// The sixteen abilities as check boxes: clicking an unlearned one offers it for its points.
// The "---" buttons beside "Magic" and "Mimic" open the spell screen and the mimic skills list.
class AbilitiesDialog final : public QDialog {
    Q_OBJECT

public:
    AbilitiesDialog(StatusPanel& panel, Random& random, QWidget* parent = nullptr);

    QCheckBox* abilityBox(Ability ability) const { return boxes_[abilityIndex(ability)]; }
    QPushButton* magicButton() const { return magicButton_; }
    QPushButton* mimicButton() const { return mimicButton_; }

private:
    void refresh();
    void abilityClicked(Ability ability);

    StatusPanel& panel_;
    Random& random_;
    std::array<QCheckBox*, kAbilityCount> boxes_{};
    QPushButton* magicButton_;
    QPushButton* mimicButton_;
};

}  // namespace korvo::gui
