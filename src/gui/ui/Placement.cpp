#include "Placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

QSize dialogUnits(const QWidget* widget, int width, int height) {
    const QFontMetrics metrics = widget->fontMetrics();
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int averageWidth = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {width * averageWidth / 4, height * metrics.height() / 8};
}

}  // namespace korvo::gui
