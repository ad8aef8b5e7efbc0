#pragma once

#include <QObject>

class QWidget;

namespace korvo::gui {

class StatusPanel;

// F2 takes the keyboard to the hero's panel, where Enter trains a statistic or takes a piece of
// equipment off, from the main menu or from any town screen, which it closes as its OK does.
// On the panel, F2 or Escape goes back to the main menu. In a battle, over a message box or an
// item's card, F2 does nothing.
class HeroPanelKey final : public QObject {
    Q_OBJECT

public:
    // Watches the keys of every window of the application.
    HeroPanelKey(StatusPanel& panel, QWidget& menu, QObject* parent = nullptr);
    ~HeroPanelKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes the town screens that stand open; false when something else stands in the way.
    bool closeTownScreens();
    void toPanel();
    void toMenu();

    StatusPanel& panel_;
    QWidget& menu_;
};

}  // namespace korvo::gui
