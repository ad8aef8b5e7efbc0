/*
 * Builds the status screen's texts from a character's derived values and bit words.
 * comprehensiveTexts formats the combat values. ailmentNames turns the ailment word into names,
 * and senseTrace joins the name, the HP and those ailment names into one line.
 */
#include "StatusTexts.h"

namespace korvo {

std::array<std::string, 10> comprehensiveTexts(const Character& c) {
    using std::to_string;
    return {
        "Damage " + to_string(c.damageMin()) + "-" + to_string(c.damageMax()),
        "Defense " + to_string(c.defense()),
        "M Defense " + to_string(c.magicDefense()),
        "Spell Power " + to_string(c.spellPower()),
        "Spell Fail " + to_string(c.spellFail()) + "%",
        "Accuracy " + to_string(c.accuracy()) + "%",
        "Evasion " + to_string(c.evasion()) + "%",
        "Spell Dodge " + to_string(c.spellDodge()) + "%",
        "Skill power " + to_string(c.skillPower()),
        "Reputation " + to_string(c.reputation()),
    };
}

std::vector<std::string_view> ailmentNames(AilmentSet ailments) {
    std::vector<std::string_view> names;
    // Walks all sixteen bits from the lowest, so the names come out in bit order. Example: Poison
    // with Sleep (0x0011) gives Poison, then Sleep.
    for (std::size_t bit = 0; bit < AILMENT_NAMES.size(); ++bit) {
        if ((ailments & (1u << bit)) != 0) {
            names.push_back(AILMENT_NAMES[bit]);
        }
    }
    return names;
}

std::string senseTrace(const Character& character) {
    // The maximum shown is the effective one, so HpUp counts. Example: hp 12 with maxHp 10 and
    // HpUp reads "HP 12 of 20".
    std::string trace = "Sense showed " + character.name + ": HP " + std::to_string(character.hp) +
                        " of " + std::to_string(character.effectiveMaxHp()) + "; ";
    const std::vector<std::string_view> names = ailmentNames(character.ailments);
    if (names.empty()) {
        return trace + "no ailments.";
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        trace += (i > 0 ? ", " : "") + std::string(names[i]);
    }
    return trace + ".";
}

}  // namespace korvo
