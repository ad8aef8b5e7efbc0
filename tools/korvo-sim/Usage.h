#pragma once

#include <string>

// What korvo-sim --help prints, and the names the policies go by.
namespace korvo::sim {

// The usage, with each policy's summary wrapped under its name: the summaries are the
// policies' one description.
std::string usage();

// The names of the policies, for a message: "plain, careful, ... or attacker".
std::string policyNames();

}  // namespace korvo::sim
