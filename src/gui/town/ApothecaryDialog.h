#pragma once

#include <QDialog>
#include <array>

#include "town/Apothecary.h"

class QPushButton;

namespace korvo::gui {

struct Session;

// Five services, each on a button captioned with its price; a click buys at once. "Heal HP" with
// too little money offers what the money buys.
class ApothecaryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ApothecaryDialog(Session& session, QWidget* parent = nullptr);

    QPushButton* cureButton(Cure cure) const { return buttons_[static_cast<int>(cure)]; }

private:
    void showPrices();

    Session& session_;
    std::array<QPushButton*, kCures> buttons_{};
};

}  // namespace korvo::gui
