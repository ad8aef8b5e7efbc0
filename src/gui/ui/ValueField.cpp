/*
 * A sunken, centred plain-text label that takes keyboard focus and emits clicked on a left click
 * released inside it, or on Space, Return or Enter. Values go in through setText. setName switches
 * the field into naming mode, where the name is elided to the field's width, re-elided on each
 * resize, and the size hints stop following the text.
 */
#include "ValueField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace korvo::gui {

ValueField::ValueField(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setTextFormat(Qt::PlainText);
    // Wide enough for a five-digit value over a five-digit maximum.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000/00000")));
}

void ValueField::setName(const QString& name) {
    // Set once and never cleared, so the field stays in naming mode.
    naming_ = true;
    name_ = name;
    showName();
}

void ValueField::showName() {
    // Mended: a name of 300,000 characters widened the hero's panel past the screen.
    const QString shown =
        fontMetrics().elidedText(name_, Qt::ElideRight, contentsRect().width() - 2 * margin() - 4);
    setText(shown);
    setToolTip(shown == name_ ? QString() : name_);
}

QSize ValueField::sizeHint() const {
    if (!naming_) {
        return QLabel::sizeHint();
    }
    // A name never asks for more room than the field was given.
    return {minimumWidth(), QLabel::sizeHint().height()};
}

QSize ValueField::minimumSizeHint() const {
    return naming_ ? QSize(minimumWidth(), QLabel::minimumSizeHint().height())
                   : QLabel::minimumSizeHint();
}

void ValueField::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (naming_) {
        showName();
    }
}

void ValueField::mousePressEvent(QMouseEvent* event) {
    // Remembers only a left press, so a release without one is no click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ValueField::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the field cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

void ValueField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit clicked();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void ValueField::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace korvo::gui
