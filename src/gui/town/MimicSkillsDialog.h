#pragma once

#include <QDialog>
#include <array>

#include "model/Character.h"

class QLabel;

namespace korvo::gui {

// The mimic skills the hero has copied in battle, each in its fixed place.
class MimicSkillsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit MimicSkillsDialog(const Character& hero, QWidget* parent = nullptr);

    QLabel* skillLabel(int skill) const { return labels_[skill]; }

private:
    std::array<QLabel*, kMimicSkillCount> labels_{};
};

}  // namespace korvo::gui
