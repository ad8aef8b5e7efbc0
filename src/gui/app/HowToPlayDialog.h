#pragma once

#include <QDialog>

class QTextBrowser;

namespace korvo::gui {

// "How to play": a newcomer's first steps and the keys, on one short page that F1 opens from
// any of the game's windows. Escape or Enter closes it.
class HowToPlayDialog final : public QDialog {
    Q_OBJECT

public:
    explicit HowToPlayDialog(QWidget* parent = nullptr);

    QTextBrowser* page() const { return page_; }

private:
    QTextBrowser* page_;
};

}  // namespace korvo::gui
