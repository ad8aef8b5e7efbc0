#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace korvo::gui {

// The part of the desktop windows may use, in screen pixels.
QRect availableDesktop(const QWidget* near = nullptr);

// Moves a window so that its top-left corner is at `topLeft`, keeping it on the desktop.
void placeWindow(QWidget* window, QPoint topLeft);

// Centres a window on the desktop.
void centreOnDesktop(QWidget* window);

// Centres a window over the frame of `over`, keeping it on the desktop.
void centreOver(QWidget* window, const QWidget* over);

// Moves a window right of the frame of `neighbour`, level with its middle, keeping it on the
// desktop, so that `neighbour` stays in view.
void standRightOf(QWidget* window, const QWidget* neighbour);

// Places every window that opens over `owner` (its dialogs and message boxes, and theirs) by
// `place` as it is shown, before it reaches the screen. The window system's own placement of
// such windows cannot be relied on: a window manager, or none, may put them anywhere. Lives as
// long as `owner`.
void placeWindowsOver(QWidget* owner, std::function<void(QWidget* window)> place);

// Converts dialog units (a quarter of the average character width, an eighth of the character
// height of the window's font) into pixels, so layouts keep their proportions at any font size.
QSize dialogUnits(const QWidget* widget, int width, int height);

}  // namespace korvo::gui
