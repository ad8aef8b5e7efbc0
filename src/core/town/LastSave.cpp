#include "LastSave.h"

#include "Apothecary.h"
#include "Prompt.h"

namespace korvo {

namespace {

std::string hpOfMax(const Character& saved) {
    return std::to_string(saved.hp) + " of " + std::to_string(saved.effectiveMaxHp()) + " HP";
}

}  // namespace

Character asSaved(const Character& hero) {
    Character saved = hero;
    saved.enchantments = 0;
    saved.ailments = 0;
    return saved;
}

bool savedHurt(const Character& hero) {
    const Character saved = asSaved(hero);
    return saved.hp < saved.effectiveMaxHp();
}

bool saveInDanger(const Character& hero) {
    return savedHurt(hero) && hero.money < curePrice(asSaved(hero), Cure::HealHp);
}

std::string saveQuestion(const Character& hero) {
    if (!savedHurt(hero)) {
        return {};
    }
    const Character saved = asSaved(hero);
    return "A fall in the Korvo brings you back to this save, with " + hpOfMax(saved) +
           ". A full heal at the apothecary costs " +
           std::to_string(curePrice(saved, Cure::HealHp)) + "; you have " +
           std::to_string(saved.money) + " money.\n\nSave anyway?";
}

bool saveConfirmed(const Character& hero, Prompt& prompt) {
    const std::string question = saveQuestion(hero);
    // Mended: a hurt hero was saved without a word, and a save too poor to heal became one that
    // every later fall went back to, for ever. Saving a hurt hero asks first.
    return question.empty() || prompt.askWithDefault(question, Buttons::YesNo, Icon::Question,
                                                     Answer::No) == Answer::Yes;
}

std::string wayBackText(const Character& saved) {
    if (!saveInDanger(saved)) {
        return {};
    }
    // Mended: a player sent back again and again to a hurt, poor save was never told the way out.
    const Character back = asSaved(saved);
    return "The last save has " + hpOfMax(back) + " and " + std::to_string(back.money) +
           " money, less than the " + std::to_string(curePrice(back, Cure::HealHp)) +
           " a full heal costs. Sell equipment or spoils at the shop, and heal what your money "
           "buys at the apothecary.";
}

}  // namespace korvo
