#pragma once

#include <QApplication>
#include <functional>

namespace korvo::gui {

// The application object of the game. An error thrown while an event is handled is reported
// and the game goes on, instead of ending the program.
class GuardedApplication final : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How an error is reported; a message box unless replaced.
    void setErrorReporter(std::function<void(const QString&)> report) {
        report_ = std::move(report);
    }

private:
    std::function<void(const QString&)> report_;
};

}  // namespace korvo::gui
