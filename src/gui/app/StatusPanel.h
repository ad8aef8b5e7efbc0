#pragma once

#include <QWidget>
#include <array>

#include "model/Character.h"

namespace korvo {
class Prompt;
}

namespace korvo::gui {

class ValueField;

// A character's always-visible summary: HP, MP, Pow, Spd, Mag, Score, money and the five
// equipment slots. On the hero's panel, while training is allowed, clicking a statistic offers
// a training step and clicking an equipment slot takes the item off.
class StatusPanel final : public QWidget {
    Q_OBJECT

public:
    explicit StatusPanel(Prompt& prompt, QWidget* parent = nullptr);

    // Shows `character` and places the panel: the hero's (training allowed) left of the screen
    // centre, an opponent's right of it.
    void attach(Character& character, bool trainingAllowed);
    void setTrainingAllowed(bool allowed) { trainingAllowed_ = allowed; }
    bool trainingAllowed() const { return trainingAllowed_; }
    Character* character() const { return character_; }
    Prompt& prompt() const { return prompt_; }

    // Shows the character's current values. Whoever changes the character calls it.
    void refresh();

    // The field showing a statistic, money, points or an equipment slot, for tests and focus.
    ValueField* statisticField(Statistic statistic) const;
    ValueField* equipmentField(int slot) const { return equipmentFields_[slot]; }
    ValueField* scoreField() const { return scoreField_; }
    ValueField* moneyField() const { return moneyField_; }

signals:
    // The window system asked to close the panel; the hero's panel never closes by itself.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void trainingClicked(Statistic statistic);
    void equipmentClicked(int slot);

    Prompt& prompt_;
    Character* character_ = nullptr;
    bool trainingAllowed_ = false;
    std::array<ValueField*, 5> statisticFields_{};  // by Statistic
    ValueField* scoreField_ = nullptr;
    ValueField* moneyField_ = nullptr;
    std::array<ValueField*, kEquipmentSlots> equipmentFields_{};
};

}  // namespace korvo::gui
