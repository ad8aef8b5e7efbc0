#pragma once

#include <QLabel>

namespace korvo::gui {

// A sunken, centred text that reports clicks: a click with the mouse, or Space or Enter while it
// has the keyboard focus.
class ValueField final : public QLabel {
    Q_OBJECT

public:
    explicit ValueField(QWidget* parent = nullptr);

    // Shows a name, which may be as long as a file holds: shortened with "…" to the field's
    // width, whole in the tooltip. The field keeps the width the layout gives it.
    void setName(const QString& name);
    // The name whole, as set by setName, or the text shown.
    QString fullText() const { return naming_ ? name_ : text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showName();

    bool pressed_ = false;
    bool naming_ = false;
    QString name_;
};

}  // namespace korvo::gui
