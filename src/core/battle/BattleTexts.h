/*
 * Holds the battle's fixed texts as constexpr string views: the messages that end a battle, the
 * message the item chooser shows, and two tables of narration lines. SPELL_LINES is indexed like
 * the spell tables, [level][column], and MIMIC_SKILL_LINES by mimic skill index, the same index as
 * MIMIC_CHOOSER_NAMES, so entry 13 is the line written for Life Switch. castSpell and
 * useMimicSkill write these entries to the log; confirmBattleItem shows kCannotUseText.
 */
#pragma once

#include <array>
#include <string_view>

#include "model/Abilities.h"
#include "model/Spells.h"

// The lines and messages of the battle that more than one place needs.
namespace korvo {

// The messages that end a battle, and the one the item chooser shows.
inline constexpr std::string_view kDefeatedText = "You have been defeated.";
// Being inline constexpr, each constant is a single object across every file that includes this
// header, and its view points at a literal of static storage.
inline constexpr std::string_view kVictoryText = "Congratulations, you win!";
inline constexpr std::string_view kMercyText = "Your opponent shows you mercy.";
// Shown by confirmBattleItem, with a stop icon and the item's scroll purpose as detail, when the
// chosen item is neither medicine nor a throwing weapon; the chooser then stays open.
inline constexpr std::string_view kCannotUseText = "You can't use that now.";

// The line each spell writes when it is cast, [level][column].
inline constexpr SpellTable<std::string_view> SPELL_LINES = {{
    {"You shoot a fireball from your finger!", "A stream of water erupts from your hands!",
     "You summon strong winds against your enemy!", "The earth trembles beneath your enemy!",
     "You focus on purifying the body.", "You bark loudly and silence your enemy!",
     "You create magical armor to protect yourself.", "You douse your enemy in infectious slime!"},
    {"You force a jet of fire from both hands!", "A fierce rainstorm pours onto your enemy!",
     "You call a fierce wind to blow away your enemy!",
     "Huge boulders fall onto your enemy from above!", "You focus on cleansing your spirit.",
     "You clap your hands in a blinding flash of light!",
     "You conjure a magical shield against spells.",
     "A meteor falls from the heavens, crushing your enemy!"},
    {"Blinding flames erupt and engulf your enemy!", "A tremendous torrent overwhelms your enemy!",
     "You summon a mighty tornado to engulf your enemy!", "The ground splits into a mighty chasm!",
     "You concentrate on clearing your mind.", "You dance wildly before your enemy.",
     "You dance in a tightening circle.", "A holy light engulfs your enemy!"},
    {"You scorch your enemy with a searing beam of heat!",
     "A tremendous wave sweeps away your enemy!",
     "The spell sucks all the air away from your enemy!",
     "A pillar of stone juts out from underneath your enemy!", "You pray for restoration.",
     "You stand before your enemy, and scream, STOP!", "You invoke a reflective shield!",
     "The skies darken, and a rain of meteors pummels your enemy!"},
}};

// The line each mimic skill writes when it is used.
inline constexpr std::array<std::string_view, kMimicSkillCount> MIMIC_SKILL_LINES = {
    "You conjure a magical wall to protect yourself.",
    "You summon a mighty blizzard upon your enemy!",
    "You focus, and your muscles bulge.",
    "A mighty thundercloud strikes your enemy!",
    "You chant, and all light fades away...",
    "You emit a noxious gas from your mouth!",
    "You put all your strength into one punch!",
    "You sing a sweet lullaby.",
    "You strike out and bite your opponent!",
    "You reach out and sprinkle dust on your enemy.",
    "You conjure a missle of force!",
    "You hiss at your opponent evilly!",
    "You curse your enemy's existence!",
    "You crouch, and chant a voodoo curse...",
    "You call to the heavens for assistance!",
    "You feel as if you are being watched over.",
};

}  // namespace korvo
