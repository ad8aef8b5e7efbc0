#pragma once

#include <QDialog>
#include <array>

#include "model/Spells.h"

class QCheckBox;
class QPushButton;
class QTabBar;

namespace korvo::gui {

struct Session;

// The 32 spells on four pages: clicking an unlearned spell offers it for its points, and the
// button beside a learned healing spell casts it on the hero.
class MagicDialog final : public QDialog {
    Q_OBJECT

public:
    explicit MagicDialog(Session& session, QWidget* parent = nullptr);

    QTabBar* levelTabs() const { return tabs_; }
    QCheckBox* spellBox(int column) const { return boxes_[column]; }
    QPushButton* castButton() const { return cast_; }

private:
    int level() const;
    void refresh();
    void spellClicked(int column);
    void castClicked();

    Session& session_;
    QTabBar* tabs_;
    std::array<QCheckBox*, kSpellColumns> boxes_{};
    QPushButton* cast_;
};

}  // namespace korvo::gui
