#include "Healing.h"

#include "Prompt.h"

namespace korvo {

bool castHealingInTown(Character& hero, int level, Random& random, Prompt& prompt) {
    // Mended: a cast at full HP spent the MP for nothing without a word.
    const bool mpReach = level >= 0 && level < kSpellLevels &&
                         hero.mp >= SPELL_MP_COST[static_cast<std::size_t>(level)][kHealingColumn];
    const bool wasted =
        hero.hp >= hero.effectiveMaxHp() && !hero.hasAilment(healingSpellCures(level));
    if (mpReach && wasted &&
        prompt.askWithDefault(kHealingWastedText, Buttons::YesNo, Icon::Question, Answer::No) !=
            Answer::Yes) {
        return false;
    }
    if (hero.castHealingSpell(level, random)) {
        return true;
    }
    prompt.tell(kNotEnoughMpText, Icon::Stop);
    return false;
}

}  // namespace korvo
