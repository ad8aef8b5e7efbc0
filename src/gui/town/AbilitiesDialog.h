#pragma once

#include <QDialog>
#include <array>

#include "model/Abilities.h"

class QCheckBox;
class QPushButton;

namespace korvo::gui {

struct Session;

// The sixteen abilities as check boxes: clicking an unlearned one offers it for its points.
// The "---" buttons beside "Magic" and "Mimic" open the spell screen and the mimic skills list.
class AbilitiesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AbilitiesDialog(Session& session, QWidget* parent = nullptr);

    QCheckBox* abilityBox(Ability ability) const { return boxes_[abilityIndex(ability)]; }
    QPushButton* magicButton() const { return magicButton_; }
    QPushButton* mimicButton() const { return mimicButton_; }

private:
    void refresh();
    void abilityClicked(Ability ability);

    Session& session_;
    std::array<QCheckBox*, kAbilityCount> boxes_{};
    QPushButton* magicButton_;
    QPushButton* mimicButton_;
};

}  // namespace korvo::gui
