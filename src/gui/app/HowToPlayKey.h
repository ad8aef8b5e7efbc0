#pragma once

#include <QObject>

namespace korvo::gui {

// F1 in any of the game's windows opens "How to play" in front of the window in use. A battle
// under way waits while the page is open.
class HowToPlayKey final : public QObject {
    Q_OBJECT

public:
    // Watches the keys of every window of the application.
    explicit HowToPlayKey(QObject* parent = nullptr);
    ~HowToPlayKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage();

    bool open_ = false;
};

}  // namespace korvo::gui
