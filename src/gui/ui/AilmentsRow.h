#pragma once

#include <QWidget>

#include "model/Bits.h"

class QGridLayout;

namespace korvo::gui {

// The ailments a character has, each as its picture and its name, a few to a line. A screen
// reader says them as the row's name: "Ailments: Poison, Sleep".
class AilmentsRow final : public QWidget {
    Q_OBJECT

public:
    explicit AilmentsRow(QWidget* parent = nullptr);

    // Shows the ailments of `ailments`; nothing is redrawn while they stay the same.
    void showAilments(AilmentSet ailments);
    AilmentSet shown() const { return shown_; }
    // The names shown, in order.
    QStringList names() const;

private:
    QGridLayout* grid_;
    AilmentSet shown_ = 0;
    bool drawn_ = false;
};

}  // namespace korvo::gui
