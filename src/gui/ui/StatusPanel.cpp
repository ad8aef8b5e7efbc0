/*
 * Builds a fixed-size window of clickable value fields for one character and fills them from it.
 * attach comes before refresh: it stores the character, decides from the side whether clicks and
 * close requests are passed on, and places the panel beside the spot the battle screen takes at
 * the desktop centre. refresh copies the character's values into the fields, then names each field
 * for a screen reader from what was just shown.
 */
#include "StatusPanel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "Placement.h"
#include "SpokenNames.h"
#include "Text.h"
#include "ValueField.h"

namespace korvo::gui {

namespace {

// How far the panels stand from the screen centre: beside the battle screen between them.
constexpr QSize kBattleScreenUnits(162, 190);

}  // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    auto* grid = new QGridLayout(this);
    // SetFixedSize pins the window to its layout's size hint, so the player cannot resize it and
    // it follows the fields' hints.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto addField = [&](const QString& label, int row, int column, int span = 1) {
        auto* name = new QLabel(label, this);
        auto* field = new ValueField(this);
        name->setBuddy(field);
        grid->addWidget(name, row, column, Qt::AlignRight);
        grid->addWidget(field, row, column + 1, 1, span);
        return field;
    };

    // Three label-field pairs fit on a row, so their columns are 0, 2 and 4; each field is stored
    // at its Statistic's value.
    statisticFields_[static_cast<int>(Statistic::Hp)] = addField(tr("HP"), 0, 0);
    statisticFields_[static_cast<int>(Statistic::Mp)] = addField(tr("MP"), 0, 2);
    statisticFields_[static_cast<int>(Statistic::Pow)] = addField(tr("Pow"), 1, 0);
    statisticFields_[static_cast<int>(Statistic::Spd)] = addField(tr("Spd"), 1, 2);
    statisticFields_[static_cast<int>(Statistic::Mag)] = addField(tr("Mag"), 1, 4);
    scoreField_ = addField(tr("Score"), 2, 0);
    moneyField_ = addField(tr("$"), 2, 2);
    // Pressing them does nothing, so Tab passes them by.
    scoreField_->setFocusPolicy(Qt::NoFocus);
    moneyField_->setFocusPolicy(Qt::NoFocus);

    const QString slotLabels[kEquipmentSlots] = {tr("R. Hand"), tr("L. Hand"), tr("Armor"),
                                                 tr("Access."), tr("Access.")};
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        // Equipment rows start under the score row, and each field spans the five columns right of
        // its label.
        equipmentFields_[slot] = addField(slotLabels[slot], 3 + slot, 0, 5);
        // A named field does not grow with its name, so this minimum is the width it keeps: 100
        // units, 200 px at an average width of 8 px.
        equipmentFields_[slot]->setMinimumWidth(dialogUnits(this, 100, 0).width());
        // trainingAllowed_ is read when the click comes, so setTrainingAllowed takes effect at
        // once.
        connect(equipmentFields_[slot], &ValueField::clicked, this, [this, slot] {
            if (trainingAllowed_) {
                emit equipmentClicked(slot);
            }
        });
    }
    for (Statistic statistic :
         {Statistic::Hp, Statistic::Mp, Statistic::Pow, Statistic::Mag, Statistic::Spd}) {
        connect(statisticField(statistic), &ValueField::clicked, this, [this, statistic] {
            if (trainingAllowed_) {
                emit statisticClicked(statistic);
            }
        });
    }
}

ValueField* StatusPanel::statisticField(Statistic statistic) const {
    return statisticFields_[static_cast<int>(statistic)];
}

void StatusPanel::attach(const Character& character, PanelSide side) {
    character_ = &character;
    trainingAllowed_ = side == PanelSide::Hero;
    // Lays the panel out first, so frameGeometry below has its real width.
    adjustSize();
    const QRect desktop = availableDesktop(this);
    // With an average width of 8 px and a character height of 16 px, the battle screen is 162 * 8
    // / 4 = 324 by 190 * 16 / 8 = 380 pixels.
    const QSize battle = dialogUnits(this, kBattleScreenUnits.width(), kBattleScreenUnits.height());
    const QPoint centre = desktop.center();
    const int top = centre.y() - battle.height() / 2;
    // Each panel's near edge stands half the battle width plus 6 units from the centre: 162 + 12 =
    // 174 px in that example.
    const int gap = battle.width() / 2 + dialogUnits(this, 6, 0).width();
    if (side == PanelSide::Hero) {
        // The hero's panel ends at the gap, so its frame width is taken off; placeWindow still
        // keeps it on the desktop.
        placeWindow(this, QPoint(centre.x() - gap - frameGeometry().width(), top));
    } else {
        placeWindow(this, QPoint(centre.x() + gap, top));
    }
}

void StatusPanel::refresh() {
    // Before attach there is no character, and nothing is shown.
    if (character_ == nullptr) {
        return;
    }
    const Character& c = *character_;
    statisticField(Statistic::Hp)
        ->setText(QStringLiteral("%1/%2").arg(c.hp).arg(c.effectiveMaxHp()));
    statisticField(Statistic::Mp)
        ->setText(QStringLiteral("%1/%2").arg(c.mp).arg(c.effectiveMaxMp()));
    statisticField(Statistic::Pow)->setText(QString::number(c.effectivePow()));
    statisticField(Statistic::Spd)->setText(QString::number(c.effectiveSpd()));
    statisticField(Statistic::Mag)->setText(QString::number(c.effectiveMag()));
    scoreField_->setText(QString::number(c.points));
    moneyField_->setText(QString::number(c.money));
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        equipmentFields_[slot]->setName(toQString(c.equipment[slot].displayName()));
    }
    setWindowTitle(titleName(toQString(c.name)));
    // Runs last, because the plain statistics, score and money are spoken from the text just set.
    nameFields();
}

void StatusPanel::nameFields() {
    const Character& c = *character_;
    // HP and MP are spoken as value of maximum, such as "HP 5 of 12", from the character rather
    // than from the shown "5/12".
    setSpokenName(statisticField(Statistic::Hp), spokenValueOf(tr("HP"), c.hp, c.effectiveMaxHp()));
    setSpokenName(statisticField(Statistic::Mp), spokenValueOf(tr("MP"), c.mp, c.effectiveMaxMp()));
    const std::pair<Statistic, QString> plain[] = {{Statistic::Pow, tr("Power")},
                                                   {Statistic::Spd, tr("Speed")},
                                                   {Statistic::Mag, tr("Magic")}};
    for (const auto& [statistic, label] : plain) {
        setSpokenName(statisticField(statistic),
                      spokenValue(label, statisticField(statistic)->text()));
    }
    setSpokenName(scoreField_, spokenValue(tr("Score"), scoreField_->text()));
    setSpokenName(moneyField_, spokenValue(tr("Money"), moneyField_->text()));
    const QString slotLabels[kEquipmentSlots] = {tr("Right hand"), tr("Left hand"), tr("Armor"),
                                                 tr("Accessory 1"), tr("Accessory 2")};
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        setSpokenName(equipmentFields_[slot],
                      spokenValue(slotLabels[slot], equipmentFields_[slot]->fullText()));
    }
}

void StatusPanel::closeEvent(QCloseEvent* event) {
    // The window never closes by itself; only while training is allowed is the request passed on.
    event->ignore();
    // Mended: during a battle a close request on a panel ended the fight through the exit
    // question; the panels then only show, and so does the opponent's.
    if (trainingAllowed_) {
        emit closeRequested();
    }
}

}  // namespace korvo::gui
