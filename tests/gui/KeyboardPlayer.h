#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace korvo::gui::test {

// A box's text as the player reads it: without the invisible word joiners that keep a folder's
// path on one line.
inline QString readText(const QMessageBox* box) {
    return box->text().remove(QChar(0x2060));
}

// Plays the game at the keyboard in the real event loop. Each step waits until the game is in
// the state it names (the window in front, the active modal one or none, and anything else it
// looks at), waits a while longer if it says so, and then presses its keys. Steps start from
// timers, so a step may open a modal window that the next steps play while it is open. Every
// message box that comes to the front is recorded with its text.
class KeyboardPlayer final : public QObject {
public:
    using Ready = std::function<bool(QWidget* front)>;
    using Keys = std::function<void(QWidget* front)>;

    KeyboardPlayer() {
        connect(&poll_, &QTimer::timeout, this, &KeyboardPlayer::poll);
        poll_.start(5);
    }

    void then(QString what, Ready ready, Keys keys, int waitMilliseconds = 0) {
        steps_.push_back({std::move(what), std::move(ready), std::move(keys), waitMilliseconds});
    }

    // The step the player waits for, or empty when every step has been played.
    QString waitingFor() const { return steps_.empty() ? QString() : steps_.front().what; }
    const QStringList& boxes() const { return boxes_; }

    // Gives up: no more steps; every modal window that comes to the front is rejected.
    void abandon() {
        steps_.clear();
        abandoned_ = true;
    }

private:
    struct Step {
        QString what;
        Ready ready;
        Keys keys;
        int waitMilliseconds;
    };

    void poll() {
        QWidget* front = QApplication::activeModalWidget();
        if (front != lastFront_) {
            lastFront_ = front;
            if (auto* box = qobject_cast<QMessageBox*>(front)) {
                boxes_ << readText(box);
            }
        }
        if (abandoned_) {
            if (auto* dialog = qobject_cast<QDialog*>(front)) {
                dialog->reject();
            }
            return;
        }
        if (busy_ || steps_.empty() || !steps_.front().ready(front)) {
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
        QPointer<QWidget> window = front;
        QTimer::singleShot(step.waitMilliseconds, this, [this, window, keys = step.keys] {
            busy_ = false;  // the keys may open a window whose steps must run meanwhile
            keys(window);
        });
    }

    QTimer poll_;
    std::deque<Step> steps_;
    QPointer<QWidget> lastFront_;
    QStringList boxes_;
    bool busy_ = false;
    bool abandoned_ = false;
};

// Presses Tab in `window` until `target` has the focus; false when it never comes.
inline bool tabTo(QWidget* window, QWidget* target) {
    for (int press = 0; press < 32 && window->focusWidget() != target; ++press) {
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window,
                        Qt::Key_Tab);
    }
    return window->focusWidget() == target;
}

// The window in front is a `Window`.
template <typename Window>
KeyboardPlayer::Ready inFront() {
    return [](QWidget* front) { return qobject_cast<Window*>(front) != nullptr; };
}

// The window in front is a `Window` and has the keyboard.
template <typename Window>
KeyboardPlayer::Ready activeInFront() {
    return [](QWidget* front) {
        return qobject_cast<Window*>(front) != nullptr && QApplication::activeWindow() == front;
    };
}

// Presses a key where the player's keyboard is: on an open list, else on the focused control of
// the active window. A key pressed while no window has the keyboard is lost, and the test fails.
inline void keyWhereFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    if (target == nullptr) {
        ADD_FAILURE() << "no window has the keyboard";
        return;
    }
    QTest::keyClick(target, key, modifiers);
}

// The message box in front says `text`.
inline KeyboardPlayer::Ready boxSays(QString text) {
    return [text](QWidget* front) {
        auto* box = qobject_cast<QMessageBox*>(front);
        return box != nullptr && readText(box) == text;
    };
}

}  // namespace korvo::gui::test
