#pragma once

#include <optional>

namespace korvo::gui {

// Answers --help and --version, and refuses wrong usage (an unknown option, an argument), before
// the window system is touched, so all of them work without a display. Qt's own options pass.
// Returns the exit status when the program has answered, nothing when the game starts.
std::optional<int> answerInformationOptions(int argc, char** argv);

// Checks the arguments the application object left after taking Qt's own options (-platform,
// -style, ...). Returns the exit status of wrong usage, nothing when the game starts.
std::optional<int> refuseUnknownArguments();

}  // namespace korvo::gui
