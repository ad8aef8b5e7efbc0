/*
 * Returns the desktop theme's "korvo" icon, else the built-in picture.
 */
#include "ProgramIcon.h"

#include "Pictures.h"

namespace korvo::gui {

QIcon programIcon() {
    registerPictures();
    return QIcon::fromTheme(QStringLiteral("korvo"), QIcon(QStringLiteral(":/art/korvo.svg")));
}

}  // namespace korvo::gui
