/*
 * Draws a character's ailments as picture-and-name pairs in a grid, kPerLine pairs to a line, and
 * gives the whole row one spoken name. showAilments caches the last set in shown_ and redraws only
 * when the set changes. drawn_ ensures the first call always draws, even for an empty set. names()
 * rebuilds the spoken list from shown_.
 */
#include "AilmentsRow.h"

#include <QGridLayout>
#include <QLabel>

#include "Pictures.h"
#include "SpokenNames.h"
#include "Text.h"
#include "info/StatusTexts.h"

namespace korvo::gui {

namespace {

// Ailments side by side on one line of the panel before the next line starts.
constexpr int kPerLine = 3;

}  // namespace

AilmentsRow::AilmentsRow(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    // The ailments stand side by side from the left; the room left over stays at the right.
    grid_->setColumnStretch(2 * kPerLine, 1);
}

void AilmentsRow::showAilments(AilmentSet ailments) {
    if (drawn_ && ailments == shown_) {
        return;
    }
    drawn_ = true;
    shown_ = ailments;
    // Each redraw starts from an empty grid. The widgets are deleted along with the layout items
    // so old pictures do not linger as children of the row.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Pictures are squares one text line high, so they match the name labels.
    const int size = fontMetrics().height();
    int place = 0;
    for (std::size_t bit = 0; bit < AILMENT_NAMES.size(); ++bit) {
        // Bit n of the set is ailment n. For example, the set 0b101 draws bits 0 and 2, the first
        // and third entries of AILMENT_NAMES.
        const auto mask = static_cast<AilmentSet>(1u << bit);
        if ((ailments & mask) == 0) {
            continue;
        }
        const QString name = toQString(AILMENT_NAMES[bit]);
        auto* picture = new QLabel(this);
        picture->setFixedSize(size, size);
        picture->setPixmap(
            renderPicture(ailmentPicturePath(mask), picture->size(), devicePixelRatioF()));
        picture->setAccessibleName(name);
        auto* label = new QLabel(name, this);
        label->setTextFormat(Qt::PlainText);
        // place counts only drawn ailments, so they pack from the left with no gaps. The fourth
        // drawn ailment, place 3, goes to row 1, columns 0 and 1.
        grid_->addWidget(picture, place / kPerLine, 2 * (place % kPerLine));
        grid_->addWidget(label, place / kPerLine, 2 * (place % kPerLine) + 1);
        ++place;
    }
    setSpokenName(this, tr("Ailments: %1").arg(names().join(QStringLiteral(", "))));
}

QStringList AilmentsRow::names() const {
    QStringList names;
    for (std::string_view name : ailmentNames(shown_)) {
        names << toQString(name);
    }
    return names;
}

}  // namespace korvo::gui
