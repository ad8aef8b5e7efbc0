#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/CommandResult.h"
#include "model/Character.h"

// What the battle's choosers offer: the ability chooser, the spell and mimic choosers that it
// opens, and the item chooser. The screens show these; the battle checks them again.
namespace korvo {

class Prompt;

// The ability chooser's buttons, in the order of their choice numbers.
enum class BattleAbility { Steal, Sense, Magic, Chakra, Concentrate, Osmose, Study, Mimic };

inline constexpr int kBattleAbilityCount = 8;

struct AbilityButton {
    std::string_view label;
    Ability needs;  // the button is enabled when the hero has learned this
};

inline constexpr std::array<AbilityButton, kBattleAbilityCount> ABILITY_BUTTONS = {{
    {"Steal", Ability::Steal},
    {"Sense", Ability::Sense},
    {"Magic...", Ability::Magic},
    {"Chakra", Ability::Chakra},
    {"Concentrate", Ability::Concentrate},
    {"Osmose", Ability::Osmose},
    {"Study", Ability::Study},
    {"Mimic...", Ability::Mimic},
}};

bool canChooseAbility(const Character& hero, BattleAbility ability);

// The spell chooser: a spell can be chosen when it is learned and the hero's mp reach its full
// cost, also for a hero with "Half MP", who then pays less.
bool canChooseSpell(const Character& hero, int level, int column);
// Why the spell chooser would not offer the spell: NoSuchChoice, SpellNotLearned or
// TooLittleMp; None when it would.
Refusal spellRefusal(const Character& hero, int level, int column);
// "Fireball - 1": the name and the full MP cost.
std::string spellButtonLabel(int level, int column);

// The mimic chooser's names. Kept on purpose: this chooser spells skill 8 "Venemous Bite".
inline constexpr std::array<std::string_view, kMimicSkillCount> MIMIC_CHOOSER_NAMES = {
    "Magic Wall",    "Blizzard",      "Might",          "Electrostorm",
    "Dark Heavens",  "Poison Gas",    "Power Punch",    "Siren Song",
    "Venemous Bite", "Zombie Powder", "Force Missile",  "Evil Breath",
    "Stone Curse",   "Life Switch",   "Divine Binding", "Angelic Blessing"};

// Why the mimic chooser offers nothing, or an empty text when it offers a skill.
std::string_view emptyMimicChooserText(const Character& hero);

// A mimic skill can be chosen when the hero has acquired it.
bool canChooseMimicSkill(const Character& hero, int index);
// NoSuchChoice or SkillNotAcquired; None when the skill can be chosen.
Refusal mimicSkillRefusal(const Character& hero, int index);

// The item chooser offers every inventory slot that is not empty; of those, only medicine and
// throwing weapons can be used in battle.
bool canChooseItem(const Character& hero, int slot);
// NoSuchChoice or EmptySlot; None when the slot can be chosen.
Refusal itemRefusal(const Character& hero, int slot);
bool isUsableInBattle(const Item& item);
// Why the item chooser offers nothing, or an empty text when it offers a slot.
std::string_view emptyItemChooserText(const Character& hero);
// The item chooser's OK on `slot`: whether the chooser closes to use the item. An item that
// cannot be used in battle says "You can't use that now." (stop icon, with what a scroll is for); a
// medicine that would be wasted asks the town's question first (default No), and No keeps the
// chooser open. No slot or an empty one asks nothing: the battle itself refuses it.
bool confirmBattleItem(const Character& hero, int slot, Prompt& prompt);

}  // namespace korvo
