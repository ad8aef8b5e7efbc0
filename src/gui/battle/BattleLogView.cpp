/*
 * Shows the battle log's lines in labels and keeps a screen reader in step with them. showLog
 * takes the log, keeps the view on older lines while the player reads back, and announces only the
 * lines written since its last call, as text inserted at the end of spokenText. setHeroTurn adds
 * the turn line and announces it. scrollTo is the one place the view moves, for keys and wheel
 * alike, and it reports the whole text as replaced. The accessible interface reads spokenText
 * through the view, so what is heard matches the labels and the turn flag.
 */
#include "BattleLogView.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "ui/LabelTexts.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

namespace {

// The log as one read-only text, so that a screen reader hears the lines inserted at its end.
class AccessibleBattleLog final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleBattleLog(BattleLogView* view)
        : QAccessibleWidget(view, QAccessible::StaticText) {}

    // Hands out this object itself as the text interface, so a screen reader can read the log's
    // characters; every other interface comes from the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Only the Value is the spoken text; the name and description stay the widget's, such as
    // "Battle log" and the reading-back hint.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? spoken() : QAccessibleWidget::text(kind);
    }

    // The text interface: everything is read-only, without a caret or a selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets count in spokenText, newlines included, and mid clips a range that runs past the
    // end.
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because battleLogInterface builds this interface only for a BattleLogView.
    QString spoken() const { return static_cast<const BattleLogView*>(object())->spokenText(); }
};

// Qt asks this factory about every object; null for anything other than a BattleLogView lets the
// default interface answer.
QAccessibleInterface* battleLogInterface(const QString&, QObject* object) {
    auto* view = qobject_cast<BattleLogView*>(object);
    return view != nullptr ? new AccessibleBattleLog(view) : nullptr;
}

}  // namespace

BattleLogView::BattleLogView(QWidget* parent) : QFrame(parent) {
    // The static's initializer runs once per process, so the factory is installed once however
    // many logs are built.
    static const bool interfaceInstalled = (QAccessible::installFactory(&battleLogInterface), true);
    Q_UNUSED(interfaceInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAccessibleName(tr("Battle log"));
    // Tab only: a click on the log must not take Enter away from the commands.
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    // The lines keep clear of the marks at the right.
    QMargins margins = layout->contentsMargins();
    // markWidth grows with the font: a 16-pixel line height widens the right margin by 12 pixels.
    margins.setRight(margins.right() + markWidth());
    layout->setContentsMargins(margins);
    for (QLabel*& line : lines_) {
        line = new QLabel(this);
        line->setTextFormat(Qt::PlainText);
        layout->addWidget(line);
    }
}

void BattleLogView::showLog(const BattleLog& log) {
    log_ = &log;
    const std::size_t written = log.history().size();
    // Worked: reading 5 back when 3 lines come, back_ becomes 8 so the same lines stay in view,
    // but it never passes mostBack.
    if (back_ > 0 && written > written_) {
        // The player reads back: the view stays on the same lines.
        back_ = std::min(back_ + (written - written_), log.mostBack());
        // Counting the new lines as seen here makes the check below return, so nothing is
        // announced while reading back; scrollTo to 0 counts them again.
        written_ = written;
    }
    showLines();
    if (written <= written_) {
        return;
    }
    // Only the lines still on the screen can be read; older ones scrolled out unheard.
    const int fresh =
        static_cast<int>(std::min<std::size_t>(written - written_, BattleLog::kLines));
    written_ = written;
    QStringList freshLines;
    for (int i = BattleLog::kLines - fresh; i < BattleLog::kLines; ++i) {
        freshLines << lines_[i]->text();
    }
    const QString all = spokenLines();
    const QString inserted = freshLines.join(QLatin1Char('\n'));
    // The inserted lines close spokenLines, so they start at its length minus their own: 40
    // characters with a 12-character insert is announced at 28.
    announce(static_cast<int>(all.size() - inserted.size()), inserted);
}

void BattleLogView::showLines() {
    // Every label is filled from shown, so linesBack gives kLines entries ending back_ lines
    // before the newest.
    const auto shown = log_->linesBack(back_);
    for (int i = 0; i < BattleLog::kLines; ++i) {
        lines_[i]->setText(toQString(shown[i]));
    }
    setAccessibleDescription(back_ > 0 ? tr("Earlier lines; End shows the newest.") : QString());
    update();
}

void BattleLogView::scrollTo(std::size_t back) {
    // Before the first showLog there is nothing to scroll, so keys and the wheel do nothing.
    if (log_ == nullptr) {
        return;
    }
    // Clamped to the oldest position, so PgUp or Home past the start stops there and a repeat hits
    // the early return.
    back = std::min(back, log_->mostBack());
    if (back == back_) {
        return;
    }
    // The text before the move is kept so the update event reports the old and new text as a
    // replacement from offset 0.
    const QString before = spokenText();
    back_ = back;
    showLines();
    if (back_ == 0) {
        // Lines that came while the player read back are in view now.
        written_ = log_->history().size();
    }
    QAccessibleTextUpdateEvent event(this, 0, before, spokenText());
    QAccessible::updateAccessibility(&event);
}

bool BattleLogView::scrollByKey(int key) {
    switch (key) {
        case Qt::Key_PageUp:
            scrollTo(back_ + BattleLog::kLines);
            return true;
        case Qt::Key_PageDown:
            // Compared first so the unsigned subtraction never wraps; a view less than a page back
            // goes straight to the newest lines.
            scrollTo(back_ > BattleLog::kLines ? back_ - BattleLog::kLines : 0);
            return true;
        case Qt::Key_Home:
            scrollTo(log_ != nullptr ? log_->mostBack() : 0);
            return true;
        case Qt::Key_End:
            scrollTo(0);
            return true;
        default:
            return false;
    }
}

void BattleLogView::keyPressEvent(QKeyEvent* event) {
    // Keypad keys still count as unmodified, so the numeric pad's PgUp and End scroll too; Shift
    // or Ctrl with them go on to QFrame.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && scrollByKey(event->key())) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void BattleLogView::wheelEvent(QWheelEvent* event) {
    // Three lines a notch, as text views scroll.
    constexpr int kNotch = 120;
    constexpr int kLinesPerNotch = 3;
    // angleDelta is in eighths of a degree, 120 per usual notch: times three, one notch gives 360
    // and 3 lines, while a fine wheel's 40 gives one line, the rest waiting in wheelRest_.
    wheelRest_ += event->angleDelta().y() * kLinesPerNotch;
    const int lines = wheelRest_ / kNotch;
    wheelRest_ -= lines * kNotch;
    if (lines > 0) {
        scrollTo(back_ + static_cast<std::size_t>(lines));
    } else if (lines < 0) {
        const auto newer = static_cast<std::size_t>(-lines);
        // Compared first so the unsigned subtraction never wraps below the newest lines.
        scrollTo(back_ > newer ? back_ - newer : 0);
    }
    event->accept();
}

void BattleLogView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QStylePainter painter(this);
    // Mended: the mark for newer lines was a 7-pixel arrow, and older lines had none. Both marks
    // are triangles as tall as most of a line of text, so they grow with the font and the scale.
    const bool older = log_ != nullptr && back_ < log_->mostBack();
    if (older || back_ > 0) {
        const QRect marks = markArea();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().windowText());
        // Each triangle is as wide as the strip and 0.8 of that width tall, pointing up at the top
        // of the strip for older lines and down at its bottom for newer ones.
        const qreal half = marks.width() / 2.0;
        const qreal x = marks.left();
        if (older) {  // older lines wait above: PgUp
            const qreal top = marks.top();
            painter.drawPolygon(
                QPolygonF({QPointF(x, top + 2 * half * 0.8),
                           QPointF(x + 2 * half, top + 2 * half * 0.8), QPointF(x + half, top)}));
        }
        if (back_ > 0) {  // newer lines wait below: PgDn
            // QRect::bottom is one pixel inside the rectangle's edge, so adding 1 puts the tip on
            // the edge.
            const qreal bottom = marks.bottom() + 1;
            painter.drawPolygon(QPolygonF({QPointF(x, bottom - 2 * half * 0.8),
                                           QPointF(x + 2 * half, bottom - 2 * half * 0.8),
                                           QPointF(x + half, bottom)}));
        }
    }
    // The focus frame is drawn here around the contents; focusInEvent and focusOutEvent repaint so
    // it comes and goes with Tab.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

int BattleLogView::markWidth() const {
    // Three quarters of a line's height: 16 pixels gives 12.
    return fontMetrics().height() * 3 / 4;
}

QRect BattleLogView::markArea() const {
    // Two pixels inside the contents on each side, then the rightmost markWidth columns; right() +
    // 1 is the exclusive right edge.
    const QRect inside = contentsRect().adjusted(2, 2, -2, -2);
    return {inside.right() + 1 - markWidth(), inside.top(), markWidth(), inside.height()};
}

void BattleLogView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void BattleLogView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void BattleLogView::setHeroTurn(bool heroTurn) {
    // Only a change announces, so showBattle can call this on every refresh without repeating the
    // turn line.
    if (heroTurn == heroTurn_) {
        return;
    }
    heroTurn_ = heroTurn;
    if (heroTurn_) {
        const QString all = spokenText();
        const QString turn = spokenHeroTurn();
        // The turn line ends spokenText, so it starts at the total length minus its own.
        announce(static_cast<int>(all.size() - turn.size()), turn);
    }
}

QStringList BattleLogView::lines() const {
    return labelTexts(lines_);
}

QString BattleLogView::spokenLines() const {
    QStringList written = lines();
    // Empty labels are dropped, so a screen reader hears no blank lines.
    written.removeAll(QString());
    return written.join(QLatin1Char('\n'));
}

QString BattleLogView::spokenText() const {
    const QString written = spokenLines();
    if (!heroTurn_) {
        return written;
    }
    return written.isEmpty() ? spokenHeroTurn() : written + QLatin1Char('\n') + spokenHeroTurn();
}

void BattleLogView::announce(int position, const QString& text) {
    QAccessibleTextInsertEvent event(this, position, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace korvo::gui
