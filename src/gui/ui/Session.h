#pragma once

#include <filesystem>

#include "StatusPanel.h"
#include "battle/BattleOptions.h"

namespace korvo {
class ItemDatabase;
class Prompt;
class Random;
struct Character;
}  // namespace korvo

namespace korvo::gui {

// What the screens work on during a run of the game: the hero, the item database loaded from the
// game folder, the prompter that shows the game's message boxes, the game's generator, the game
// folder with the data files and the savegames, the hero's status panel and the pace the player
// chose for battles. The run owns all of them; a screen takes the session, or only the parts it
// needs, as an argument.
struct Session {
    Character& hero;
    const ItemDatabase& items;
    Prompt& prompt;
    Random& random;
    std::filesystem::path gameFolder;
    StatusPanel& heroPanel;
    BattleOptions battleOptions{};

    // Shows the hero's current values on the panel. Whoever changes the hero calls it.
    void refreshHero() const { heroPanel.refresh(); }
};

}  // namespace korvo::gui
