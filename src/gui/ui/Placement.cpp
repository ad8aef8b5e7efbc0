#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace korvo::gui {

QRect availableDesktop(const QWidget* near) {
    QScreen* screen = near != nullptr && near->screen() != nullptr
                          ? near->screen()
                          : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void placeWindow(QWidget* window, QPoint topLeft) {
    const QRect desktop = availableDesktop(window);
    const QSize size = window->frameSize().isValid() ? window->frameSize() : window->sizeHint();
    const int x = std::max(desktop.left(), std::min(topLeft.x(), desktop.right() - size.width()));
    const int y = std::max(desktop.top(), std::min(topLeft.y(), desktop.bottom() - size.height()));
    window->move(x, y);
}

void centreOnDesktop(QWidget* window) {
    const QRect desktop = availableDesktop(window);
    window->adjustSize();
    const QSize size = window->frameSize();
    placeWindow(window, QPoint(desktop.left() + desktop.width() / 2 - size.width() / 2,
                               desktop.top() + desktop.height() / 2 - size.height() / 2));
}

namespace {

// The size a window about to be shown will take: before the window system has framed it, its
// own size.
QSize sizeOnScreen(QWidget* window) {
    window->adjustSize();
    const QSize frame = window->frameSize();
    return frame.isValid() && frame.width() >= window->width() ? frame : window->size();
}

// Watches the windows of the application for those that open over one owner.
class OwnedWindowPlacer final : public QObject {
public:
    OwnedWindowPlacer(QWidget* owner, std::function<void(QWidget*)> place)
        : QObject(owner), owner_(owner), place_(std::move(place)) {
        qApp->installEventFilter(this);
    }
    ~OwnedWindowPlacer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window != owner_ && opensOver(window)) {
            place_(window);
            // The place is the program's own, so the window manager keeps it rather than
            // choosing one of its own.
            if (QWindow* handle = window->windowHandle()) {
                handle->setGeometry(window->geometry());
            }
        }
        return false;
    }

private:
    bool opensOver(const QWidget* window) const {
        for (const QWidget* parent = window->parentWidget(); parent != nullptr;
             parent = parent->parentWidget()) {
            if (parent == owner_) {
                return true;
            }
        }
        return false;
    }

    QWidget* owner_;
    std::function<void(QWidget*)> place_;
};

}  // namespace

void centreOver(QWidget* window, const QWidget* over) {
    const QSize size = sizeOnScreen(window);
    const QPoint centre = over->frameGeometry().center();
    placeWindow(window, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
}

void standRightOf(QWidget* window, const QWidget* neighbour) {
    const QSize size = sizeOnScreen(window);
    const QRect beside = neighbour->frameGeometry();
    const int gap = dialogUnits(window, 4, 0).width();
    placeWindow(window, QPoint(beside.right() + 1 + gap, beside.center().y() - size.height() / 2));
}

void placeWindowsOver(QWidget* owner, std::function<void(QWidget* window)> place) {
    new OwnedWindowPlacer(owner, std::move(place));
}

QSize dialogUnits(const QWidget* widget, int width, int height) {
    const QFontMetrics metrics = widget->fontMetrics();
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int averageWidth = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {width * averageWidth / 4, height * metrics.height() / 8};
}

}  // namespace korvo::gui
