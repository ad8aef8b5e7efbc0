#include "FuzzChecks.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLineTool.h"
#include "KorvoJson.h"
#include "ToolEntries.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"
#include "model/HeroName.h"
#include "model/ItemDatabase.h"
#include "model/Utf8.h"
#include "town/Shop.h"

namespace korvo::fuzz {

void fail(std::string_view what) {
    std::cerr << "fuzz check failed: " << what << '\n';
    std::abort();
}

void require(bool holds, std::string_view what) {
    if (!holds) {
        fail(what);
    }
}

namespace {

std::string_view asText(ByteView input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// Both data files start each record with a 4-byte lead that is read and ignored, and written as
// 0. `recordSizes` gives each record's size, lead included, after the 4-byte header.
Bytes withLeadsZeroed(ByteView input, const std::vector<std::size_t>& recordSizes) {
    Bytes bytes(input.begin(), input.end());
    std::size_t offset = 4;
    for (const std::size_t size : recordSizes) {
        require(offset + 4 <= bytes.size(), "a record lead lies past the end of the file");
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), 4, std::uint8_t{0});
        offset += size;
    }
    return bytes;
}

// A file read, then written back, is read again as the same records in the current layout; an
// item beyond the item bounds is refused again.
void requireItemsSurviveWriting(const ItemFile& file) {
    const ItemFile again = readItemFile(writeItemFile(file.items));
    const bool outOfBounds =
        std::any_of(file.items.begin(), file.items.end(),
                    [](const Item& item) { return itemBoundsProblem(item).has_value(); });
    require(again.damage.has_value() == outOfBounds,
            outOfBounds ? "an item beyond the bounds is taken once written back"
                        : "items written back read as damaged");
    require(again.layout == ItemLayout::Current, "items written back read as legacy");
    require(again.items == file.items, "items written back read differently");
}

// Runs a tool's entry point: a refusal in the tool's own words (a JsonError) is a fine answer to
// any input, and gives nothing; any other exception is a fault, as the tool would end with the
// library's raw text.
template <typename Result, typename Entry>
std::optional<Result> runTool(Entry&& entry) {
    try {
        return entry();
    } catch (const json::JsonError&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        fail(std::string("the tool refused with another exception: ") + error.what());
    }
}

// What the tool made must be good: any exception on the way back is a fault too.
template <typename Check>
void requireNoException(Check&& check) {
    try {
        check();
    } catch (const std::exception& error) {
        fail(std::string("reading back the tool's result threw: ") + error.what());
    }
}

void requireBuiltFileReadsBack(const data::BuiltFile& built) {
    switch (built.kind) {
        case data::Kind::Items: {
            const ItemFile file = readItemFile(built.bytes);
            require(!file.damage, "a built ITEM.DAT reads as damaged");
            require(
                writeItemFile(json::itemFileFromJson(json::itemFileToJson(file))) == built.bytes,
                "a built ITEM.DAT dumps and builds to other bytes");
            return;
        }
        case data::Kind::Opponents: {
            const Parsed<std::vector<Character>> read = readOpponentFile(built.bytes);
            require(read.ok(), "a built OPP.DAT is refused");
            require(writeOpponentFile(json::opponentFileFromJson(
                        json::opponentFileToJson(read.value()))) == built.bytes,
                    "a built OPP.DAT dumps and builds to other bytes");
            return;
        }
        case data::Kind::Savegame: {
            const Parsed<Character> read = readSavegame(built.bytes, AfterLastRecord::Refused);
            require(read.ok(), "a built savegame is refused");
            require(writeSavegame(json::savegameFromJson(json::savegameToJson(read.value()))) ==
                        built.bytes,
                    "a built savegame dumps and builds to other bytes");
            return;
        }
    }
}

}  // namespace

void checkItemFile(ByteView input) {
    const ItemFile file = readItemFile(input);
    // A legacy file, or a damaged one read the lenient way the game reads it, cannot come back
    // as the same bytes (writing always gives a whole file in the current layout); its items can.
    requireItemsSurviveWriting(file);
    if (file.layout != ItemLayout::Current || file.damage) {
        return;
    }
    std::vector<std::size_t> recordSizes;
    for (const Item& item : file.items) {
        recordSizes.push_back(writeItemFile({item}).size() - 4);
    }
    require(writeItemFile(file.items) == withLeadsZeroed(input, recordSizes),
            "a whole ITEM.DAT writes back to other bytes");
}

void checkOpponentFile(ByteView input) {
    const Parsed<std::vector<Character>> read = readOpponentFile(input);
    if (!read.ok()) {
        return;
    }
    std::vector<std::size_t> recordSizes;
    for (const Character& opponent : read.value()) {
        recordSizes.push_back(writeOpponentFile({opponent}).size() - 4);
    }
    require(writeOpponentFile(read.value()) == withLeadsZeroed(input, recordSizes),
            "a whole OPP.DAT writes back to other bytes");
}

void checkSavegame(ByteView input) {
    const Parsed<Character> whole = readSavegame(input, AfterLastRecord::Refused);
    if (whole.ok()) {
        require(writeSavegame(whole.value()) == Bytes(input.begin(), input.end()),
                "a whole savegame writes back to other bytes");
    }
    // The game reads past whatever follows the last record, so such a file comes back as its
    // beginning only.
    const Parsed<Character> loaded = readSavegame(input, AfterLastRecord::Ignored);
    require(loaded.ok() || !whole.ok(), "a whole savegame fails to load");
    if (loaded.ok()) {
        const Bytes written = writeSavegame(loaded.value());
        require(written.size() <= input.size() &&
                    std::equal(written.begin(), written.end(), input.begin()),
                "a loaded savegame writes back to other bytes than it began with");
    }
}

void checkDataBuild(ByteView input) {
    const std::optional<data::BuiltFile> built =
        runTool<data::BuiltFile>([&] { return buildDataFile(asText(input)); });
    if (built) {
        requireNoException([&] { requireBuiltFileReadsBack(*built); });
    }
}

void checkSimReplay(ByteView input) {
    const std::optional<std::string> output =
        runTool<std::string>([&] { return replayScenario(asText(input)); });
    if (output) {
        // Whatever a replay prints is JSON, whatever names the scenario gives.
        requireNoException([&] { static_cast<void>(json::parse(*output)); });
    }
}

namespace {

// Whether `text` holds a code point that a terminal or a text view would act on or reorder
// unseen, or a byte that is no UTF-8.
bool holdsUnseenCodes(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = utf8SequenceAt(text, at, code);
        if (length == 0 || isControlCharacter(code) || isBidiControl(code)) {
            return true;
        }
        at += length;
    }
    return false;
}

// Answers every question with its first answer and keeps the texts shown.
class RecordingPrompt final : public Prompt {
public:
    Answer ask(std::string_view text, Buttons buttons, Icon) override {
        texts.emplace_back(text);
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    std::vector<std::string> texts;
};

}  // namespace

void checkNames(ByteView input) {
    const std::string name(asText(input));
    // The name rule: a name it takes is a plain file name in the game folder, of text alone.
    const bool taken = heroNameProblem(name).empty();
    if (taken) {
        require(!name.empty() && name.size() <= kMaxHeroNameBytes, "a name of a refused length");
        require(name.find_first_of("/\\") == std::string::npos, "a name with a path separator");
        require(!holdsUnseenCodes(name), "a name with a control, a direction mark or no UTF-8");
        require(savegamePath("game", name).parent_path() == "game",
                "a name's savegame lies outside the game folder");
    }
    // A savegame that stores the name is read back with it exactly when the rule takes it.
    Character hero;
    hero.name = name;
    const Parsed<Character> read = readSavegame(writeSavegame(hero), AfterLastRecord::Refused);
    require(read.ok() == taken, "the savegame's stored name is held to another rule");
    require(!read.ok() || read.value().name == name, "a stored name comes back changed");

    // A text for the terminal escapes what could act or hide, and keeps any other text as is.
    const std::string shown = tool::printable(name);
    require(!holdsUnseenCodes(shown), "printable text holds a control, a mark or no UTF-8");
    require(holdsUnseenCodes(name) || shown == name, "printable changed plain text");

    // The shop's questions hold the name's bytes as they are: the screens show them as text.
    RecordingPrompt prompt;
    const ItemDatabase items;
    Character buyer;
    Item item;
    item.category = Category::Weapon;
    item.value = 10;
    item.name = name;
    offerPurchase(buyer, item, prompt);
    buyer.inventory[0] = item;
    offerSale(buyer, 0, items, prompt);
    require(prompt.texts.size() >= 2 &&
                prompt.texts[0] ==
                    "Buy " + item.displayName() + " for " + std::to_string(item.price()) + "?" &&
                prompt.texts.back() == "I'll give " + std::to_string(saleOffer(item)) + " for " +
                                           item.displayName() + ".",
            "a shop question changed the name");
}

}  // namespace korvo::fuzz
