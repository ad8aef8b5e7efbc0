/*
 * Builds the main menu as eight radio choices in a two-column grid, with OK and Options below
 * them. The menu never closes itself: OK emits the checked choice, Options emits optionsRequested,
 * and the close box or Escape emits closeRequested. The listener decides what happens next.
 */
#include "MainMenuDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "ui/ChoiceKeys.h"
#include "ui/ProgramIcon.h"

namespace korvo::gui {

MainMenuDialog::MainMenuDialog(QWidget* parent)
    : QDialog(parent),
      ok_(new QPushButton(tr("&OK"), this)),
      options_(new QPushButton(tr("O&ptions..."), this)) {
    setWindowTitle(tr("Main Menu"));
    setWindowIcon(programIcon());
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    const QString labels[kChoices] = {tr("&Korvo"),  tr("A&bilities"), tr("&Inventory"),
                                      tr("S&tatus"), tr("&Shop"),      tr("Apot&hecary"),
                                      tr("Sa&ve"),   tr("E&xit")};
    auto* group = new QButtonGroup(this);
    for (int choice = 0; choice < kChoices; ++choice) {
        buttons_[choice] = new QRadioButton(labels[choice], this);
        group->addButton(buttons_[choice], choice);
        // Choice n goes to row n/2, column n%2, so the eight choices fill rows 0 to 3 and OK lands
        // on row 4.
        grid->addWidget(buttons_[choice], choice / 2, choice % 2);
    }
    buttons_[choice_]->setChecked(true);
    moveCheckWithFocus(group);
    grid->addWidget(ok_, kChoices / 2, 0, 1, 2, Qt::AlignHCenter);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &MainMenuDialog::okClicked);
    // Not one of the eight choices: it neither reads nor changes the checked one. Its key is Alt+P,
    // as Alt+O is OK's.
    grid->addWidget(options_, kChoices / 2 + 1, 0, 1, 2, Qt::AlignHCenter);
    connect(options_, &QPushButton::clicked, this, &MainMenuDialog::optionsRequested);
}

void MainMenuDialog::okClicked() {
    // The last checked button wins; if none is checked, choice_ keeps its previous value and that
    // value is emitted.
    for (int choice = 0; choice < kChoices; ++choice) {
        if (buttons_[choice]->isChecked()) {
            choice_ = choice;
        }
    }
    emit choiceMade(choice_);
}

void MainMenuDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; only the listener of closeRequested can close it.
    event->ignore();
    emit closeRequested();
}

// Overriding reject keeps Escape from hiding the dialog; it only reports the request.
void MainMenuDialog::reject() {
    emit closeRequested();
}

}  // namespace korvo::gui
