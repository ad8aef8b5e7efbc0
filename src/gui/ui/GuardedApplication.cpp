#include "GuardedApplication.h"

#include <QMessageBox>
#include <exception>

namespace korvo::gui {

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv), report_([](const QString& what) {
          QMessageBox box(QMessageBox::Critical, QStringLiteral("Korvo"),
                          tr("Something went wrong: %1").arg(what), QMessageBox::Ok,
                          activeWindow());
          box.setTextFormat(Qt::PlainText);
          box.exec();
      }) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Mended: nothing thrown inside the game may end it; the player hears of it instead.
        qCritical("Korvo: %s", error.what());
        report_(QString::fromUtf8(error.what()));
    }
    return false;
}

}  // namespace korvo::gui
