/*
 * Shows the hero's inventory slots as radio buttons in one exclusive group and runs use, examine
 * or drop on whichever slot is checked. Every action reads its slot through selection(). After a
 * use or drop that reports done, relabel() redraws every caption from the hero's inventory, and
 * enableActions() enables the three buttons only when the checked slot holds an item. The Session
 * supplies the hero, the item data and the prompt, and its refreshHero() updates the rest of the
 * display after a change.
 */
#include "InventoryDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "ItemInfoDialog.h"
#include "town/Inventory.h"
#include "ui/Session.h"
#include "ui/SlotButtons.h"
#include "ui/Text.h"

namespace korvo::gui {

InventoryDialog::InventoryDialog(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      group_(new QButtonGroup(this)),
      use_(new QPushButton(tr("&Use/equip"), this)),
      examine_(new QPushButton(tr("&Examine"), this)),
      drop_(new QPushButton(tr("&Drop"), this)) {
    setWindowTitle(tr("Inventory"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    slots_ = addSlotButtons<kInventorySlots>(this, group_, grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    for (QPushButton* button : {use_, examine_, drop_}) {
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    }
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The button box sits in row kInventorySlots / 2 across two columns, below the slot buttons;
    // with ten slots that is row 5.
    grid->addWidget(buttons, kInventorySlots / 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(use_, &QPushButton::clicked, this, &InventoryDialog::useClicked);
    connect(examine_, &QPushButton::clicked, this, &InventoryDialog::examineClicked);
    connect(drop_, &QPushButton::clicked, this, &InventoryDialog::dropClicked);
    // enableActions reads the group's checked id rather than the signal's arguments, so the
    // buttons end up matching whichever slot is checked once the toggles settle.
    connect(group_, &QButtonGroup::idToggled, this, &InventoryDialog::enableActions);
    // Slot 0 starts checked, so selection() names a real slot from the start; relabel() below then
    // fills the captions and sets the actions.
    slots_[0]->setChecked(true);
    focusCheckedButton(group_);
    relabel();
}

int InventoryDialog::selection() const {
    // checkedId() is -1 while no button is checked; clamping it to 0 keeps the inventory index in
    // range.
    return std::max(0, group_->checkedId());
}

void InventoryDialog::relabel() {
    const Character& hero = session_.hero;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        showSlotItem(slots_[slot], hero.inventory[slot]);
    }
    // A use or drop can empty the checked slot, so the enabled state is worked out again after
    // each redraw.
    enableActions();
}

void InventoryDialog::enableActions() {
    // An empty slot has nothing to use, examine or drop.
    const bool holdsItem = !session_.hero.inventory[selection()].isEmpty();
    for (QPushButton* button : {use_, examine_, drop_}) {
        button->setEnabled(holdsItem);
    }
}

void InventoryDialog::useClicked() {
    // Only a completed use changes the hero, so only then are the panel and the captions redrawn.
    if (useInTown(session_.hero, selection(), session_.items, session_.prompt).isDone()) {
        session_.refreshHero();
        relabel();
    }
}

void InventoryDialog::examineClicked() {
    ItemInfoDialog(session_.hero.inventory[selection()], this).exec();
}

void InventoryDialog::dropClicked() {
    if (!offerDrop(session_.hero, selection(), session_.items, session_.prompt).isDone()) {
        return;
    }
    // After a completed drop the check returns to slot 0. relabel() then sets the actions for that
    // slot, and the keyboard focus follows the checked button.
    slots_[0]->setChecked(true);
    relabel();
    focusCheckedButton(group_);
}

}  // namespace korvo::gui
