#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace korvo::gui {

// The ten opponent groups; OK (the default button) is enabled while one is selected, and Enter or
// a double click chooses only a selected group. Each group's tooltip and accessible description
// name whom it may draw, from `opponentNames` (the database's names by entry; counted only,
// without them).
class OpponentSelectDialog final : public QDialog {
    Q_OBJECT

public:
    explicit OpponentSelectDialog(QWidget* parent = nullptr,
                                  const std::vector<std::string>& opponentNames = {});

    // The chosen group, 0 to 9, or -1 when the dialog was left without a choice.
    int group() const { return group_; }
    QListWidget* groups() const { return list_; }
    QPushButton* okButton() const { return ok_; }

private:
    QListWidget* list_;
    QPushButton* ok_ = nullptr;
    int group_ = -1;
};

}  // namespace korvo::gui
