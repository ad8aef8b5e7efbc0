#pragma once

#include <QIcon>

namespace korvo::gui {

// The game's icon: the desktop theme's when one is installed, else the one built in.
QIcon programIcon();

}  // namespace korvo::gui
