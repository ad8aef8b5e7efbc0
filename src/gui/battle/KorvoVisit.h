#pragma once

#include "battle/Visit.h"

class QWidget;

namespace korvo::gui {

struct Session;

// One visit to the Korvo, from the main menu, played by the core's visit with the game's
// windows: the player picks an opponent group, an opponent of it is drawn from OPP.DAT in the
// game folder, the battle runs beside both status panels while the menu is hidden, and a
// victory pays the opponent's points and one item of the spoils. Returns how it went.
VisitOutcome visitKorvo(Session& session, QWidget& menu);

}  // namespace korvo::gui
