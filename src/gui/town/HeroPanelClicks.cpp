/*
 * Wires the hero panel's statistic and equipment clicks to training steps and unequipping,
 * refreshing the hero after each change.
 */
#include "HeroPanelClicks.h"

#include "town/Lessons.h"
#include "ui/Session.h"

namespace korvo::gui {

void answerHeroPanelClicks(const Session& session) {
    // The Session is copied into each lambda, and the panel serves as the context object, so the
    // connections end when the panel is destroyed.
    QObject::connect(&session.heroPanel, &StatusPanel::statisticClicked, &session.heroPanel,
                     [session](Statistic statistic) {
                         offerStatisticStep(session.hero, statistic, session.prompt);
                         session.refreshHero();
                     });
    QObject::connect(&session.heroPanel, &StatusPanel::equipmentClicked, &session.heroPanel,
                     [session](int slot) {
                         // The hero is redrawn only when unequip reports that an item came off.
                         if (session.hero.unequip(slot, session.items, session.prompt)) {
                             session.refreshHero();
                         }
                     });
}

}  // namespace korvo::gui
