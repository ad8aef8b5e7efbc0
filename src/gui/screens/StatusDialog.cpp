/*
 * Shows one character's status under five tabs, on a QTabBar above a QStackedWidget of four pages.
 * The Ailments and Immunities tabs share one picture page: tabChanged repaints it with either the
 * current ailments or the ailments that worn items resist before showing it. The enchantment and
 * element pages are filled once, at construction. The comprehensive page lays its texts out in
 * columns of five. character_ is a reference, so the character must outlive the dialog.
 */
#include "StatusDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "battle/BattleSide.h"
#include "info/StatusTexts.h"
#include "ui/BitPicturesPage.h"
#include "ui/ChoiceKeys.h"
#include "ui/LabelTexts.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

StatusDialog::StatusDialog(const Character& character, QWidget* parent)
    : QDialog(parent),
      character_(character),
      tabs_(new QTabBar(this)),
      pages_(new QStackedWidget(this)),
      comprehensivePage_(new QWidget(this)),
      ailmentPage_(new BitPicturesPage(BitKind::Ailment, this)),
      enchantmentPage_(new BitPicturesPage(BitKind::Enchantment, this)),
      elementPage_(new BitPicturesPage(BitKind::Element, this)) {
    setWindowTitle(tr("Status"));
    tabs_->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (const QString& title : {tr("Comprehensive"), tr("Ailments"), tr("Immunities"),
                                 tr("Enchantments"), tr("Defense Element")}) {
        tabs_->addTab(title);
    }
    tabs_->setAccessibleName(tr("Status pages"));
    layout->addWidget(tabs_);
    layout->addWidget(pages_);

    // These two pages never change with the tab, so they are drawn only once here.
    enchantmentPage_->showBits(character.effectiveEnchantments(Enchantment::All));
    elementPage_->showBits(character.wornElements());

    auto* grid = new QGridLayout(comprehensivePage_);
    const auto texts = korvo::comprehensiveTexts(character);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* label = new QLabel(toQString(texts[i]), comprehensivePage_);
        label->setTextFormat(Qt::PlainText);
        texts_.append(label);
        // Five texts fill each column: text 7, for example, lands in row 2 of column 1.
        grid->addWidget(label, static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    // The line counts as the game always has; a blow in battle counts otherwise, so it says so.
    const DamageRange blow = attackDamage(character);
    // A fixed blow shows one number; a range shows as "least-most", so 3 and 8 give "3-8".
    const QString dealt = blow.least == blow.most
                              ? QString::number(blow.least)
                              : QStringLiteral("%1-%2").arg(blow.least).arg(blow.most);
    // The description goes on the first comprehensive label, so comprehensiveTexts must return at
    // least one text.
    setDescription(texts_.front(), tr("One blow in battle deals %1 with what is held now, before "
                                      "the target's Defense.")
                                       .arg(dealt));
    // Five tabs map onto these four pages, so tabChanged picks the page by widget, not by index.
    for (QWidget* page :
         {comprehensivePage_, static_cast<QWidget*>(ailmentPage_),
          static_cast<QWidget*>(enchantmentPage_), static_cast<QWidget*>(elementPage_)}) {
        pages_->addWidget(page);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tabs_, &QTabBar::currentChanged, this, &StatusDialog::tabChanged);
    addPageKeys(tabs_);
    // The connection is made after the tabs are added, so the first page is set by this direct
    // call.
    tabChanged(Comprehensive);
}

void StatusDialog::tabChanged(int tab) {
    switch (tab) {
        case Ailments:
            ailmentPage_->showBits(character_.ailments);
            pages_->setCurrentWidget(ailmentPage_);
            break;
        case Immunities:
            ailmentPage_->showBits(character_.wornImmunities(Ailment::All));
            pages_->setCurrentWidget(ailmentPage_);
            break;
        case Enchantments:
            pages_->setCurrentWidget(enchantmentPage_);
            break;
        case DefenseElement:
            pages_->setCurrentWidget(elementPage_);
            break;
        // Any other index, including -1 for no tab, falls back to the comprehensive page.
        default:
            pages_->setCurrentWidget(comprehensivePage_);
    }
}

QWidget* StatusDialog::currentPage() const {
    return pages_->currentWidget();
}

QStringList StatusDialog::comprehensiveTexts() const {
    return labelTexts(texts_);
}

}  // namespace korvo::gui
