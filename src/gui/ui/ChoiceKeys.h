#pragma once

class QButtonGroup;
class QObject;
class QTabBar;

namespace korvo::gui {

// One rule for every group of choices: the check goes where the keyboard goes. An arrow key
// moves the focus to the nearest enabled button in its direction (Down to the one below) and
// checks it; Tab enters the group on its checked button; a button that takes the keyboard any
// other way than by the mouse is checked. So the focus frame and the check never part, and
// Enter, which presses the dialog's default button, takes the entry the screen shows. A group
// of push buttons, which check nothing, gets the arrows alone.
void moveCheckWithFocus(QButtonGroup* group);

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of `pages` from anywhere in its window, the last
// page leading round to the first. Left and Right on the tab bar itself turn them as ever.
void addPageKeys(QTabBar* pages);

// When a dialog or message box closes, the window it stood over gets the keyboard back, so the
// next key goes where the player looks. A window manager does so; without one nothing would
// have the keyboard. Lasts as long as `owner`.
void giveKeyboardBackOnClose(QObject* owner);

}  // namespace korvo::gui
