#pragma once

#include <QDialog>
#include <array>

#include "model/Abilities.h"

class QLabel;

namespace korvo::gui {

class StatusPanel;

// The mimic skills the hero has copied in battle, each in its fixed place.
class MimicSkillsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit MimicSkillsDialog(StatusPanel& panel, QWidget* parent = nullptr);

    QLabel* skillLabel(int skill) const { return labels_[skill]; }

private:
    std::array<QLabel*, kMimicSkillCount> labels_{};
};

}  // namespace korvo::gui
