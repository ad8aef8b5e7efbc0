#include "OpponentSelectDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "battle/Visit.h"
#include "ui/Text.h"

namespace korvo::gui {

OpponentSelectDialog::OpponentSelectDialog(QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(tr("Select your opponent"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (std::string_view name : OPPONENT_GROUP_NAMES) {
        list_->addItem(toQString(name));
    }
    list_->setAccessibleName(tr("Opponents"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setCurrentRow(-1);
    list_->setMinimumHeight(list_->sizeHintForRow(0) * kOpponentGroups + 2 * list_->frameWidth());
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    ok_->setEnabled(false);
    layout->addWidget(buttons);
    list_->installEventFilter(this);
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

bool OpponentSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list puts its focus frame on the first group without selecting it, so with nothing
    // selected the first arrow key selects the framed group (or the first) instead of moving on.
    if (watched == list_ && event->type() == QEvent::KeyPress && list_->selectedItems().isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            list_->setCurrentRow(std::max(list_->currentRow(), 0),
                                 QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace korvo::gui
