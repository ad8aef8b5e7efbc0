#pragma once

#include <QDialog>
#include <array>

#include "battle/Choosers.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace korvo {
class Prompt;
}

// The small choosers the battle screen opens while its clock stands still. Each only chooses;
// the battle screen carries the choice out. Escape and "Cancel" leave without a choice.
namespace korvo::gui {

// One button per active ability, enabled when the hero has learned it.
class BattleAbilityDialog final : public QDialog {
    Q_OBJECT

public:
    explicit BattleAbilityDialog(const Character& hero, QWidget* parent = nullptr);

    // The ability chosen; meaningful when the dialog was accepted.
    BattleAbility choice() const { return choice_; }
    QPushButton* abilityButton(BattleAbility ability) const {
        return buttons_[static_cast<int>(ability)];
    }

private:
    BattleAbility choice_ = BattleAbility::Steal;
    std::array<QPushButton*, kBattleAbilityCount> buttons_{};
};

// The spells on four pages, each labelled with its full MP cost and enabled when the hero has
// learned it and has that much MP.
class BattleMagicDialog final : public QDialog {
    Q_OBJECT

public:
    explicit BattleMagicDialog(const Character& hero, QWidget* parent = nullptr);

    int level() const { return level_; }
    int column() const { return column_; }
    QTabBar* levelTabs() const { return tabs_; }
    QRadioButton* spellButton(int column) const { return buttons_[column]; }

private:
    void relabel();
    void okClicked();

    const Character& hero_;
    QTabBar* tabs_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kSpellColumns> buttons_{};
    int level_ = 0;
    int column_ = -1;
};

// The sixteen mimic skills, enabled when the hero has acquired them.
class BattleMimicDialog final : public QDialog {
    Q_OBJECT

public:
    explicit BattleMimicDialog(const Character& hero, QWidget* parent = nullptr);

    int skill() const { return skill_; }
    QRadioButton* skillButton(int skill) const { return buttons_[skill]; }

private:
    QButtonGroup* group_;
    std::array<QRadioButton*, kMimicSkillCount> buttons_{};
    int skill_ = -1;
};

// The hero's ten inventory slots; only medicine and throwing weapons can be chosen, anything
// else is refused with a message and the chooser stays open.
class BattleItemDialog final : public QDialog {
    Q_OBJECT

public:
    BattleItemDialog(const Character& hero, Prompt& prompt, QWidget* parent = nullptr);

    int slot() const { return slot_; }
    QRadioButton* slotButton(int slot) const { return buttons_[slot]; }
    QPushButton* okButton() const { return ok_; }

private:
    void okClicked();

    const Character& hero_;
    Prompt& prompt_;
    QButtonGroup* group_;
    std::array<QRadioButton*, kInventorySlots> buttons_{};
    QPushButton* ok_ = nullptr;
    int slot_ = -1;
};

}  // namespace korvo::gui
