// The JSON forms of the data files and savegames, over the records' forms.
#include "KorvoJson.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Version.h"
#include "data/OpponentDatabase.h"
#include "model/HeroName.h"

namespace korvo::json {

namespace {

constexpr std::string_view kRoot = "$";

void checkVersion(const Json& document, const std::string& documentPath) {
    if (const Json* version = findKey(document, "version")) {
        const std::string path = memberPath(documentPath, "version");
        const std::int64_t number = wholeNumber(*version, path, 0, 0xFFFFFFFF);
        if (number != kDataVersion) {
            throw JsonError(path, "version " + std::to_string(number) + "; this game builds " +
                                      std::to_string(kDataVersion));
        }
    }
}

// The records listed under `key`, each read by `read` from its element and the element's path.
// Mended: a list of a million empty items took gigabytes to build into a file that no one reads;
// a list longer than the file the game reads (`file`) can hold is refused before any is built.
template <typename Read>
auto recordList(const Json& document, const std::string& root, const char* key, std::size_t most,
                std::string_view file, Read read) {
    const Json& list = requiredKey(document, root, key);
    const std::string path = memberPath(root, key);
    requireArray(list, path);
    if (list.size() > most) {
        throw JsonError(path, std::to_string(list.size()) + " " + key + "; " + std::string(file) +
                                  " the game reads holds at most " + std::to_string(most));
    }
    std::vector<decltype(read(list, path))> records;
    for (std::size_t i = 0; i < list.size(); ++i) {
        records.push_back(read(list[i], elementPath(path, i)));
    }
    return records;
}

}  // namespace

Json itemFileToJson(const ItemFile& file) {
    Json out = Json::object();
    if (file.layout == ItemLayout::Current) {
        out["version"] = kDataVersion;
    }
    out["layout"] = file.layout == ItemLayout::Current ? "current" : "legacy";
    Json items = Json::array();
    for (const Item& item : file.items) {
        items.push_back(itemToJson(item));
    }
    out["items"] = std::move(items);
    return out;
}

std::vector<Item> itemFileFromJson(const Json& json, const std::string& root) {
    requireObject(json, root);
    refuseUnknownKeys(json, root, {"version", "layout", "items"});
    checkVersion(json, root);
    if (const Json* layout = findKey(json, "layout")) {
        if (*layout != "current" && *layout != "legacy") {
            throw JsonError(memberPath(root, "layout"), "\"current\" or \"legacy\" expected");
        }
    }
    return recordList(
        json, root, "items", mostItemsInAFile(), "an ITEM.DAT",
        [](const Json& item, const std::string& path) { return itemFromJson(item, path); });
}

Json opponentFileToJson(const std::vector<Character>& opponents) {
    Json list = Json::array();
    for (const Character& opponent : opponents) {
        list.push_back(characterToJson(opponent));
    }
    return Json{{"version", kDataVersion}, {"opponents", std::move(list)}};
}

std::vector<Character> opponentFileFromJson(const Json& json) {
    const std::string root(kRoot);
    requireObject(json, root);
    refuseUnknownKeys(json, root, {"version", "opponents"});
    checkVersion(json, root);
    return recordList(json, root, "opponents", mostOpponentsInAFile(), "an OPP.DAT",
                      [](const Json& opponent, const std::string& path) {
                          return characterFromJson(opponent, path, Role::Opponent);
                      });
}

Json savegameToJson(const Character& hero) {
    return Json{{"version", kDataVersion}, {"hero", characterToJson(hero)}};
}

Character savegameFromJson(const Json& json) {
    const std::string root(kRoot);
    requireObject(json, root);
    refuseUnknownKeys(json, root, {"version", "hero"});
    checkVersion(json, root);
    const std::string path = memberPath(root, "hero");
    Character hero = characterFromJson(requiredKey(json, root, "hero"), path, Role::Hero);
    // The game refuses a savegame whose name the name window would refuse.
    if (const std::string_view problem = heroNameProblem(hero.name); !problem.empty()) {
        throw JsonError(memberPath(path, "name"),
                        "a savegame's hero needs a name the game takes: " + std::string(problem));
    }
    return hero;
}

}  // namespace korvo::json
