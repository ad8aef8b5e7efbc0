/*
 * Builds a fixed two-column grid of framed labels, one per mimic skill, and shows only the skills
 * the hero has. The first half of the skills fills the left column from top to bottom, and the
 * rest fill the right. The labels are stored in labels_ so skillLabel can reach them, and an Ok
 * button below the grid closes the dialog.
 */
#include "MimicSkillsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "ui/Text.h"

namespace korvo::gui {

MimicSkillsDialog::MimicSkillsDialog(const Character& hero, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Mimic skills"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Skill s goes to row s % kRows, in the left column while s < kRows. For example, with 8
    // skills kRows is 4, so skill 5 lands in row 1 of the right column.
    constexpr int kRows = kMimicSkillCount / 2;
    for (int skill = 0; skill < kMimicSkillCount; ++skill) {
        auto* label = new QLabel(toQString(MIMIC_SKILL_NAMES[skill]), this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // Every label gets the same minimum width, measured from one sample name plus four average
        // characters, so the two columns line up in any font.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QStringLiteral("Angelic Blessing")) +
            label->fontMetrics().averageCharWidth() * 4);
        // A skill not acquired leaves its place blank; nothing moves up.
        QSizePolicy keepPlace = label->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        label->setSizePolicy(keepPlace);
        label->setVisible(hero.hasMimicSkill(skill));
        labels_[skill] = label;
        grid->addWidget(label, skill % kRows, skill < kRows ? 0 : 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Row kRows is the first row below the skill rows; the button box spans both columns.
    grid->addWidget(buttons, kRows, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

}  // namespace korvo::gui
