#pragma once

#include <QWidget>
#include <array>

#include "model/Character.h"

namespace korvo::gui {

class AilmentsRow;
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
    // The hero's ailments, under the equipment; hidden while there are none.
    AilmentsRow* ailmentsRow() const { return ailmentsRow_; }

    // Keeps what Sense showed of the character on the panel, in its tooltip and its accessible
    // description, until it is cleared with an empty text.
    void keepSensed(const QString& trace);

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
    // On the hero's panel: what the next step of each statistic costs, and the points in hand.
    void describeTraining();
    void showAilments();

    const Character* character_ = nullptr;
    bool trainingAllowed_ = false;
    PanelSide side_ = PanelSide::Opponent;
    std::array<ValueField*, 5> statisticFields_{};  // by Statistic
    ValueField* scoreField_ = nullptr;
    ValueField* moneyField_ = nullptr;
    std::array<ValueField*, kEquipmentSlots> equipmentFields_{};
    QWidget* ailmentsLabel_ = nullptr;
    AilmentsRow* ailmentsRow_ = nullptr;
};

}  // namespace korvo::gui
