#pragma once

#include <filesystem>
#include <string>

#include "CareerReport.h"

namespace korvo::sim {

// Draws each group's running win rate against battles (the median line in a band from the 10th
// to the 90th percentile) into an SVG file, without a display. Returns an empty text, or why
// the file could not be written.
std::string writeCareerPlot(const CareerSummary& summary, const std::filesystem::path& file);

}  // namespace korvo::sim
