#pragma once

#include <QLabel>

namespace korvo::gui {

// A sunken, centred text that reports clicks: a click with the mouse, or Space or Enter while it
// has the keyboard focus.
class ValueField final : public QLabel {
    Q_OBJECT

public:
    explicit ValueField(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace korvo::gui
