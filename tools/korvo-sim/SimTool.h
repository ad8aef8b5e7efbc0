#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvo::sim {

// Exit statuses of korvo-sim.
inline constexpr int kSuccess = 0;
inline constexpr int kBadInput = 1;  // an invalid scenario or file, or a step not allowed
inline constexpr int kBadUsage = 2;

// Runs korvo-sim with its arguments (without the program name).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvo::sim
