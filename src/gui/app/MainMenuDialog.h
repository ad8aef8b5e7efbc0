#pragma once

#include <QDialog>
#include <array>

class QRadioButton;
class QPushButton;

namespace korvo::gui {

class StatusPanel;

// The main menu: eight choices and OK. It only selects and reports; the game carries the
// choice out.
class MainMenuDialog final : public QDialog {
    Q_OBJECT

public:
    enum Choice { Korvo, Abilities, Inventory, Status, Shop, Apothecary, Save, Exit };
    static constexpr int kChoices = 8;

    explicit MainMenuDialog(StatusPanel& statusPanel);

    StatusPanel& statusPanel() const { return statusPanel_; }
    int choice() const { return choice_; }
    QRadioButton* choiceButton(int choice) const { return buttons_[choice]; }
    QPushButton* okButton() const { return ok_; }

signals:
    void choiceMade(int choice);
    // The close box, Escape or "E&xit".
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void okClicked();

    StatusPanel& statusPanel_;
    int choice_ = Korvo;
    std::array<QRadioButton*, kChoices> buttons_{};
    QPushButton* ok_;
};

}  // namespace korvo::gui
