#pragma once

#include <QWidget>
#include <array>

#include "model/Character.h"

namespace korvo::gui {

class ValueField;

// Which side of the battle screen a panel stands on: the hero's left of it, an opponent's right.
enum class PanelSide { Hero, Opponent };

// A character's always-visible summary: HP, MP, Pow, Spd, Mag, Score, money and the five
// equipment slots. It only shows the character; while training is allowed it reports clicks on
// a statistic or an equipment slot, and whoever owns the hero answers them.
class StatusPanel final : public QWidget {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // Shows `character` and places the panel on `side`. The hero's panel allows training; an
    // opponent's does not.
    void attach(const Character& character, PanelSide side);
    void setTrainingAllowed(bool allowed) { trainingAllowed_ = allowed; }
    bool trainingAllowed() const { return trainingAllowed_; }

    // Shows the character's current values. Whoever changes the character calls it.
    void refresh();

    // The field showing a statistic, money, points or an equipment slot, for tests and focus.
    ValueField* statisticField(Statistic statistic) const;
    ValueField* equipmentField(int slot) const { return equipmentFields_[slot]; }
    ValueField* scoreField() const { return scoreField_; }
    ValueField* moneyField() const { return moneyField_; }

signals:
    // Clicks while training is allowed, on a statistic and on an equipment slot.
    void statisticClicked(Statistic statistic);
    void equipmentClicked(int slot);
    // The window system asked to close the panel, while training is allowed (never during a
    // visit to the Korvo); the hero's panel never closes by itself.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives each field the words a screen reader says for it, from the values shown.
    void nameFields();

    const Character* character_ = nullptr;
    bool trainingAllowed_ = false;
    std::array<ValueField*, 5> statisticFields_{};  // by Statistic
    ValueField* scoreField_ = nullptr;
    ValueField* moneyField_ = nullptr;
    std::array<ValueField*, kEquipmentSlots> equipmentFields_{};
};

}  // namespace korvo::gui
