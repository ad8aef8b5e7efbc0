/*
 * Lists every ability as a check box in two columns and mirrors which of them the hero has
 * learned. A click asks through offerAbility, and refresh() then resets every box from the hero,
 * so a box never keeps the toggle the click gave it. The Magic and Mimic rows each have a "---"
 * button in the middle column. That button opens MagicDialog or MimicSkillsDialog modally and is
 * enabled only while the hero has that ability.
 */
#include "AbilitiesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "MagicDialog.h"
#include "MimicSkillsDialog.h"
#include "town/Lessons.h"
#include "ui/Session.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

AbilitiesDialog::AbilitiesDialog(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      magicButton_(new QPushButton(QStringLiteral("---"), this)),
      mimicButton_(new QPushButton(QStringLiteral("---"), this)) {
    setWindowTitle(tr("Abilities"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The first kRows abilities fill column 0 and the rest fill column 2, leaving column 1 for the
    // buttons; with sixteen abilities, ability 9 lands in row 1 of column 2.
    constexpr int kRows = kAbilityCount / 2;
    for (int i = 0; i < kAbilityCount; ++i) {
        const auto ability = Ability(i);
        boxes_[i] = new QCheckBox(toQString(abilityName(ability)), this);
        // The box shows what is learned; a click only asks.
        connect(boxes_[i], &QCheckBox::clicked, this, [this, ability] { abilityClicked(ability); });
        grid->addWidget(boxes_[i], i % kRows, i < kRows ? 0 : 2);
    }
    for (QPushButton* button : {magicButton_, mimicButton_}) {
        // Mended: Enter on "---" pressed OK and closed the screen; Enter presses the button the
        // keyboard is on.
        button->setFixedWidth(button->sizeHint().height() * 2);
    }
    magicButton_->setAccessibleName(tr("Spells"));
    mimicButton_->setAccessibleName(tr("Mimic skills"));
    setDescription(magicButton_, tr("Opens the spells: learn them with points, and cast healing "
                                    "with MP."));
    setDescription(mimicButton_, tr("Opens the list of the mimic skills you have acquired."));
    // Each button shares the row of its ability's check box.
    grid->addWidget(magicButton_, abilityIndex(Ability::Magic), 1);
    grid->addWidget(mimicButton_, abilityIndex(Ability::Mimic), 1);
    // Each "---" button is reached right after the ability of its row.
    setTabOrder(boxes_[abilityIndex(Ability::Magic)], magicButton_);
    setTabOrder(boxes_[abilityIndex(Ability::Mimic)], mimicButton_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The OK box takes row kRows, below every check box, across all three columns.
    grid->addWidget(buttons, kRows, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(magicButton_, &QPushButton::clicked, this,
            [this] { MagicDialog(session_, this).exec(); });
    connect(mimicButton_, &QPushButton::clicked, this,
            [this] { MimicSkillsDialog(session_.hero, this).exec(); });
    refresh();
}

void AbilitiesDialog::refresh() {
    const Character& hero = session_.hero;
    for (int i = 0; i < kAbilityCount; ++i) {
        boxes_[i]->setChecked(hero.hasAbility(Ability(i)));
    }
    magicButton_->setEnabled(hero.hasAbility(Ability::Magic));
    mimicButton_->setEnabled(hero.hasAbility(Ability::Mimic));
}

void AbilitiesDialog::abilityClicked(Ability ability) {
    // refresh() runs whatever the answer was, so a declined offer unchecks the box that the click
    // had just checked.
    offerAbility(session_.hero, ability, session_.prompt);
    refresh();
    session_.refreshHero();
}

}  // namespace korvo::gui
