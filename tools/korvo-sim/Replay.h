#pragma once

#include <string_view>

#include "KorvoJson.h"
#include "Scenario.h"
#include "SimSeams.h"

namespace korvo::sim {

// The most rolls a replay may take, the most ticks a "ready" step may wait, and the most ticks
// all the steps of a scenario may take together ("ready" waits included).
inline constexpr std::uint64_t kReplayRollLimit = 10'000'000;
inline constexpr int kReadyTickLimit = 100'000;
inline constexpr int kScenarioTickLimit = 1'000'000;

// Plays `scenario` from its first step to its last and returns what happened:
//   {"log": [every line written, in order], "messages": [every message box text, in order],
//    "hero": character, "opponent": character, "heroGauge": n, "opponentGauge": n,
//    "ended": false or "defeat", "victory", "mercy", "closed", "rollsUsed": n}
// The characters are written with their enchantments and ailments, as the battle left them: an
// ended battle has run its end-of-battle clean-up, one still going has not. Points and spoils
// are the visit's, not the battle's, and are not paid.
//
// The battle plays with the scenario's items. Throws json::JsonError at the step ("$.steps[4]")
// that the screen would not allow, that ran out of rolls or that went on too long. The clock's
// steps skip to the next tick on which anything can happen unless `ticking` says one tick at a
// time; the output is the same.
json::Json replay(const Scenario& scenario, Ticking ticking = Ticking::ToNextEvent);

// Reads the scenario in `text` and plays it: what `korvo-sim replay` prints. Throws
// json::JsonError for text that is not a scenario and for a step as above.
json::Json replayScenarioText(std::string_view text);

}  // namespace korvo::sim
