/*
 * Forwards each fuzz entry point to the tool's own step; replay output is JSON indented two
 * spaces.
 */
#include "ToolEntries.h"

#include "Replay.h"

namespace korvo::fuzz {

data::BuiltFile buildDataFile(std::string_view jsonText) {
    return data::buildFromJsonText(jsonText);
}

std::string replayScenario(std::string_view jsonText) {
    return sim::replayScenarioText(jsonText).dump(2);
}

}  // namespace korvo::fuzz
