#include "ToolEntries.h"

#include "KorvoJson.h"
#include "Replay.h"
#include "Scenario.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"

namespace korvo::fuzz {

BuiltFile buildDataFile(std::string_view jsonText) {
    const json::Json document = json::parse(jsonText);
    // The keys that korvo-data build tells the kind of a document by, in its order.
    if (document.is_object()) {
        if (document.contains("items")) {
            return {DataKind::Items, writeItemFile(json::itemFileFromJson(document))};
        }
        if (document.contains("opponents")) {
            return {DataKind::Opponents, writeOpponentFile(json::opponentFileFromJson(document))};
        }
        if (document.contains("hero")) {
            return {DataKind::Savegame, writeSavegame(json::savegameFromJson(document))};
        }
    }
    throw json::JsonError("$", "no \"items\", \"opponents\" or \"hero\" tells what to build");
}

std::string replayScenario(std::string_view jsonText) {
    return sim::replay(sim::scenarioFromJson(json::parse(jsonText))).dump(2);
}

}  // namespace korvo::fuzz
