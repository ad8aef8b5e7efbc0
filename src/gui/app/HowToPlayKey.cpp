/*
 * Catches a plain F1 anywhere in the application through an application-wide event filter and
 * shows the how-to-play page modally, in front of the active modal dialog or else the active
 * window.
 */
#include "HowToPlayKey.h"

#include <QApplication>
#include <QKeyEvent>

#include "HowToPlayDialog.h"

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
    // The modifiers must be exactly none, so Shift+F1 and other combinations pass on untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // exec() runs a nested event loop that still delivers keys here, so a second F1 while the page
    // is open is swallowed instead of opening another page.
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
    // A battle under it holds its clock while the page blocks it.
    HowToPlayDialog(owner).exec();
    open_ = false;
}

}  // namespace korvo::gui
