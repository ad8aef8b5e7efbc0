#pragma once

#include <optional>

namespace korvo::gui {

// Answers --help and --version before the window system is touched, so both work without a
// display. Returns the exit status when the program has answered, nothing when the game starts.
std::optional<int> answerInformationOptions(int argc, char** argv);

// Checks the arguments the application object left after taking Qt's own options (-platform,
// -style, ...). Returns the exit status of wrong usage, nothing when the game starts.
std::optional<int> refuseUnknownArguments();

}  // namespace korvo::gui
