/*
 * Casts a learned healing spell from the spell screen. A cast that would find HP full and no
 * ailment to cure asks first, with No as the default, and a failed cast tells kNotEnoughMpText.
 */
#include "Healing.h"

#include "Prompt.h"

namespace korvo {

TownAnswer castHealingInTown(Character& hero, int level, Random& random, Prompt& prompt) {
    // Mended: a cast at full HP spent the MP for nothing without a word.
    const bool mpReach = level >= 0 && level < kSpellLevels &&
                         hero.mp >= SPELL_MP_COST[static_cast<std::size_t>(level)][kHealingColumn];
    const bool wasted =
        hero.hp >= hero.effectiveMaxHp() && !hero.hasAilment(healingSpellCures(level));
    // The question is asked only when the MP reach, so a hero short of MP gets the stop box and no
    // question.
    if (mpReach && wasted &&
        prompt.askWithDefault(kHealingWastedText, Buttons::YesNo, Icon::Question, Answer::No) !=
            Answer::Yes) {
        return TownAnswer::refused(TownRefusal::Declined);
    }
    const int mp = hero.mp;
    if (hero.castHealingSpell(level, random)) {
        return TownAnswer::done(mp - hero.mp);
    }
    return tell(prompt,
                TownAnswer::refused(TownRefusal::NotEnoughMp, kNotEnoughMpText, Icon::Stop));
}

}  // namespace korvo
