/*
 * Builds a read-only, tabbed card for one item. The first tab is a general page with an icon, the
 * category and subtype words, four right-aligned number rows and a bonus line. It is followed by
 * one picture page for each bit-page title that describeItem gives the item. Those pages are
 * paired by position with the item's ailment, enchantment and element masks. The general labels
 * are kept in creation order so that generalTexts() reads them top to bottom. widestPagesWidth()
 * measures throwaway tab widgets to give every card the same width.
 */
#include "ItemInfoDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "info/ItemDescription.h"
#include "ui/BitPicturesPage.h"
#include "ui/ChoiceKeys.h"
#include "ui/LabelTexts.h"
#include "ui/Pictures.h"
#include "ui/ProgramIcon.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

namespace {

// printf's "%3d" and "%7d": right-aligned in a field of that width.
QString padded(int number, int width) {
    // The width is a minimum: padded(42, 3) gives " 42", and padded(1234, 3) gives "1234" uncut.
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char(' '));
}

}  // namespace

ItemInfoDialog::ItemInfoDialog(const Item& item, QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
    setWindowTitle(titleName(toQString(item.displayName())));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs_);
    tabs_->setUsesScrollButtons(false);  // every tab title shows in full
    tabs_->addTab(buildGeneralPage(item), tr("Item Info"));
    // bits and kinds are indexed by page number, so the titles from describeItem must follow this
    // order and number at most three.
    const unsigned bits[] = {item.ailments, item.enchantments, item.elements};
    const BitKind kinds[] = {BitKind::Ailment, BitKind::ItemEnchantment, BitKind::Element};
    const std::vector<std::string_view> titles = describeItem(item).bitPageTitles;
    for (std::size_t page = 0; page < titles.size(); ++page) {
        auto* pictures = new BitPicturesPage(kinds[page], this);
        pictures->showBits(bits[page]);
        bitPages_.append(pictures);
        tabs_->addTab(pictures, toQString(titles[page]));
    }
    tabs_->setCurrentIndex(0);
    // Every card is as wide as the one with the most pages, so cards keep one width.
    tabs_->setMinimumWidth(widestPagesWidth());
    addPageKeys(tabs_->tabBar());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

int ItemInfoDialog::widestPagesWidth() const {
    int widest = 0;
    // Only these three categories are measured; the width of each one's full tab row is compared,
    // and the largest is kept.
    for (int category : {Category::Weapon, Category::Armor, Category::Medicine}) {
        // A temporary tab widget on the stack. Its pages are parented to it, so each pass's
        // widgets are destroyed at the end of that pass.
        QTabWidget titles;
        titles.setFont(tabs_->font());
        titles.setUsesScrollButtons(false);
        titles.addTab(new QWidget(&titles), tr("Item Info"));
        for (std::string_view title : describeItem(Item{.category = category}).bitPageTitles) {
            titles.addTab(new QWidget(&titles), toQString(title));
        }
        // Scroll buttons are off, so the size hint covers every tab title in full.
        widest = std::max(widest, titles.minimumSizeHint().width());
    }
    return widest;
}

QWidget* ItemInfoDialog::buildGeneralPage(const Item& item) {
    const ItemDescription words = describeItem(item);
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // Every label passes through here, so generalLabels_ holds them in call order, which is the
    // order generalTexts() returns.
    auto add = [&](const QString& text, int row, int column, int span = 1) {
        auto* label = new QLabel(text, page);
        label->setTextFormat(Qt::PlainText);
        generalLabels_.append(label);
        grid->addWidget(label, row, column, 1, span);
        return label;
    };
    auto addValue = [&](const QString& name, const QString& value, int row) {
        add(name, row, 0);
        QLabel* number = add(value, row, 1);
        // The value label's accessible name joins its row name and number, so a screen reader
        // speaks the pair together.
        number->setAccessibleName(spokenValue(name, value));
        // The numbers stand right-aligned in one column, the Value's wider one too.
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    icon_ = new QLabel(page);
    const QString iconPath = itemIconPath(item.category, item.subtype);
    const QSize iconSize(kItemIconSize, kItemIconSize);
    // An empty icon path falls back to the program icon. Otherwise the picture is rendered at the
    // screen's pixel ratio.
    icon_->setPixmap(iconPath.isEmpty() ? programIcon().pixmap(iconSize)
                                        : renderPicture(iconPath, iconSize, devicePixelRatioF()));
    // The subtype word is spoken when there is one, and the category word otherwise.
    icon_->setAccessibleName(
        toQString(words.subtypeWord.empty() ? words.categoryWord : words.subtypeWord));
    // The icon covers rows 0 and 1 of column 0, and the category and subtype words stand beside it
    // across two columns.
    grid->addWidget(icon_, 0, 0, 2, 1);
    add(toQString(words.categoryWord), 0, 1, 2);
    add(toQString(words.subtypeWord), 1, 1, 2);
    addValue(toQString(words.firstLabel), padded(item.dice, 3), 2);
    addValue(toQString(words.secondLabel), padded(item.sides, 3), 3);
    addValue(tr("Plus"), padded(item.plus, 3), 4);
    addValue(tr("Value"), padded(item.price(), 7), 5);
    add(toQString(words.bonusLine), 6, 0, 3);
    // A fixed-pitch font lines up the space-padded numbers digit by digit.
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    for (int row = 2; row <= 5; ++row) {
        // Rows 2 to 5 of column 1 hold exactly the value labels that addValue adds, which is why
        // the cast to QLabel holds. Moving those rows means changing this range too.
        qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget())->setFont(fixed);
    }
    return page;
}

QStringList ItemInfoDialog::generalTexts() const {
    return labelTexts(generalLabels_);
}

}  // namespace korvo::gui
