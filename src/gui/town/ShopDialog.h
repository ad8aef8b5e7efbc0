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
    // Tells what a button's item costs or fetches, and how buying and selling go.
    static void describeOffer(QWidget* button, const Item& item, bool selling);

    Session& session_;
    QTabBar* tabs_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kShopButtons> buttons_{};
    QPushButton* browse_;
};

}  // namespace korvo::gui
