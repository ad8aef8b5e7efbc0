/*
 * Builds the modal choice between the Wait and Active battle clocks. A question spans the grid's
 * top row, then each button gets its own row with its sentence. Clicking a button stores its mode
 * in clock_ and accepts the dialog. Wait is the default button and starts with the focus.
 */
#include "ClockChoiceDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/ProgramIcon.h"
#include "ui/SpokenNames.h"

namespace korvo::gui {

ClockChoiceDialog::ClockChoiceDialog(QWidget* parent)
    : QDialog(parent),
      wait_(new QPushButton(tr("&Wait"), this)),
      active_(new QPushButton(tr("&Active"), this)) {
    setWindowTitle(tr("Battle clock"));
    setWindowIcon(programIcon());
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* question =
        new QLabel(tr("How should the battle clock run? Options can change it later."), this);
    grid->addWidget(question, 0, 0, 1, 2);
    // Ordered like the button loop below: row 1 takes the first sentence and row 2 the second.
    const QString sentences[] = {
        tr("The clock stops while your turn is ready, so you can read and think."),
        tr("The clock runs while you choose, as in the game's own battles: be quick.")};
    int row = 1;
    for (QPushButton* button : {wait_, active_}) {
        auto* sentence = new QLabel(sentences[row - 1], this);
        // The sentence beside each button is also passed to setDescription for that button.
        setDescription(button, sentence->text());
        grid->addWidget(button, row, 0);
        grid->addWidget(sentence, row, 1);
        ++row;
    }
    connect(wait_, &QPushButton::clicked, this, [this] {
        clock_ = ClockMode::Wait;
        accept();
    });
    connect(active_, &QPushButton::clicked, this, [this] {
        clock_ = ClockMode::Active;
        accept();
    });
    wait_->setDefault(true);
    wait_->setFocus();
}

}  // namespace korvo::gui
