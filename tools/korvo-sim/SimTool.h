#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvo::sim {

// Runs korvo-sim with its arguments (without the program name) and returns its exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvo::sim
