#include "Savegame.h"

#include <algorithm>

#include "CharacterRecord.h"
#include "Files.h"
#include "Version.h"
#include "model/HeroName.h"

namespace korvo {

namespace {

// The stored name's length follows the data version.
constexpr std::size_t kStoredNameOffset = 4;

}  // namespace

std::filesystem::path savegamePath(const std::filesystem::path& folder, std::string_view name) {
    std::string fileName(name);
    fileName += kSavegameExtension;
    return folder / fileName;
}

Bytes writeSavegame(const Character& hero) {
    ByteWriter writer;
    writer.write(kDataVersion);
    writeCharacterRecord(writer, hero, CharacterForm::Savegame);
    return writer.take();
}

Parsed<Character> readSavegame(ByteView bytes, AfterLastRecord after) {
    ByteReader reader(bytes);
    std::uint32_t version = 0;
    if (!reader.read(version, "version")) {
        return *reader.fault();
    }
    if (version != kDataVersion) {
        return FormatError{0, "savegame of data version " + std::to_string(version) + ", not " +
                                  std::to_string(kDataVersion)};
    }
    Character hero;
    readCharacterRecord(reader, hero, CharacterForm::Savegame);
    // Mended: a savegame that ends early or holds an impossible length is refused whole, like
    // one of another version, instead of leaving the hero half read.
    if (reader.fault()) {
        return *reader.fault();
    }
    // Mended: the stored name becomes the hero's name and so the next savegame's file name; a
    // name the name window refuses ("../x", "", a control character) made the next save land
    // outside the game folder, or nowhere.
    if (const std::string_view problem = heroNameProblem(hero.name); !problem.empty()) {
        return FormatError{kStoredNameOffset,
                           "the stored name cannot be a hero's: " + std::string(problem)};
    }
    if (after == AfterLastRecord::Refused && !reader.atEnd()) {
        return FormatError{reader.offset(), "bytes after the last inventory record"};
    }
    return hero;
}

WriteResult writeHeroSavegame(const Character& hero, const std::filesystem::path& folder) {
    // Mended: a hero without a name was "saved" without a file being written.
    if (const std::string_view problem = heroNameProblem(hero.name); !problem.empty()) {
        return {"the hero's name cannot be a file's: " + std::string(problem)};
    }
    // Mended: the savegame is replaced only by a whole new one, and a failure is reported.
    const Bytes bytes = writeSavegame(hero);
    return writeFileAtomically(savegamePath(folder, hero.name), bytes);
}

SaveResult saveHero(const Character& hero, const std::filesystem::path& folder) {
    return writeHeroSavegame(hero, folder) ? SaveResult::Saved : SaveResult::Failed;
}

namespace {

bool equalButForLetterCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(x) == lower(y);
           });
}

// The name a loaded hero goes by: the stored one where the file system matched the typed name
// to the file in another letter case, so that it names the very same file; otherwise the typed
// one, which is where the savegame came from and where the next save goes.
std::string nameAfterLoading(const std::string& typed, std::string stored,
                             const std::filesystem::path& folder) {
    std::error_code error;
    if (equalButForLetterCase(typed, stored) &&
        std::filesystem::equivalent(savegamePath(folder, typed), savegamePath(folder, stored),
                                    error)) {
        return stored;
    }
    // Mended: the stored name always replaced the typed one, so a savegame copied to
    // "Ann2.plr" and played as "Ann2" was saved over "Ann.plr".
    return typed;
}

}  // namespace

LoadResult loadHero(Character& hero, const std::filesystem::path& folder) {
    if (!heroNameProblem(hero.name).empty()) {
        return LoadResult::Missing;
    }
    const std::filesystem::path path = savegamePath(folder, hero.name);
    const std::optional<Bytes> bytes = readWholeFile(path, kMaxSavegameBytes);
    if (!bytes) {
        return isLargerThanFileLimit(path, kMaxSavegameBytes) ? LoadResult::Corrupt
                                                              : LoadResult::Missing;
    }
    Parsed<Character> saved = readSavegame(*bytes, AfterLastRecord::Ignored);
    if (!saved.ok()) {
        return LoadResult::Corrupt;
    }
    const EnchantmentSet ownEnchantments = hero.enchantments;
    const AilmentSet ownAilments = hero.ailments;
    std::string name = nameAfterLoading(hero.name, std::move(saved.value().name), folder);
    hero = std::move(saved.value());
    hero.name = std::move(name);
    hero.enchantments = ownEnchantments;
    hero.ailments = ownAilments;
    return LoadResult::Loaded;
}

std::vector<std::string> savedHeroNames(const std::filesystem::path& folder) {
    struct Saved {
        std::filesystem::file_time_type time;
        std::string name;
    };
    std::vector<Saved> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        std::error_code unreadable;
        if (path.extension() != kSavegameExtension || !entry->is_regular_file(unreadable)) {
            continue;
        }
        std::string name = path.stem().string();
        const auto time = entry->last_write_time(unreadable);
        if (!unreadable && heroNameProblem(name).empty()) {
            found.push_back({time, std::move(name)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Saved& a, const Saved& b) {
        return a.time != b.time ? a.time > b.time : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(found.size());
    for (Saved& saved : found) {
        names.push_back(std::move(saved.name));
    }
    return names;
}

}  // namespace korvo
