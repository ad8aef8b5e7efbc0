#pragma once

#include <QLabel>
#include <QStringList>

namespace korvo::gui {

// The texts of some labels, in their order: what a screen shows, for tests and screenshots.
template <typename Labels>
QStringList labelTexts(const Labels& labels) {
    QStringList texts;
    for (const QLabel* label : labels) {
        texts << label->text();
    }
    return texts;
}

}  // namespace korvo::gui
