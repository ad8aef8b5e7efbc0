#pragma once

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <array>

#include "ChoiceKeys.h"
#include "SpokenNames.h"
#include "Text.h"
#include "model/Item.h"

namespace korvo::gui {

// N radio buttons in one group, in two columns (the first half on the left, top to bottom),
// with ids 0..N-1, in the first rows of `grid`. The check moves with the keyboard.
template <int N>
std::array<QRadioButton*, N> addSlotButtons(QWidget* parent, QButtonGroup* group,
                                            QGridLayout* grid) {
    std::array<QRadioButton*, N> buttons{};
    const int rows = N / 2;
    const int width = parent->fontMetrics().averageCharWidth() * 24;
    // An empty slot stands as tall as a named one, so rows stay evenly spaced and the window
    // keeps its size whatever the names.
    const int height = QRadioButton(QStringLiteral("Xg"), parent).sizeHint().height();
    for (int i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(parent);
        buttons[i]->setMinimumSize(width, height);
        group->addButton(buttons[i], i);
        grid->addWidget(buttons[i], i % rows, i < rows ? 0 : 1);
    }
    moveCheckWithFocus(group);
    return buttons;
}

// Puts the keyboard on the checked button of `group` or, when none is checked, on the first
// enabled one, which it checks: what the keyboard is on is what Enter takes. Returns whether a
// button took the keyboard.
inline bool focusCheckedButton(const QButtonGroup* group) {
    QAbstractButton* target = group->checkedButton();
    for (QAbstractButton* button : group->buttons()) {
        if (target == nullptr && button->isEnabled()) {
            target = button;
        }
    }
    if (target == nullptr || !target->isEnabled()) {
        return false;
    }
    target->setChecked(true);
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

// The caption of a slot button: the item's name as the game shows it. Radio buttons would take
// an ampersand for a mnemonic, so it is doubled.
inline QString slotCaption(const Item& item) {
    return toQString(item.displayName()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Shows `item` on a slot button; a screen reader says its name, or "empty slot".
inline void showSlotItem(QAbstractButton* button, const Item& item) {
    button->setText(slotCaption(item));
    setSpokenName(button, spokenSlot(toQString(item.displayName())));
}

// Shows a caption on a slot button; a screen reader says it, or "empty slot".
inline void showSlotCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    setSpokenName(button, spokenSlot(caption));
}

}  // namespace korvo::gui
