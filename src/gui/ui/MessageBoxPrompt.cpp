#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>

#include "Pictures.h"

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
    return QMessageBox::Ok;
}

// What closing the box with Escape or its close button means.
QMessageBox::StandardButton escapeAnswer(Buttons buttons) {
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

// Mended: questions, and messages that only tell something, wore the system's warning sign. They
// show the game's own marks, a question mark or an exclamation mark in a blue circle; the stop
// icon stays the system's.
QString markOf(Icon icon) {
    switch (icon) {
        case Icon::Question:
            return QStringLiteral(":/art/boxes/question.svg");
        case Icon::Exclamation:
            return QStringLiteral(":/art/boxes/exclamation.svg");
        case Icon::Stop:
        case Icon::None:
            break;
    }
    return {};
}

// Mended: a box broke a folder's path across lines at its slashes. A word joiner after each
// slash of a word that starts with one (a folder's path) keeps the path whole; the box grows
// wider for it instead. Other words, names among them, stay exactly as they are.
QString keepPathsWhole(const QString& text) {
    static const QRegularExpression path(QStringLiteral("(?<!\\S)/\\S*"));
    QString kept;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : path.globalMatch(text)) {
        kept += text.mid(from, match.capturedStart() - from);
        kept += match.captured().replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
        from = match.capturedEnd();
    }
    return kept + text.mid(from);
}

}  // namespace

QWidget* MessageBoxPrompt::ownerWindow() const {
    if (parent_ != nullptr) {
        return parent_;
    }
    // A box stands in front of the screen the player is using.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

Answer MessageBoxPrompt::ask(std::string_view text, Buttons buttons, Icon icon) {
    return askWithDetail(text, {}, buttons, icon);
}

Answer MessageBoxPrompt::askWithDetail(std::string_view text, std::string_view detail,
                                       Buttons buttons, Icon icon) {
    const bool question = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    return show(text, detail, buttons, icon, question ? Answer::Yes : Answer::Ok);
}

Answer MessageBoxPrompt::askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                                        Answer preset) {
    return show(text, {}, buttons, icon, preset);
}

Answer MessageBoxPrompt::show(std::string_view text, std::string_view detail, Buttons buttons,
                              Icon icon, Answer preset) {
    QMessageBox box(
        toQt(icon), QStringLiteral("Korvo"),
        keepPathsWhole(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
        toQt(buttons), ownerWindow());
    if (const QString mark = markOf(icon); !mark.isEmpty()) {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(renderPicture(mark, QSize(size, size), box.devicePixelRatioF()));
    }
    // Mended: the box guessed the text's format, so a name from a file such as
    // "<img src=x width=30000 height=2000000>" grew the box past the screen, and "<a href=...>"
    // made a link.
    box.setTextFormat(Qt::PlainText);
    if (!detail.empty()) {
        box.setInformativeText(
            QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size())));
        // The line under the text is plain text too.
        if (auto* under = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            under->setTextFormat(Qt::PlainText);
        }
    }
    box.setEscapeButton(escapeAnswer(buttons));
    box.setDefaultButton(toQt(preset));
    return fromQt(box.exec());
}

}  // namespace korvo::gui
