#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Bytes.h"
#include "Files.h"
#include "model/Character.h"

namespace korvo {

inline constexpr std::string_view kSavegameExtension = ".plr";
inline constexpr std::string_view kSavegameCorruptText = "Savegame corrupt!";

// The savegame of the hero called `name`: the name exactly as entered, with ".plr" added.
std::filesystem::path savegamePath(const std::filesystem::path& folder, std::string_view name);

// A savegame: the data version, the name (32-bit length and bytes), hp, mp, maxHp, maxMp, pow,
// spd, mag, points and money as signed 32-bit numbers, the 16 ability bytes, the 16 mimic skill
// bytes, the 32 spell bytes, then the five equipment and ten inventory item records. Enchantments
// and ailments are not stored. A new hero named Ann takes 711 bytes.
Bytes writeSavegame(const Character& hero);

// What may follow the last inventory record: the game ignores it, as it always has; a tool that
// shows a file whole refuses it.
enum class AfterLastRecord { Ignored, Refused };

// Reads a savegame into a new hero (enchantments and ailments 0). Refuses a savegame of another
// version, one that ends early, one with a bad name length, one whose stored name the name
// window would refuse (heroNameProblem) and one with an item beyond the item bounds
// (itemBoundsProblem), naming the offset.
Parsed<Character> readSavegame(ByteView bytes, AfterLastRecord after);

// What saveHero did: the savegame is written whole, or nothing is written.
enum class SaveResult { Saved, Failed };

// Writes the savegame "<name>.plr" of `hero` in `folder`, replacing the old one only once the
// new one is whole (see writeFileAtomically: a link the player made there to a savegame kept
// elsewhere stays a link). A hero whose name the name window would refuse (none, a path, a
// control character) is never written: the savegame never lands outside `folder`.
SaveResult saveHero(const Character& hero, const std::filesystem::path& folder);
// As saveHero, saying why a save failed.
WriteResult writeHeroSavegame(const Character& hero, const std::filesystem::path& folder);

// What loadHero found: a savegame it read, none (the hero stays a new hero), or one it refused
// (the hero stays a new hero, and the game says "Savegame corrupt!").
enum class LoadResult { Loaded, Missing, Corrupt };

// Reads the savegame "<name>.plr" in `folder` into `hero`, which should be a new hero:
// everything but the enchantments and ailments. The hero takes the stored name only where it
// differs from the typed one in letter case alone and names the same file (a file system that
// ignores case); otherwise it keeps the name typed, so the next save goes back to this file. A
// refused savegame changes nothing; one larger than any savegame is refused. A hero whose own name
// the name window would refuse has no savegame.
LoadResult loadHero(Character& hero, const std::filesystem::path& folder);

// The heroes that have a savegame in `folder`, the most recently saved first (equal times by
// name): every "<name>.plr" whose name could be typed as a hero's name. A folder that cannot be
// read has none.
std::vector<std::string> savedHeroNames(const std::filesystem::path& folder);

}  // namespace korvo
