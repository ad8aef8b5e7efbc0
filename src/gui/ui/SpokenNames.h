#pragma once

#include <QString>

class QWidget;

namespace korvo::gui {

// The words a screen reader says for the game's numbers, in one place so the screens say them
// alike.

// Gives `widget` the name a screen reader says; an unchanged name is not told again, so a
// screen refreshed many times a second stays quiet.
void setSpokenName(QWidget* widget, const QString& name);

// Tells what `widget` does and costs, in its tooltip and to a screen reader as its description;
// an unchanged text is not told again.
void setDescription(QWidget* widget, const QString& text);

// A value with its maximum: "HP 5 of 5".
QString spokenValueOf(const QString& label, int value, int maximum);
// A value under its label: "Speed 2", "Value 120". A value with no text reads "empty".
QString spokenValue(const QString& label, const QString& value);
// Something to buy or cast with its cost: "Heal HP, costs $120", "Cast the healing spell,
// costs 4 MP".
QString spokenCost(const QString& label, const QString& cost);
// A turn gauge, `value` out of `full`: "Your turn gauge, 40 percent" for the hero's and
// "Opponent's turn gauge, 40 percent" for the opponent's.
enum class GaugeOwner { Hero, Opponent };
QString spokenGauge(GaugeOwner owner, int value, int full);
// What a slot button says: its caption, or "empty slot" when it has none.
QString spokenSlot(const QString& caption);
// Said when the hero's gauge is full and the commands wait for the player.
QString spokenHeroTurn();

}  // namespace korvo::gui
