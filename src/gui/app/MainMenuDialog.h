#pragma once

#include <QDialog>
#include <array>

class QRadioButton;
class QPushButton;

namespace korvo::gui {

// The main menu: eight choices and OK, and "Options..." under them. It only selects and reports;
// the game carries the choice out.
class MainMenuDialog final : public QDialog {
    Q_OBJECT

public:
    enum Choice { Korvo, Abilities, Inventory, Status, Shop, Apothecary, Save, Exit };
    static constexpr int kChoices = 8;

    // The game opens it as a child of the hero's status panel.
    explicit MainMenuDialog(QWidget* parent = nullptr);

    int choice() const { return choice_; }
    QRadioButton* choiceButton(int choice) const { return buttons_[choice]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* optionsButton() const { return options_; }

signals:
    void choiceMade(int choice);
    void optionsRequested();
    // The close box, Escape or "E&xit".
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void okClicked();

    int choice_ = Korvo;
    std::array<QRadioButton*, kChoices> buttons_{};
    QPushButton* ok_;
    QPushButton* options_;
};

}  // namespace korvo::gui
