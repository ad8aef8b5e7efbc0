#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace korvo::gui::test {

// Runs `act` on the next modal dialog once it is open: the way tests drive a screen that an
// action opens with exec().
inline void onNextModal(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            act(*dialog);
        }
    });
}

// Closes the next modal dialog as soon as it is open, recording its caption.
inline void closeNextModal(QString* caption = nullptr) {
    onNextModal([caption](QDialog& dialog) {
        if (caption != nullptr) {
            *caption = dialog.windowTitle();
        }
        dialog.accept();
    });
}

}  // namespace korvo::gui::test
