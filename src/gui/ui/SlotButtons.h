#pragma once

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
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

// Shows `item` on a slot button; a screen reader says its name, or "empty slot". A name longer
// than the button is cut with "…" and shown whole in the tooltip.
inline void showSlotItem(QAbstractButton* button, const Item& item) {
    const QString name = toQString(item.displayName());
    // The button's own width, or the width of the slot buttons before it has one.
    const int width =
        std::max(button->minimumWidth(), button->fontMetrics().averageCharWidth() * 24);
    const int room = width - 2 * button->fontMetrics().averageCharWidth() -
                     button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    // Mended: a long name widened its window past the screen.
    const QString shown = button->fontMetrics().elidedText(name, Qt::ElideRight, room);
    button->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setToolTip(shown == name ? QString() : name);
    setSpokenName(button, spokenSlot(name));
}

// Shows a caption on a slot button; a screen reader says it, or "empty slot".
inline void showSlotCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    setSpokenName(button, spokenSlot(caption));
}

}  // namespace korvo::gui
