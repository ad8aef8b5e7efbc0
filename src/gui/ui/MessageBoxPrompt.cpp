/*
 * Turns the core's prompt requests into modal QMessageBoxes. The toQt overloads and fromQt
 * translate the game's Icon, Buttons and Answer values to Qt's and back. askWithDefault builds the
 * box over ownerWindow(), forces plain text, and sets the Escape answer and the preset default
 * button. It then returns the answer that was clicked. ask only chooses the preset: Yes for yes/no
 * questions, Ok otherwise.
 */
#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>

namespace korvo::gui {

namespace {

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    // None, and any value the switch does not list, gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::Ok:
            break;
    }
    // Ok, like any value outside the enum, shows a single Ok button.
    return QMessageBox::Ok;
}

// What closing the box with Escape or its close button means.
QMessageBox::StandardButton escapeAnswer(Buttons buttons) {
    // Escape gives Cancel on OkCancel and YesNoCancel boxes and No on YesNo boxes, so dismissing
    // never picks the agreeing answer where a refusing one exists. A lone Ok box treats Escape as
    // Ok.
    switch (buttons) {
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            return QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::No;
        case Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toQt(Answer answer) {
    switch (answer) {
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Anything other than Yes, No or Cancel reads as Ok.
Answer fromQt(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

}  // namespace

QWidget* MessageBoxPrompt::ownerWindow() const {
    // An explicit parent comes first. QPointer turns it back to null if that window is destroyed,
    // and then the search below takes over.
    if (parent_ != nullptr) {
        return parent_;
    }
    // A box stands in front of the screen the player is using.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    // This may be null when no window is active; the box then has no owner.
    return QApplication::activeWindow();
}

Answer MessageBoxPrompt::ask(std::string_view text, Buttons buttons, Icon icon) {
    const bool question = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    // For example, YesNo and YesNoCancel get the preset Yes, so Enter agrees, while Ok and
    // OkCancel get Ok.
    return askWithDefault(text, buttons, icon, question ? Answer::Yes : Answer::Ok);
}

Answer MessageBoxPrompt::askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                                        Answer preset) {
    QMessageBox box(toQt(icon), QStringLiteral("Korvo"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    toQt(buttons), ownerWindow());
    // Mended: the box guessed the text's format, so a name from a file such as
    // "<img src=x width=30000 height=2000000>" grew the box past the screen, and "<a href=...>"
    // made a link.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escapeAnswer(buttons));
    // The preset is mapped to Qt's button so Enter gives that answer.
    box.setDefaultButton(toQt(preset));
    // exec returns the StandardButton that was clicked, or the escape button's value when the box
    // is dismissed.
    return fromQt(box.exec());
}

}  // namespace korvo::gui
