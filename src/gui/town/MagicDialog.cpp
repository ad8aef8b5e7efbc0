/*
 * Shows one tab per spell level over a single shared set of spell check boxes. refresh() relabels
 * and rechecks the boxes for the selected level. It shows the cast button only when the hero knows
 * that level's healing spell, with that spell's MP cost as its caption. A click on a box offers
 * the spell, then refresh() resets the boxes from the hero. The cast button casts the healing
 * spell of the current level, using the session's random source.
 */
#include "MagicDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "town/Healing.h"
#include "town/Lessons.h"
#include "ui/ChoiceKeys.h"
#include "ui/Session.h"
#include "ui/SlotButtons.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

MagicDialog::MagicDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), tabs_(new QTabBar(this)), cast_(new QPushButton(this)) {
    setWindowTitle(tr("Magic"));
    tabs_->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int level = 0; level < kSpellLevels; ++level) {
        tabs_->addTab(tr("Lv %1").arg(level + 1));
    }
    tabs_->setAccessibleName(tr("Spell level"));
    layout->addWidget(tabs_);

    auto* grid = new QGridLayout;
    constexpr int kRows = kSpellColumns / 2;
    // The longest spell name sizes the boxes, so relabelling never changes the layout.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("Tectonic Slam")) * 3 / 2;
    for (int column = 0; column < kSpellColumns; ++column) {
        boxes_[column] = new QCheckBox(this);
        boxes_[column]->setMinimumWidth(boxWidth);
        connect(boxes_[column], &QCheckBox::clicked, this,
                [this, column] { spellClicked(column); });
        // Spells fill the first half of column 0 and the rest fill column 1.
        grid->addWidget(boxes_[column], column % kRows, column < kRows ? 0 : 1);
    }
    // The cast button stands in column 2, on the row of the healing spell's box.
    grid->addWidget(cast_, kHealingColumn % kRows, 2);
    // The window keeps its size when the button comes and goes with the page.
    QSizePolicy keepPlace = cast_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cast_->setSizePolicy(keepPlace);
    // A three-digit placeholder sets the button's minimum width before refresh() gives it the real
    // cost.
    cast_->setText(QStringLiteral("888"));
    cast_->setMinimumWidth(cast_->sizeHint().width());
    setTabOrder(boxes_.back(), cast_);  // the keyboard reaches it after the spells
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // refresh takes no arguments, so the signal's tab index is dropped; every tab change redraws
    // the boxes for the new level.
    connect(tabs_, &QTabBar::currentChanged, this, &MagicDialog::refresh);
    addPageKeys(tabs_);
    connect(cast_, &QPushButton::clicked, this, &MagicDialog::castClicked);
    refresh();
}

int MagicDialog::level() const {
    return tabs_->currentIndex();
}

void MagicDialog::refresh() {
    const Character& hero = session_.hero;
    const int shown = level();
    for (int column = 0; column < kSpellColumns; ++column) {
        showSlotCaption(boxes_[column], toQString(spellName(shown, column)));
        boxes_[column]->setChecked(hero.hasSpell(shown, column));
    }
    cast_->setVisible(hero.hasSpell(shown, kHealingColumn));
    // The text and the spoken name are set even while the button is hidden, so both are current
    // when it shows again.
    cast_->setText(QString::number(SPELL_MP_COST[shown][kHealingColumn]));
    setSpokenName(cast_, spokenCost(tr("Cast the healing spell"), tr("%1 MP").arg(cast_->text())));
    setDescription(cast_, tr("Cast %1 on yourself: it heals HP and cures ailments. Costs %2 MP.")
                              .arg(toQString(spellName(shown, kHealingColumn)), cast_->text()));
}

void MagicDialog::spellClicked(int column) {
    offerSpell(session_.hero, level(), column, session_.prompt);
    // refresh() resets the clicked box to whether the hero now knows the spell, whatever the
    // answer was.
    refresh();
    session_.refreshHero();
}

void MagicDialog::castClicked() {
    // Only the hero display is refreshed after casting; the spell page is left as it is.
    castHealingInTown(session_.hero, level(), session_.random, session_.prompt);
    session_.refreshHero();
}

}  // namespace korvo::gui
