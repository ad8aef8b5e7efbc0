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

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Korvo, a role-playing fighting game.\n"
        "Plays in the working directory, which holds ITEM.DAT, OPP.DAT and the savegames."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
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
    // Unknown options may be Qt's own, which only the window system's application takes.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(helpOption())) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(versionOption())) {
        print(stdout, QStringLiteral("korvo %1\n").arg(toQString(kGameVersion)));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseUnknownArguments() {
    QCommandLineParser parser;
    describe(parser);
    QString error;
    if (!parser.parse(QCoreApplication::arguments())) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    } else {
        return std::nullopt;
    }
    print(stderr, QStringLiteral("korvo: %1\nTry 'korvo --help'.\n").arg(error));
    return kWrongUsage;
}

}  // namespace korvo::gui
