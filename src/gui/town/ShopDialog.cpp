/*
 * Runs a three-page shop. The tab bar picks Equipment, Healing or Sell Items, and a fixed set of
 * slot radio buttons in group_ shows that page's items: shop stock from shopItem, or the hero's
 * inventory. Changing the page calls refresh, which relabels the buttons, checks the first one and
 * names the action button Browse or Sell. browseClicked acts on the checked slot through the offer
 * functions and session_.prompt, then relabels and calls refreshHero. After a sale empties a slot,
 * checkNextItemAfter moves the check to the nearest slot that still holds an item.
 */
#include "ShopDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "screens/ItemInfoDialog.h"
#include "ui/Session.h"
#include "ui/SlotButtons.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

ShopDialog::ShopDialog(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      tabs_(new QTabBar(this)),
      group_(new QButtonGroup(this)),
      browse_(new QPushButton(this)) {
    setWindowTitle(tr("Shop"));
    tabs_->setUsesScrollButtons(false);
    tabs_->addTab(tr("Equipment"));
    tabs_->addTab(tr("Healing"));
    tabs_->addTab(tr("Sell Items"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    tabs_->setAccessibleName(tr("Shop pages"));
    grid->addWidget(tabs_, 0, 0, 1, 2);
    auto* items = new QGridLayout;
    // The buttons returned here are the ones that relabel fills, refresh and checkNextItemAfter
    // check, and selection reads back through group_.
    buttons_ = addSlotButtons<kShopButtons>(this, group_, items);
    grid->addLayout(items, 1, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->addButton(browse_, QDialogButtonBox::ActionRole);
    // The width is based on twice the translated "Browse", so the button keeps one width when
    // refresh switches its text to Sell.
    browse_->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Browse")) * 2);
    grid->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(browse_, &QPushButton::clicked, this, &ShopDialog::browseClicked);
    // Turning the page re-reads the items and resets the check through refresh.
    connect(tabs_, &QTabBar::currentChanged, this, &ShopDialog::refresh);
    addPageKeys(tabs_);
    // Labels the first page before the dialog is shown, since the connection above only sees later
    // page changes.
    refresh();
    // Browse is the default button, so Enter acts on the checked item.
    browse_->setDefault(true);
}

int ShopDialog::selection() const {
    // checkedId is -1 when nothing is checked; clamping it makes slot 0 the fallback, so callers
    // can index buttons and inventory without checking.
    return std::max(0, group_->checkedId());
}

void ShopDialog::relabel() {
    const int page = tabs_->currentIndex();
    for (int button = 0; button < kShopButtons; ++button) {
        // On the sell page, button n shows inventory slot n. On the stock pages, the page index is
        // used directly as the ShopStock value.
        const Item item = page == SellPage ? session_.hero.inventory[button]
                                           : shopItem(session_.items, ShopStock(page), button);
        showSlotItem(buttons_[button], item);
        describeOffer(buttons_[button], item, page == SellPage);
    }
}

void ShopDialog::describeOffer(QWidget* button, const Item& item, bool selling) {
    const QString name = toQString(item.displayName());
    // An empty slot gets an empty description rather than a price.
    if (item.isEmpty()) {
        setDescription(button, QString());
    } else if (selling) {
        setDescription(
            button,
            tr("The shop pays $%1 for %2. Sell asks first.").arg(saleOffer(item)).arg(name));
    } else {
        setDescription(button, tr("%1 costs $%2. Browse shows it, then asks before buying.")
                                   .arg(name)
                                   .arg(item.price()));
    }
}

void ShopDialog::refresh() {
    relabel();
    // Each refresh starts on the first slot; on the sell page that is inventory slot 0, even when
    // it is empty.
    buttons_[0]->setChecked(true);
    // The keyboard follows the check, so Enter and Space agree on the item; on the tab bar it
    // stays there, so the arrows keep turning pages.
    if (!tabs_->hasFocus()) {
        focusCheckedButton(group_);
    }
    browse_->setText(tabs_->currentIndex() == SellPage ? tr("Sell") : tr("Browse"));
}

void ShopDialog::checkNextItemAfter(int sold) {
    // None left: the check stays.
    for (int step = 1; step < kInventorySlots; ++step) {
        for (const int slot : {sold + step, sold - step}) {
            if (slot >= 0 && slot < kInventorySlots && !session_.hero.inventory[slot].isEmpty()) {
                buttons_[slot]->setChecked(true);
                // Focus follows only if it was on the sold button, so the keyboard stays with the
                // check without pulling focus from elsewhere.
                if (buttons_[sold]->hasFocus()) {
                    buttons_[slot]->setFocus(Qt::OtherFocusReason);
                }
                return;
            }
        }
    }
}

void ShopDialog::browseClicked() {
    Character& hero = session_.hero;
    const int page = tabs_->currentIndex();
    if (page == SellPage) {
        // The slot index is kept so it can be tested for emptiness after the sale.
        const int sold = selection();
        offerSale(hero, sold, session_.items, session_.prompt);
        relabel();
        // If the slot still holds an item, for example because the player declined, the check
        // stays where it is.
        if (hero.inventory[sold].isEmpty()) {
            checkNextItemAfter(sold);
        }
    } else {
        const Item item = shopItem(session_.items, ShopStock(page), selection());
        // If browsing is not carried through, nothing further happens, not even refreshHero.
        if (!offerBrowse(hero, item, session_.prompt).isDone()) {
            return;
        }
        // The item's details are shown modally before the purchase question is asked.
        ItemInfoDialog(item, this).exec();
        offerPurchase(hero, item, session_.prompt);
    }
    // Runs after both a sale and a purchase so other views of the hero catch up.
    session_.refreshHero();
}

}  // namespace korvo::gui
