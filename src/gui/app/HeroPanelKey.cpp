/*
 * An event filter on the whole application moves the keyboard between the hero's panel and the
 * main menu when F2 or Escape is pressed. Each key press is judged on its own. From a town screen,
 * every modal screen between the active modal window and the menu is closed first. The panel's HP
 * field gets focus only after the event loop has turned. While a battle window is visible, or
 * while the panel allows no training, the key is swallowed and nothing happens.
 */
#include "HeroPanelKey.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <vector>

#include "battle/BattleDialog.h"
#include "screens/InventoryDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/MagicDialog.h"
#include "town/MimicSkillsDialog.h"
#include "town/ShopDialog.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {

namespace {

// A message box or an item's card is none of these seven classes, so closeTownScreens stops on it
// and closes nothing.
bool isTownScreen(const QWidget* window) {
    return qobject_cast<const AbilitiesDialog*>(window) != nullptr ||
           qobject_cast<const InventoryDialog*>(window) != nullptr ||
           qobject_cast<const StatusDialog*>(window) != nullptr ||
           qobject_cast<const ShopDialog*>(window) != nullptr ||
           qobject_cast<const ApothecaryDialog*>(window) != nullptr ||
           qobject_cast<const MagicDialog*>(window) != nullptr ||
           qobject_cast<const MimicSkillsDialog*>(window) != nullptr;
}

// Only a visible BattleDialog counts, so a hidden one still among the top-level widgets does not
// block the key.
bool battleUnderWay() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<BattleDialog*>(window) != nullptr && window->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

HeroPanelKey::HeroPanelKey(StatusPanel& panel, QWidget& menu, QObject* parent)
    : QObject(parent), panel_(panel), menu_(menu) {
    // Because the filter is on qApp, the keys of every window come here before their widgets get
    // them. The destructor removes the filter again.
    qApp->installEventFilter(this);
}

HeroPanelKey::~HeroPanelKey() {
    qApp->removeEventFilter(this);
}

bool HeroPanelKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // `watched` may be a child widget; its window() tells whether the key came from the panel.
    const bool onPanel = static_cast<QWidget*>(watched)->window() == &panel_;
    const bool f2 = key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier;
    const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
    // Escape pressed away from the panel passes on, so it still closes screens and choosers as
    // usual.
    if (!f2 && !(escape && onPanel)) {
        return false;
    }
    // Returning true swallows the key even when nothing is done, so F2 never reaches a battle or
    // another window's shortcuts.
    if (battleUnderWay() || !panel_.trainingAllowed()) {
        return true;
    }
    if (onPanel) {
        toMenu();
    } else if (closeTownScreens()) {
        toPanel();
    }
    return true;
}

bool HeroPanelKey::closeTownScreens() {
    std::vector<QDialog*> open;
    // The walk goes from the active modal window up through each parent's window until it reaches
    // the menu. With Shop open over the menu, `open` is {Shop}. With an item card over Shop, the
    // walk stops on the card and returns false. With no modal window, the loop does not run and
    // the result is true.
    for (QWidget* window = QApplication::activeModalWidget(); window != nullptr && window != &menu_;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (!isTownScreen(window)) {
            return false;
        }
        open.push_back(static_cast<QDialog*>(window));
    }
    // Screens are rejected only after the whole chain has passed the check, innermost first, so a
    // blocked walk leaves every screen open.
    for (QDialog* screen : open) {
        screen->reject();
    }
    return true;
}

void HeroPanelKey::toPanel() {
    // Once the closed screens have given the panel back.
    QTimer::singleShot(0, &panel_, [this] {
        panel_.raise();
        panel_.activateWindow();
        // The panel may become the active window only after this: the focus mark is drawn for
        // a key's focus however late the window system activates it.
        panel_.setAttribute(Qt::WA_KeyboardFocusChange);
        panel_.statisticField(Statistic::Hp)->setFocus(Qt::ShortcutFocusReason);
    });
}

// The panel is not modal, so nothing has to be closed before the menu comes forward.
void HeroPanelKey::toMenu() {
    menu_.raise();
    menu_.activateWindow();
}

}  // namespace korvo::gui
