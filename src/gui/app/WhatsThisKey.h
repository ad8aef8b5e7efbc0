#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace korvo::gui {

// Shift+F1, "What's this?": a box tells what the focused control's tooltip tells (what a field
// costs to train, what a service mends, whom a group may draw), then the tooltips of the lines
// and pictures of its window that the keyboard cannot reach. A screen reader reads the box as
// it opens; closing it gives the keyboard back to the control.
class WhatsThisKey final : public QObject {
    Q_OBJECT

public:
    // Watches the keys of every window of the application.
    explicit WhatsThisKey(QObject* parent = nullptr);
    ~WhatsThisKey() override;

    // What the box tells about `focused` and its window.
    static QString textFor(QWidget* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(QWidget* focused);

    bool open_ = false;
};

}  // namespace korvo::gui
