#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace korvo::data {

// Exit statuses of korvo-data.
inline constexpr int kSuccess = 0;
inline constexpr int kBadInput = 1;  // a damaged or invalid file, or a failed check
inline constexpr int kBadUsage = 2;

// Runs korvo-data with its arguments (without the program name).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Checks the ITEM.DAT and OPP.DAT of a game folder, writing one line per problem to `err`
// (the file, the entry and what is wrong). True when there is none.
bool checkGameFolder(const std::filesystem::path& folder, std::ostream& err);

}  // namespace korvo::data
