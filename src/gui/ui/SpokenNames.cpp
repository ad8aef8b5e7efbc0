/*
 * Builds the translated phrases a screen reader says for the game's values, and sets names and
 * descriptions on widgets only when they change. Every phrase goes through translate under the
 * "SpokenNames" context.
 */
#include "SpokenNames.h"

#include <QCoreApplication>
#include <QWidget>

namespace korvo::gui {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SpokenNames", text);
}

}  // namespace

void setSpokenName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void setDescription(QWidget* widget, const QString& text) {
    if (widget->toolTip() != text) {
        widget->setToolTip(text);
    }
    if (widget->accessibleDescription() != text) {
        widget->setAccessibleDescription(text);
    }
}

QString spokenValueOf(const QString& label, int value, int maximum) {
    return tr("%1 %2 of %3").arg(label).arg(value).arg(maximum);
}

QString spokenValue(const QString& label, const QString& value) {
    const QString shown = value.trimmed();
    // Whitespace alone counts as no value, so "  " under "Speed" reads "Speed empty".
    return tr("%1 %2").arg(label, shown.isEmpty() ? tr("empty") : shown);
}

QString spokenCost(const QString& label, const QString& cost) {
    return tr("%1, costs %2").arg(label, cost);
}

QString spokenGauge(GaugeOwner owner, int value, int full) {
    // Integer percent, truncated: value 3 of full 7 gives 300 / 7 = 42; a full of zero or less
    // reads 0 percent.
    const int percent = full > 0 ? value * 100 / full : 0;
    return owner == GaugeOwner::Hero ? tr("Your turn gauge, %1 percent").arg(percent)
                                     : tr("Opponent's turn gauge, %1 percent").arg(percent);
}

QString spokenSlot(const QString& caption) {
    return caption.isEmpty() ? tr("empty slot") : caption;
}

QString spokenHeroTurn() {
    return tr("Your turn.");
}

}  // namespace korvo::gui
