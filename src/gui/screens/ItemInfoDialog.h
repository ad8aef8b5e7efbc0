#pragma once

#include <QDialog>

#include "model/Item.h"

class QLabel;
class QTabWidget;

namespace korvo::gui {

class BitPicturesPage;

// Everything about one item: its kind, its numbers, its worth, the statistic it raises, and
// pictures of the ailments, enchantments and elements it carries. It only reads the item.
class ItemInfoDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ItemInfoDialog(const Item& item, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    // The pages of the item's ailments, enchantments and elements that its category has.
    const QList<BitPicturesPage*>& bitPages() const { return bitPages_; }
    // The texts of the general page, top to bottom: category, subtype, the four rows' labels and
    // numbers, and the bonus line.
    QStringList generalTexts() const;

private:
    int widestPagesWidth() const;
    QWidget* buildGeneralPage(const Item& item);

    QTabWidget* tabs_;
    QLabel* icon_ = nullptr;
    QList<QLabel*> generalLabels_;
    QList<BitPicturesPage*> bitPages_;
};

}  // namespace korvo::gui
