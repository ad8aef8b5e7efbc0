#pragma once

// The two JSON entry points of the tools that the fuzz targets drive, each as narrow as the tools
// allow: the text of a document in, the tool's result out. A refusal is a json::JsonError, as the
// tools report it; anything else that escapes is a fault. When the tools move these steps, only
// ToolEntries.cpp needs to follow them.

#include <string>
#include <string_view>

#include "DataTool.h"

namespace korvo::fuzz {

// korvo-data build: the binary file that the JSON text describes (an item database, an
// opponent database or a savegame, told apart by the document's key).
data::BuiltFile buildDataFile(std::string_view jsonText);

// korvo-sim replay: the scenario's battle played through, and printed as the tool prints it.
std::string replayScenario(std::string_view jsonText);

}  // namespace korvo::fuzz
