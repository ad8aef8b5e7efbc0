/*
 * Plays one Korvo visit from the main menu: playVisit runs the visit and calls back into
 * VisitWindows for each choice. The group and the spoils are chosen in modal dialogs over the
 * menu; fight hides the menu, shows an opponent panel and runs a BattleDialog until it closes.
 * Training on the hero panel is switched off for each fight and back on once the visit returns.
 */
#include "KorvoVisit.h"

#include "BattleDialog.h"
#include "OpponentSelectDialog.h"
#include "SpoilsDialog.h"
#include "battle/VisitOpponents.h"
#include "ui/Session.h"

namespace korvo::gui {

namespace {

// The visit's choices, made in the game's windows over the main menu.
class VisitWindows final : public VisitPlayer {
public:
    VisitWindows(Session& session, QWidget& menu) : session_(session), menu_(menu) {}

    int chooseGroup() override {
        OpponentSelectDialog select(&menu_);
        if (select.exec() != QDialog::Accepted) {
            // A cancelled choice returns -1.
            return -1;
        }
        return select.group();
    }

    void fight(Character& hero, Character& opponent) override {
        static_cast<void>(hero);  // the session's hero
        session_.heroPanel.setTrainingAllowed(false);
        // The panel lives on this stack frame, so it outlives the BattleDialog below that refers
        // to it.
        StatusPanel opponentPanel;
        opponentPanel.attach(opponent, PanelSide::Opponent);
        opponentPanel.show();
        opponentPanel.refresh();
        menu_.hide();
        {
            BattleDialog battle(session_, opponent, opponentPanel, &menu_);
            battle.exec();
        }
        menu_.show();
        opponentPanel.hide();
    }

    int chooseSpoils(const Character& hero, const Character& opponent) override {
        static_cast<void>(hero);
        SpoilsDialog spoils(opponent, session_.prompt, &menu_);
        spoils.exec();
        return spoils.selection();
    }

    void heroChanged() override { session_.refreshHero(); }

private:
    Session& session_;
    QWidget& menu_;
};

}  // namespace

VisitOutcome visitKorvo(Session& session, QWidget& menu) {
    VisitWindows windows(session, menu);
    OpponentFolder opponents(session.gameFolder);
    VisitOutcome outcome =
        playVisit(session.hero, opponents, windows, session.random, session.prompt);
    session.heroPanel.setTrainingAllowed(true);
    session.refreshHero();
    return outcome;
}

}  // namespace korvo::gui
