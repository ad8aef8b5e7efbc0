#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/Bytes.h"

namespace korvo::data {

// What a data file holds.
enum class Kind { Items, Opponents, Savegame };

// The bytes of the data file that the JSON `text` describes, in the form dump prints; without
// `kind`, the document's "items", "opponents" or "hero" key tells what it is. Throws
// json::JsonError at the byte offset or JSON path of what does not fit.
Bytes buildFromJsonText(std::string_view text, std::optional<Kind> kind = std::nullopt);

// Runs korvo-data with its arguments (without the program name) and returns its exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Checks the ITEM.DAT and OPP.DAT of a game folder, writing one line per problem to `err`
// (the file, the entry and what is wrong). True when there is none.
bool checkGameFolder(const std::filesystem::path& folder, std::ostream& err);

}  // namespace korvo::data
