#pragma once

namespace korvo::gui {

struct Session;

// Answers the clicks on the hero's status panel while training is allowed: a statistic offers a
// training step, an equipment slot takes its item off into the inventory.
void answerHeroPanelClicks(const Session& session);

}  // namespace korvo::gui
