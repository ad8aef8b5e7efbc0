#include "WhatsThisKey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace korvo::gui {

namespace {

// What a control is called: the name a screen reader says, or its caption.
QString nameOf(const QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return QString(button->text()).remove(QLatin1Char('&'));
    }
    return {};
}

// "Name: tooltip", or the tooltip alone when it is the name.
QString line(const QString& name, const QString& tip) {
    return name.isEmpty() || name == tip ? tip : name + QStringLiteral(": ") + tip;
}

// The focused control's own tooltip; in a list, that of the entry the keyboard is on.
QString focusedLine(const QWidget* focused) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focused)) {
        const QModelIndex current = view->currentIndex();
        const QString tip = current.data(Qt::ToolTipRole).toString();
        if (current.isValid() && !tip.isEmpty()) {
            return line(current.data(Qt::DisplayRole).toString(), tip);
        }
    }
    return focused->toolTip().isEmpty() ? QString() : line(nameOf(focused), focused->toolTip());
}

}  // namespace

WhatsThisKey::WhatsThisKey(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

WhatsThisKey::~WhatsThisKey() {
    qApp->removeEventFilter(this);
}

bool WhatsThisKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::ShiftModifier) {
        return false;
    }
    if (!open_) {
        QWidget* focused = QApplication::focusWidget();
        tell(focused != nullptr ? focused : static_cast<QWidget*>(watched));
    }
    return true;
}

QString WhatsThisKey::textFor(QWidget* focused) {
    QStringList lines;
    if (const QString own = focusedLine(focused); !own.isEmpty()) {
        lines << own;
    }
    // Then what only the mouse reaches on the same window: its own tooltip, and those of the
    // lines, pictures and gauges the keyboard passes by.
    QWidget* window = focused->window();
    if (!window->toolTip().isEmpty()) {
        lines << window->toolTip();
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget == focused || widget->toolTip().isEmpty() || !widget->isVisible() ||
            widget->window() != window || widget->focusPolicy() != Qt::NoFocus) {
            continue;
        }
        const QString more = line(nameOf(widget), widget->toolTip());
        if (!lines.contains(more)) {
            lines << more;
        }
    }
    if (lines.isEmpty()) {
        return tr("There is nothing more to tell here.");
    }
    return lines.join(QLatin1Char('\n'));
}

void WhatsThisKey::tell(QWidget* focused) {
    open_ = true;
    QPointer<QWidget> control(focused);
    QMessageBox box(QMessageBox::NoIcon, tr("What's this?"), textFor(focused), QMessageBox::Ok,
                    focused->window());
    box.setTextFormat(Qt::PlainText);
    // A battle under it holds its clock while the box is open.
    box.exec();
    open_ = false;
    if (control != nullptr && control->isVisible()) {
        control->window()->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace korvo::gui
