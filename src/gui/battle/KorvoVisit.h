#pragma once

#include <filesystem>

namespace korvo {
class Random;
}

namespace korvo::gui {

class MainMenuDialog;

// One visit to the Korvo, from the main menu: the player picks an opponent group, an opponent of
// it is drawn from OPP.DAT in `gameFolder`, the battle runs beside both status panels, and a
// victory pays the opponent's points and one item of the spoils.
void visitKorvo(MainMenuDialog& menu, Random& random, const std::filesystem::path& gameFolder);

}  // namespace korvo::gui
