#pragma once

#include <QDialog>
#include <array>

#include "model/Character.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace korvo::gui {

struct Session;

// The hero's ten carried items: use or equip one, examine it, or drop it. The three actions are
// offered only on a slot that holds an item.
class InventoryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit InventoryDialog(Session& session, QWidget* parent = nullptr);

    QRadioButton* slotButton(int slot) const { return slots_[slot]; }
    QPushButton* useButton() const { return use_; }
    QPushButton* examineButton() const { return examine_; }
    QPushButton* dropButton() const { return drop_; }
    int selection() const;

private:
    void relabel();
    void enableActions();
    void useClicked();
    void examineClicked();
    void dropClicked();

    Session& session_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kInventorySlots> slots_{};
    QPushButton* use_;
    QPushButton* examine_;
    QPushButton* drop_;
};

}  // namespace korvo::gui
