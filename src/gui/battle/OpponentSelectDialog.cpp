#include "OpponentSelectDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "battle/GroupDraw.h"
#include "battle/Visit.h"
#include "ui/Text.h"

namespace korvo::gui {

OpponentSelectDialog::OpponentSelectDialog(QWidget* parent,
                                           const std::vector<std::string>& opponentNames)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(tr("Select your opponent"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int group = 0; group < kOpponentGroups; ++group) {
        auto* item = new QListWidgetItem(toQString(OPPONENT_GROUP_NAMES[group]), list_);
        // Mended: the names promised opponents of a kind that the draw does not keep to.
        const QString whom = toQString(groupDescription(group, opponentNames));
        item->setToolTip(whom);
        item->setData(Qt::AccessibleDescriptionRole, whom);
    }
    list_->setAccessibleName(tr("Opponents"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No group is selected at first, and none is framed either: the list would frame the first
    // when it takes the keyboard, and the first arrow key would then select the framed group
    // instead of moving on. With no frame, the first arrow selects the first group and the frame
    // goes with the selection from then on.
    list_->setCurrentIndex(QModelIndex());
    list_->setMinimumHeight(list_->sizeHintForRow(0) * kOpponentGroups + 2 * list_->frameWidth());
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    ok_->setEnabled(false);
    layout->addWidget(buttons);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    // Enter reaches OK, the default button, which is disabled while no group is selected; a
    // double click chooses the group it selected.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->isSelected()) {
            ok_->click();
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (selected.isEmpty()) {
            reject();
            return;
        }
        group_ = list_->row(selected.front());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace korvo::gui
