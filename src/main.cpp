// Korvo: starts the game in the working directory, which holds ITEM.DAT, OPP.DAT and the
// savegames.
#include <ctime>
#include <filesystem>

#include "Random.h"
#include "Version.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "ui/GuardedApplication.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/ProgramIcon.h"
#include "ui/Text.h"

int main(int argc, char** argv) {
    if (const auto answered = korvo::gui::answerInformationOptions(argc, argv)) {
        return *answered;
    }
    korvo::gui::GuardedApplication application(argc, argv);
    if (const auto refused = korvo::gui::refuseUnknownArguments()) {
        return *refused;
    }
    QApplication::setApplicationName(QStringLiteral("korvo"));
    QApplication::setApplicationVersion(korvo::gui::toQString(korvo::kGameVersion));
    QApplication::setDesktopFileName(QStringLiteral(KORVO_APP_ID));
    QApplication::setWindowIcon(korvo::gui::programIcon());
    // The application keeps running while the main menu is hidden during a battle.
    QApplication::setQuitOnLastWindowClosed(false);

    korvo::GameRandom random(static_cast<std::uint32_t>(std::time(nullptr)));
    korvo::gui::MessageBoxPrompt prompt;
    korvo::gui::GameApp game(random, prompt, std::filesystem::current_path());
    // exit() rather than quit(): quit() first asks every window to close, and the main menu and
    // the status panel turn such requests into the question whether to save.
    QObject::connect(&game, &korvo::gui::GameApp::finished, &application,
                     [] { QApplication::exit(0); });
    if (!game.start()) {
        return 0;
    }
    return QApplication::exec();
}
