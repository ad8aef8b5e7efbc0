#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvo::gui {

// Shown when the hero has fallen in the Korvo. The fallen hero is lost back to the last save,
// which was not touched; the player goes on from that save, starts another hero or quits.
// Only "Quit" (or Alt+Q) ends the run: Escape does nothing here, and the window has no close box.
class FallenDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Choice { LastSave, AnotherHero, Quit };

    // "Continue from the last save" is offered only when the hero has a savegame. `wayBack`, when
    // not empty, follows the message: how to get on from a last save that comes back in danger.
    FallenDialog(const QString& heroName, bool hasSavegame, QWidget* parent = nullptr,
                 const QString& wayBack = {});

    Choice choice() const { return choice_; }
    QLabel* message() const { return message_; }
    QPushButton* lastSaveButton() const { return lastSave_; }
    QPushButton* anotherHeroButton() const { return anotherHero_; }
    QPushButton* quitButton() const { return quit_; }

public slots:
    // Escape: nothing.
    void reject() override;

private:
    void choose(Choice choice);

    QLabel* message_;
    QPushButton* lastSave_;
    QPushButton* anotherHero_;
    QPushButton* quit_;
    Choice choice_ = Choice::Quit;
};

}  // namespace korvo::gui
