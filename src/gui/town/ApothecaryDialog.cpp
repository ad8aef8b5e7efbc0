/*
 * Lists each cure beside a button captioned with its price. A click buys at once through buyCure,
 * which may offer what the money buys when the hero is short. The hero is then refreshed, and
 * showPrices() rewrites every button, because prices, spoken names and descriptions are all worked
 * out from the hero's current state.
 */
#include "ApothecaryDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/Session.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

ApothecaryDialog::ApothecaryDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(tr("Apothecary"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int row = 0; row < kCures; ++row) {
        const auto cure = Cure(row);
        auto* label = new QLabel(toQString(CURE_LABELS[row]), this);
        buttons_[row] = new QPushButton(this);
        // The minimum width is twice that of seven digits, so price changes do not resize the
        // buttons.
        buttons_[row]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) *
                                       2);
        // The label acts as the button's buddy, so a mnemonic in the label's text moves focus to
        // the button.
        label->setBuddy(buttons_[row]);
        grid->addWidget(label, row, 0);
        grid->addWidget(buttons_[row], row, 1);
        // The cure is captured by value, so each button buys its own row's cure.
        connect(buttons_[row], &QPushButton::clicked, this, [this, cure] {
            buyCure(session_.hero, cure, session_.prompt, WhenShort::OfferWhatMoneyBuys);
            session_.refreshHero();
            showPrices();
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    grid->addWidget(buttons, kCures, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    showPrices();
}

void ApothecaryDialog::showPrices() {
    // effects is indexed by row, so it must follow the order of the Cure values.
    const QString effects[kCures] = {
        tr("Restores your HP to full."), tr("Restores your MP to full."),
        tr("Cures Poison, Venom and Illness."), tr("Lifts Curse, Bind and Silence."),
        tr("Cures Toad and Undead.")};
    for (int row = 0; row < kCures; ++row) {
        const QString price = QString::number(curePrice(session_.hero, Cure(row)));
        buttons_[row]->setText(price);
        setSpokenName(buttons_[row],
                      spokenCost(toQString(CURE_LABELS[row]), QLatin1Char('$') + price));
        const QString idle = toQString(nothingToMend(session_.hero, Cure(row)));
        // An empty text from nothingToMend means the cure has work to do, so the price is
        // described; otherwise the reason replaces it.
        setDescription(buttons_[row],
                       idle.isEmpty() ? tr("%1 Costs $%2, paid at once.").arg(effects[row], price)
                                      : tr("%1 %2").arg(effects[row], idle));
    }
}

}  // namespace korvo::gui
