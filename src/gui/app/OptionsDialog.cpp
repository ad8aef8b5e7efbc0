/*
 * Shows the battle options as two radio groups, each with one button checked according to the enum
 * value passed in. options() reads the values back from whichever buttons are checked. The dialog
 * itself changes nothing, and the caller keeps options() only when the dialog was accepted.
 */
#include "OptionsDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvo::gui {

namespace {

// A titled group of radio buttons, one checked.
template <std::size_t N>
QGroupBox* radioGroup(const QString& title, const std::array<QString, N>& captions, int checked,
                      std::array<QRadioButton*, N>& buttons, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    // The button group, owned by the box, makes its buttons exclusive, and each button's id is its
    // index.
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(captions[i], box);
        group->addButton(buttons[i], static_cast<int>(i));
        layout->addWidget(buttons[i]);
    }
    // `checked` must lie in 0..N-1, since it indexes the array unchecked; the enum value passed in
    // is used directly as that index.
    buttons[static_cast<std::size_t>(checked)]->setChecked(true);
    return box;
}

// Turns the index of the first checked button into the enum, so enum values must follow caption
// order. For example, the third speed button checked gives BattleSpeed(2). With none checked, it
// yields Value{}, the enum's zero value.
template <typename Value, std::size_t N>
Value checkedOf(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i) {
        if (buttons[i]->isChecked()) {
            return Value(i);
        }
    }
    return Value{};
}

}  // namespace

OptionsDialog::OptionsDialog(const BattleOptions& options, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(
        radioGroup(tr("Battle clock"),
                   std::array<QString, 2>{tr("&Active: the clock runs while you choose (the "
                                             "game's own)"),
                                          tr("&Wait: the clock stops while your turn is ready")},
                   int(options.clock), clockButtons_, this));
    layout->addWidget(radioGroup(tr("Battle speed"),
                                 std::array<QString, 3>{tr("&Slow"), tr("&Normal"), tr("&Fast")},
                                 int(options.speed), speedButtons_, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    ok_->setText(tr("OK"));
    cancel_->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The keyboard starts on the clock choice currently in force.
    clockButton(options.clock)->setFocus();
}

// Reads the buttons, not the options given to the constructor, so the result reflects the screen
// even after Cancel; result() tells whether to keep it.
BattleOptions OptionsDialog::options() const {
    return {checkedOf<ClockMode>(clockButtons_), checkedOf<BattleSpeed>(speedButtons_)};
}

}  // namespace korvo::gui
