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

}  // namespace korvo
