/*
 * Builds the battle's four choosers. Abilities are push buttons that accept at once; magic, mimic
 * skills and items are radio slots confirmed with OK. Each chooser enables only what the canChoose
 * functions allow for the hero, and records the choice in a member the battle screen reads after
 * exec(). When OK is pressed with nothing checked, the chooser rejects. The magic chooser reuses
 * one row of slots for every spell level and relabels it per tab. The item chooser asks the prompt
 * to confirm the item before it accepts.
 */
#include "BattleChoosers.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "Prompt.h"
#include "battle/BattleTexts.h"
#include "info/ItemDescription.h"
#include "ui/Placement.h"
#include "ui/SlotButtons.h"
#include "ui/Text.h"

namespace korvo::gui {

namespace {

// "OK" and "Cancel" below a chooser; OK runs `ok`, Cancel and Escape reject.
// Mended: a chooser with nothing to choose took OK without a word. It says why in one line
// above its buttons, which a screen reader reads when the chooser opens.
void sayWhyEmpty(QDialog* dialog, QGridLayout* grid, int row, std::string_view why) {
    // An empty reason means there is something to choose; no line is added and the row stays
    // empty.
    if (why.empty()) {
        return;
    }
    auto* line = new QLabel(toQString(why), dialog);
    // Plain text keeps a reason from being taken as markup.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    grid->addWidget(line, row, 0);
    dialog->setAccessibleDescription(line->text());
}

QDialogButtonBox* addOkCancel(QDialog* dialog, QGridLayout* grid, int row, int columns) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    grid->addWidget(buttons, row, 0, 1, columns);
    // Only rejected is wired here; each caller connects accepted to its own handler, which reads
    // the checked slot.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

BattleAbilityDialog::BattleAbilityDialog(const Character& hero, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Abilities"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(dialogUnits(this, 171, 63));
    for (int i = 0; i < kBattleAbilityCount; ++i) {
        const auto ability = BattleAbility(i);
        // Enter presses the ability the keyboard is on.
        auto* button = new QPushButton(toQString(ABILITY_BUTTONS[i].label), this);
        // A disabled button still keeps its place in the grid.
        button->setEnabled(canChooseAbility(hero, ability));
        connect(button, &QPushButton::clicked, this, [this, ability] {
            choice_ = ability;
            accept();
        });
        buttons_[i] = button;
    }
    auto* arrows = new QButtonGroup(this);
    // Three rows: Steal, Sense, Magic... / Chakra, Concentrate, Osmose / Study, Mimic..., Cancel.
    for (int i = 0; i < kBattleAbilityCount; ++i) {
        // Ability i goes to row i/3, column i%3; this relies on the abilities ending before cell
        // (2,2), where Cancel goes.
        grid->addWidget(buttons_[i], i / 3, i % 3);
    }
    auto* cancel = new QPushButton(tr("Cancel"), this);
    grid->addWidget(cancel, 2, 2);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The arrow keys move to the button they point at.
    for (QPushButton* button : buttons_) {
        arrows->addButton(button);
    }
    arrows->addButton(cancel);
    moveCheckWithFocus(arrows);
    // Focus goes to the first ability the hero can choose, or to Cancel when none is enabled, so
    // Enter never starts on a disabled button.
    const auto firstEnabled = std::find_if(buttons_.begin(), buttons_.end(),
                                           [](QPushButton* b) { return b->isEnabled(); });
    (firstEnabled != buttons_.end() ? *firstEnabled : cancel)->setFocus(Qt::OtherFocusReason);
}

BattleMagicDialog::BattleMagicDialog(const Character& hero, QWidget* parent)
    : QDialog(parent), hero_(hero), tabs_(new QTabBar(this)), group_(new QButtonGroup(this)) {
    setWindowTitle(tr("Magic"));
    tabs_->setUsesScrollButtons(false);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(dialogUnits(this, 154, 111));
    for (int level = 0; level < kSpellLevels; ++level) {
        tabs_->addTab(tr("Lv %1").arg(level + 1));
    }
    tabs_->setAccessibleName(tr("Spell level"));
    grid->addWidget(tabs_, 0, 0, 1, 2);
    auto* spells = new QGridLayout;
    // The same kSpellColumns buttons serve every level; relabel() rewrites their captions and
    // enabled states when the tab changes.
    buttons_ = addSlotButtons<kSpellColumns>(this, group_, spells);
    grid->addLayout(spells, 1, 0, 1, 2);
    QDialogButtonBox* buttons = addOkCancel(this, grid, 2, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &BattleMagicDialog::okClicked);
    connect(tabs_, &QTabBar::currentChanged, this, &BattleMagicDialog::relabel);
    addPageKeys(tabs_);
    // The first page is labelled here because the tabs were added before currentChanged was
    // connected.
    relabel();
    focusCheckedButton(group_);
}

void BattleMagicDialog::relabel() {
    const int shown = tabs_->currentIndex();
    // This must be read before the buttons are relabelled and disabled, since disabling the
    // focused button moves the focus away.
    const bool onSpells =
        std::find(buttons_.begin(), buttons_.end(), focusWidget()) != buttons_.end();
    for (int column = 0; column < kSpellColumns; ++column) {
        showSlotCaption(buttons_[column], toQString(spellButtonLabel(shown, column)));
        buttons_[column]->setEnabled(canChooseSpell(hero_, shown, column));
    }
    // A choice belongs to the page it was made on.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) {
        button->setChecked(false);
    }
    group_->setExclusive(true);
    // A page turned from the spells keeps the keyboard on the spells, on one it can take.
    if (onSpells && !focusCheckedButton(group_)) {
        tabs_->setFocus(Qt::OtherFocusReason);
    }
}

void BattleMagicDialog::okClicked() {
    column_ = group_->checkedId();
    level_ = tabs_->currentIndex();
    // checkedId() is -1 when nothing is checked, so OK without a spell acts like Cancel; level_ is
    // recorded either way.
    if (column_ < 0) {
        reject();
        return;
    }
    accept();
}

BattleMimicDialog::BattleMimicDialog(const Character& hero, QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)) {
    setWindowTitle(tr("Mimic Skills"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(dialogUnits(this, 138, 138));
    auto* skills = new QGridLayout;
    buttons_ = addSlotButtons<kMimicSkillCount>(this, group_, skills);
    for (int skill = 0; skill < kMimicSkillCount; ++skill) {
        showSlotCaption(buttons_[skill], toQString(MIMIC_CHOOSER_NAMES[skill]));
        buttons_[skill]->setEnabled(canChooseMimicSkill(hero, skill));
    }
    grid->addLayout(skills, 0, 0);
    sayWhyEmpty(this, grid, 1, emptyMimicChooserText(hero));
    QDialogButtonBox* buttons = addOkCancel(this, grid, 2, 1);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // As with magic, an unchecked group gives -1, and OK then rejects.
        skill_ = group_->checkedId();
        skill_ < 0 ? reject() : accept();
    });
    focusCheckedButton(group_);
}

BattleItemDialog::BattleItemDialog(const Character& hero, Prompt& prompt, QWidget* parent)
    : QDialog(parent), hero_(hero), prompt_(prompt), group_(new QButtonGroup(this)) {
    setWindowTitle(tr("Inventory"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(dialogUnits(this, 137, 111));
    auto* items = new QGridLayout;
    buttons_ = addSlotButtons<kInventorySlots>(this, group_, items);
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        showSlotItem(buttons_[slot], hero.inventory[slot]);
        buttons_[slot]->setEnabled(canChooseItem(hero, slot));
    }
    grid->addLayout(items, 0, 0);
    sayWhyEmpty(this, grid, 1, emptyItemChooserText(hero));
    QDialogButtonBox* buttons = addOkCancel(this, grid, 2, 1);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &BattleItemDialog::okClicked);
    focusCheckedButton(group_);
}

void BattleItemDialog::okClicked() {
    slot_ = group_->checkedId();
    if (slot_ < 0) {
        reject();
    } else if (confirmBattleItem(hero_, slot_, prompt_)) {
        accept();
    }
}

}  // namespace korvo::gui
