#include "ProgramIcon.h"

#include <QtGlobal>

// The pictures are compiled into the static screen library; Qt needs to be told they are there.
static void registerPictures() {
    Q_INIT_RESOURCE(art);
}

namespace korvo::gui {

QIcon programIcon() {
    registerPictures();
    return QIcon::fromTheme(QStringLiteral("korvo"), QIcon(QStringLiteral(":/art/korvo.svg")));
}

}  // namespace korvo::gui
