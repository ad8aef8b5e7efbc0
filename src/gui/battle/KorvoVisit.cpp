#include "KorvoVisit.h"

#include "BattleDialog.h"
#include "OpponentSelectDialog.h"
#include "Prompt.h"
#include "SpoilsDialog.h"
#include "battle/GroupDraw.h"
#include "battle/Visit.h"
#include "data/OpponentDatabase.h"
#include "ui/Session.h"

namespace korvo::gui {

namespace {

// Draws the opponent of `group`, or tells the player why there is none.
std::optional<Character> drawOpponent(int group, Prompt& prompt, Random& random,
                                      const std::filesystem::path& gameFolder) {
    const OpponentDatabaseLoad database = loadOpponentDatabase(gameFolder, random);
    if (!database.loaded()) {
        prompt.tell(database.failure->text, database.failure->icon);
        return std::nullopt;
    }
    return database.opponents.at(drawOpponentEntry(group, random));
}

}  // namespace

void visitKorvo(Session& session, QWidget& menu) {
    StatusPanel& heroPanel = session.heroPanel;
    Prompt& prompt = session.prompt;
    Random& random = session.random;
    Character& hero = session.hero;

    OpponentSelectDialog select(&menu, opponentNames(session.gameFolder));
    if (select.exec() != QDialog::Accepted || select.group() < 0) {
        return;
    }
    std::optional<Character> opponent =
        drawOpponent(select.group(), prompt, random, session.gameFolder);
    if (!opponent) {
        return;
    }

    heroPanel.setTrainingAllowed(false);
    StatusPanel opponentPanel;
    opponentPanel.attach(*opponent, PanelSide::Opponent);
    opponentPanel.show();
    opponentPanel.refresh();
    menu.hide();
    {
        BattleDialog battle(session, *opponent, opponentPanel, &menu);
        battle.exec();
    }
    menu.show();
    opponentPanel.hide();

    if (opponentBeaten(*opponent)) {
        // Mended: points withheld and spoils paid out as money went without a word.
        if (const int withheld = payPoints(hero, *opponent); withheld != 0) {
            prompt.tell(pointsWithheldText(withheld), Icon::None);
        }
        SpoilsDialog spoils(*opponent, prompt, &menu);
        spoils.exec();
        if (takeSpoils(hero, *opponent, spoils.selection()) == SpoilsPlace::Money) {
            session.refreshHero();
            prompt.tell(spoilsPaidText(spoilsItem(*opponent, spoils.selection())), Icon::None);
        }
    }
    heroPanel.setTrainingAllowed(true);
    session.refreshHero();
}

}  // namespace korvo::gui
