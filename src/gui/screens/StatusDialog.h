#pragma once

#include <QDialog>

#include "model/Character.h"

class QLabel;
class QTabBar;
class QStackedWidget;

namespace korvo::gui {

class BitPicturesPage;

// Every combat value of a character, and pictures of its ailments, the ailments its worn items
// resist, its enchantments and its defence elements. It changes nothing. Sense in battle opens
// it on the opponent.
class StatusDialog final : public QDialog {
    Q_OBJECT

public:
    enum Tab { Comprehensive, Ailments, Immunities, Enchantments, DefenseElement };

    explicit StatusDialog(const Character& character, QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    QStringList comprehensiveTexts() const;
    // The page the selected tab shows.
    QWidget* currentPage() const;
    BitPicturesPage* ailmentPage() const { return ailmentPage_; }
    BitPicturesPage* enchantmentPage() const { return enchantmentPage_; }
    BitPicturesPage* elementPage() const { return elementPage_; }

private:
    void tabChanged(int tab);

    const Character& character_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QWidget* comprehensivePage_;
    QList<QLabel*> texts_;
    BitPicturesPage* ailmentPage_;
    BitPicturesPage* enchantmentPage_;
    BitPicturesPage* elementPage_;
};

}  // namespace korvo::gui
