#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvo::gui {

// The part of the desktop windows may use, in screen pixels.
QRect availableDesktop(const QWidget* near = nullptr);

// Moves a window so that its top-left corner is at `topLeft`, keeping it on the desktop.
void placeWindow(QWidget* window, QPoint topLeft);

// Centres a window on the desktop.
void centreOnDesktop(QWidget* window);

// Converts dialog units (a quarter of the average character width, an eighth of the character
// height of the window's font) into pixels, so layouts keep their proportions at any font size.
QSize dialogUnits(const QWidget* widget, int width, int height);

}  // namespace korvo::gui
