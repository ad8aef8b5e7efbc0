#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvo::gui {

// Asks for the hero's name. OK is enabled only for a name that can become the savegame's file
// name; a short line says what is wrong with any other. There is no Cancel: closing the dialog
// takes the name as typed.
class NameEntryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NameEntryDialog(QWidget* parent = nullptr);

    // The name typed, or an empty name when what was typed cannot be a hero's name.
    std::string name() const;

    QLineEdit* nameEdit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* problemLabel() const { return problem_; }

private:
    void nameEdited();

    QLineEdit* edit_;
    QPushButton* ok_;
    QLabel* problem_;
};

}  // namespace korvo::gui
