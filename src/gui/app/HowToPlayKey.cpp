#include "HowToPlayKey.h"

#include <QApplication>
#include <QKeyEvent>

#include "HowToPlayDialog.h"
#include "battle/BattleDialog.h"

namespace korvo::gui {

HowToPlayKey::HowToPlayKey(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

HowToPlayKey::~HowToPlayKey() {
    qApp->removeEventFilter(this);
}

bool HowToPlayKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    if (!open_) {
        showPage();
    }
    return true;
}

void HowToPlayKey::showPage() {
    open_ = true;
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    const auto show = [owner] { HowToPlayDialog(owner).exec(); };
    BattleDialog* battle = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<BattleDialog*>(window);
            found != nullptr && found->isVisible()) {
            battle = found;
        }
    }
    if (battle != nullptr) {
        battle->withClockStopped(show);
    } else {
        show();
    }
    open_ = false;
}

}  // namespace korvo::gui
