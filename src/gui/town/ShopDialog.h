#pragma once

#include <QDialog>
#include <array>

#include "town/Shop.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace korvo::gui {

struct Session;

// Two fixed stock pages to browse and buy from, and a page of the hero's inventory to sell from.
class ShopDialog final : public QDialog {
    Q_OBJECT

public:
    enum Page { EquipmentPage, HealingPage, SellPage };

    explicit ShopDialog(Session& session, QWidget* parent = nullptr);

    QTabBar* pages() const { return tabs_; }
    QRadioButton* itemButton(int button) const { return buttons_[button]; }
    QPushButton* browseButton() const { return browse_; }
    int selection() const;

private:
    void refresh();
    void relabel();
    void browseClicked();
    // After a sale emptied inventory slot `sold`, checks the nearest slot that still holds an
    // item, the one after it first, so Sell goes on with what the page shows.
    void checkNextItemAfter(int sold);
    // Tells what a button's item costs or fetches, and how buying and selling go.
    static void describeOffer(QWidget* button, const Item& item, bool selling);

    Session& session_;
    QTabBar* tabs_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kShopButtons> buttons_{};
    QPushButton* browse_;
};

}  // namespace korvo::gui
