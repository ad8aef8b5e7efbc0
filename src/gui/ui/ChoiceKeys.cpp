#include "ChoiceKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>

namespace korvo::gui {

namespace {

bool isArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Watches the buttons of one group; it lives as long as the group.
class CheckFollowsFocus final : public QObject {
public:
    explicit CheckFollowsFocus(QButtonGroup* group) : QObject(group), group_(group) {
        for (QAbstractButton* button : group->buttons()) {
            button->installEventFilter(this);
        }
        connect(group, &QButtonGroup::idToggled, this, [this] { enterOnChecked(); });
        enterOnChecked();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr) {
            return false;
        }
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            check(button);
        } else if (event->type() == QEvent::KeyPress && !forwarding_ &&
                   isArrow(static_cast<QKeyEvent*>(event)->key()) &&
                   static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            // The button moves the focus in the arrow's direction itself; the check follows,
            // also when the window is not the active one and no focus event comes.
            forwarding_ = true;
            QCoreApplication::sendEvent(button, event);
            forwarding_ = false;
            if (auto* focused = qobject_cast<QAbstractButton*>(button->window()->focusWidget())) {
                check(focused);
            }
            event->accept();
            return true;
        }
        return false;
    }

private:
    void check(QAbstractButton* button) {
        if (button->group() == group_ && button->isCheckable() && button->isEnabled() &&
            !button->isChecked()) {
            button->setChecked(true);
        }
    }

    // Tab enters the group on the checked button, not on the one last focused; with nothing
    // checked, on the first that is enabled.
    void enterOnChecked() {
        QAbstractButton* checked = group_->checkedButton();
        for (QAbstractButton* button : group_->buttons()) {
            if (button->isCheckable()) {
                const Qt::FocusPolicy policy = button->focusPolicy();
                const bool entry = checked == nullptr || button == checked;
                button->setFocusPolicy(entry ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                             : Qt::FocusPolicy(policy & ~Qt::TabFocus));
            }
        }
    }

    QButtonGroup* group_;
    bool forwarding_ = false;
};

// The page after (or before) the current one, round the end, skipping disabled pages.
void turnPage(QTabBar* pages, int step) {
    const int count = pages->count();
    for (int i = 1; i <= count; ++i) {
        const int page = ((pages->currentIndex() + step * i) % count + count) % count;
        if (pages->isTabEnabled(page)) {
            pages->setCurrentIndex(page);
            return;
        }
    }
}

// Watches every window of the application for dialogs that close.
class KeyboardBack final : public QObject {
public:
    explicit KeyboardBack(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }
    ~KeyboardBack() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate) {
            activated_.removeAll(window);
            activated_.append(window);
        } else if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(window) != nullptr) {
            if (QWidget* below = windowBelow(window)) {
                below->activateWindow();
            }
        }
        return false;
    }

private:
    // The window that takes the keyboard when `closing` goes: the modal window still open, else
    // the window it stood over, else the last one the player used. A box opened while no
    // window had the keyboard (as between two windows without a window manager) stands over
    // none.
    QWidget* windowBelow(const QWidget* closing) {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal != closing) {
            return modal;
        }
        if (closing->parentWidget() != nullptr && closing->parentWidget()->window()->isVisible()) {
            return closing->parentWidget()->window();
        }
        activated_.removeAll(nullptr);
        for (auto last = activated_.crbegin(); last != activated_.crend(); ++last) {
            if (*last != closing && (*last)->isVisible()) {
                return *last;
            }
        }
        return nullptr;
    }

    QList<QPointer<QWidget>> activated_;  // the windows the player used, the latest last
};

}  // namespace

void giveKeyboardBackOnClose(QObject* owner) {
    new KeyboardBack(owner);
}

void moveCheckWithFocus(QButtonGroup* group) {
    new CheckFollowsFocus(group);
}

void addPageKeys(QTabBar* pages) {
    QWidget* window = pages->window();
    const auto add = [&](QKeySequence keys, int step) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, pages,
                         [pages, step] { turnPage(pages, step); });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    // The window system reports Shift+Tab as Backtab.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
}

}  // namespace korvo::gui
