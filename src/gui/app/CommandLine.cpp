#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "Version.h"
#include "ui/Text.h"

namespace korvo::gui {

namespace {

// The exit status of wrong usage, as korvo-data and korvo-sim have it.
constexpr int kWrongUsage = 2;

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Prints this text and exits."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Prints the game's version and exits."));
    return option;
}

// The options Qt's window system application takes for itself, with whether each takes a value.
// They are known here so that a wrong option is found before the window system is touched.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"testability", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},           {"name", true},
    {"visual", true},
};

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Korvo, a role-playing fighting game.\n"
        "\n"
        "The game plays in its game folder, which holds ITEM.DAT, OPP.DAT and the savegames\n"
        "(NAME.plr). The installed korvo starts it in $KORVO_GAME_DIR, or in korvo in\n"
        "$XDG_DATA_HOME (~/.local/share/korvo when neither is set), making the folder when\n"
        "it is missing and copying the game's ITEM.DAT and OPP.DAT into it afresh; the\n"
        "savegames stay. The game program started by itself plays in the working directory.\n"
        "Qt's own options, such as -platform NAME or -style NAME, are passed on to the\n"
        "window system."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Why the arguments are wrong usage, or nothing when the game can start.
QString usageError(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    }
    return {};
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int refuse(const QString& error) {
    print(stderr, QStringLiteral("korvo: %1\nTry 'korvo --help'.\n").arg(error));
    return kWrongUsage;
}

}  // namespace

std::optional<int> answerInformationOptions(int argc, char** argv) {
    // The help text names the program by argv[0]; the installed game runs from a private folder.
    QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = name.data();
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    QCommandLineParser parser;
    describe(parser);
    const QString error = usageError(parser, QCoreApplication::arguments());
    if (parser.isSet(helpOption())) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(versionOption())) {
        print(stdout, QStringLiteral("korvo %1\n").arg(toQString(kGameVersion)));
        return 0;
    }
    // Mended: a wrong option used to reach the window system first, which ends the program on a
    // machine without a display instead of saying what is wrong.
    if (!error.isEmpty()) {
        return refuse(error);
    }
    return std::nullopt;
}

std::optional<int> refuseUnknownArguments() {
    QCommandLineParser parser;
    describe(parser);
    const QString error = usageError(parser, QCoreApplication::arguments());
    if (!error.isEmpty()) {
        return refuse(error);
    }
    return std::nullopt;
}

}  // namespace korvo::gui
