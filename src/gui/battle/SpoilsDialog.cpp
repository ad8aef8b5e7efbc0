#include "SpoilsDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "Prompt.h"
#include "ui/Placement.h"
#include "ui/SlotButtons.h"

namespace korvo::gui {

SpoilsDialog::SpoilsDialog(const Character& opponent, Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      group_(new QButtonGroup(this)),
      ok_(new QPushButton(tr("OK"), this)) {
    setWindowTitle(tr("The spoils of victory"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const QSize buttonSize = dialogUnits(this, 76, 12);
    constexpr int kRows = 5;
    for (int slot = 0; slot < kSpoilsSlots; ++slot) {
        auto* button = new QRadioButton(this);
        showSlotItem(button, spoilsItem(opponent, slot));
        button->setMinimumSize(buttonSize);
        button->setEnabled(canTakeSpoils(opponent, slot));
        group_->addButton(button, slot);
        grid->addWidget(button, slot % kRows, slot / kRows);
        buttons_[slot] = button;
    }
    moveCheckWithFocus(group_);
    grid->addWidget(ok_, kRows, 0, 1, kSpoilsSlots / kRows, Qt::AlignHCenter);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SpoilsDialog::okClicked);
    // Nothing is checked at first and the keyboard starts on OK, so a second Enter after the
    // victory box asks before taking nothing; Tab or an arrow key goes to the first item that
    // can be taken, and checks it.
    ok_->setFocus(Qt::OtherFocusReason);
}

void SpoilsDialog::okClicked() {
    selection_ = group_->checkedId();
    if (selection_ >= 0) {
        accept();
        return;
    }
    if (reallyTakeNothing()) {
        accept();
    }
}

void SpoilsDialog::reject() {
    // Mended: Escape and the close box threw the spoils away without the question.
    selection_ = -1;
    if (reallyTakeNothing()) {
        QDialog::reject();
    }
}

bool SpoilsDialog::reallyTakeNothing() {
    // Mended: the box defaults to No, so a double Enter does not throw the spoils away.
    return prompt_.askWithDefault("Really take nothing?", Buttons::YesNo, Icon::Question,
                                  Answer::No) == Answer::Yes;
}

}  // namespace korvo::gui
