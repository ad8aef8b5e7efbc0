#include "Healing.h"

#include "Prompt.h"

namespace korvo {

bool castHealingInTown(Character& hero, int level, Random& random, Prompt& prompt) {
    if (hero.castHealingSpell(level, random)) {
        return true;
    }
    prompt.tell(kNotEnoughMpText, Icon::Stop);
    return false;
}

}  // namespace korvo
