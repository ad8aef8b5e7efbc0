#pragma once

#include <QDialog>
#include <string>

class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvo::gui {

// Asks for the hero's name. OK is enabled only for a name that can become the savegame's file
// name; a short line says what is wrong with any other. There is no Cancel: Escape and the close
// box take no name, whatever is typed. The heroes saved in the game folder are offered as the
// player types (or presses Down), and the last hero played starts filled in and selected, so
// that Enter resumes the last game and typing replaces it.
class NameEntryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NameEntryDialog(QWidget* parent = nullptr);

    // The name typed when the player pressed OK (or Enter); an empty name when the window was
    // closed without it or what was typed cannot be a hero's name.
    std::string name() const;

    // Offers `heroes`, in this order, and fills in `lastHero`.
    void offerHeroes(const QStringList& heroes, const QString& lastHero);

    QLineEdit* nameEdit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* problemLabel() const { return problem_; }
    QCompleter* heroes() const { return heroes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameEdited();

    QLineEdit* edit_;
    QPushButton* ok_;
    QLabel* problem_;
    QCompleter* heroes_ = nullptr;
};

}  // namespace korvo::gui
