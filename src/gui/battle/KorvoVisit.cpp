#include "KorvoVisit.h"

#include "BattleDialog.h"
#include "OpponentSelectDialog.h"
#include "Prompt.h"
#include "SpoilsDialog.h"
#include "app/MainMenuDialog.h"
#include "app/StatusPanel.h"
#include "battle/Visit.h"
#include "data/OpponentDatabase.h"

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

void visitKorvo(MainMenuDialog& menu, Random& random, const std::filesystem::path& gameFolder) {
    StatusPanel& heroPanel = menu.statusPanel();
    Prompt& prompt = heroPanel.prompt();
    Character& hero = *heroPanel.character();

    OpponentSelectDialog select(&menu);
    if (select.exec() != QDialog::Accepted || select.group() < 0) {
        return;
    }
    std::optional<Character> opponent = drawOpponent(select.group(), prompt, random, gameFolder);
    if (!opponent) {
        return;
    }

    heroPanel.setTrainingAllowed(false);
    StatusPanel opponentPanel(prompt);
    opponentPanel.attach(*opponent, false);
    opponentPanel.show();
    opponentPanel.refresh();
    menu.hide();
    {
        BattleDialog battle(heroPanel, opponentPanel, random, &menu);
        battle.exec();
    }
    menu.show();
    opponentPanel.hide();

    if (opponentBeaten(*opponent)) {
        payPoints(hero, *opponent);
        SpoilsDialog spoils(*opponent, prompt, &menu);
        spoils.exec();
        takeSpoils(hero, *opponent, spoils.selection());
    }
    heroPanel.setTrainingAllowed(true);
    heroPanel.refresh();
}

}  // namespace korvo::gui
