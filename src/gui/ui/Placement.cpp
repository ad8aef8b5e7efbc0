#include "Placement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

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
        const bool show = event->type() == QEvent::Show;
        if ((!show && event->type() != QEvent::Move) || !watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window == owner_ || !opensOver(window)) {
            return false;
        }
        if (show) {
            place(window);
            placedAt_.restart();
        } else if (movedAway(window)) {
            // Mended: once in a while the window system moved a box just placed (with a window
            // manager, a box opened centred on the battle's corner); it goes back to its place.
            QTimer::singleShot(0, window, [this, window] { place(window); });
        }
        return false;
    }

private:
    void place(QWidget* window) {
        place_(window);
        placed_ = window;
        placedPos_ = window->pos();
        // The place is the program's own, so the window manager keeps it rather than choosing
        // one of its own.
        if (QWindow* handle = window->windowHandle()) {
            handle->setGeometry(window->geometry());
        }
    }

    // Whether the window just placed has been moved well away from its place, in the first
    // moments after it opened, before the player could have moved it.
    bool movedAway(const QWidget* window) const {
        constexpr qint64 kSettling = 1000;
        if (window != placed_ || !placedAt_.isValid() || placedAt_.elapsed() > kSettling) {
            return false;
        }
        const QPoint off = window->pos() - placedPos_;
        return std::abs(off.x()) > window->width() / 4 || std::abs(off.y()) > window->height() / 4;
    }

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
    QPointer<QWidget> placed_;
    QPoint placedPos_;
    QElapsedTimer placedAt_;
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
