#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace korvo::sim {

struct CareerSummary;

// Draws the careers' climb into an SVG file; returns an empty text, or why it failed.
using PlotWriter =
    std::function<std::string(const CareerSummary&, const std::filesystem::path& file)>;

// Runs korvo-sim with its arguments (without the program name) and returns its exit status.
// Without a plot writer, `career --plot` is refused.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const PlotWriter& plot = {});

}  // namespace korvo::sim
