#include "GameSettings.h"

#include <QAccessible>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "ui/Text.h"

namespace korvo::gui {

namespace {

const QString kClockKey = QStringLiteral("battle/clock");
const QString kSpeedKey = QStringLiteral("battle/speed");
const QString kLastHeroKey = QStringLiteral("game/lastHero");

// Why the options file cannot be read, or nothing when it can: a missing one can, as it is
// only written once an option is chosen.
QString refusal(const QString& file) {
    std::error_code error;
    const std::filesystem::path path = file.toStdString();
    const std::filesystem::file_status standing = std::filesystem::status(path, error);
    if (standing.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (standing.type() != std::filesystem::file_type::regular) {
        return QStringLiteral("is not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(GameSettings::kMaxFileBytes)) {
        return QStringLiteral("is larger than %1 bytes").arg(GameSettings::kMaxFileBytes);
    }
    return {};
}

// The options file, or nothing when it cannot be read safely.
std::unique_ptr<QSettings> openSettings() {
    const QString file = GameSettings::filePath();
    // Mended: a pipe there hung the game before its first window, and a file of 500 MB was read
    // whole; only the game's own options may fail, the game starts with the defaults.
    if (const QString why = refusal(file); !why.isEmpty()) {
        std::fprintf(stderr,
                     "korvo: the options file %s %s; the game uses the default options "
                     "and keeps none\n",
                     file.toLocal8Bit().constData(), why.toLocal8Bit().constData());
        return nullptr;
    }
    // Only this file: not the folder-wide fallbacks, which could be anything.
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    settings->setFallbacksEnabled(false);
    return settings;
}

// A value that is not a plain text (a list, a group) reads as nothing.
QString textAt(QSettings& from, const QString& key) {
    const QVariant value = from.value(key);
    return value.canConvert<QString>() ? value.toString() : QString();
}

}  // namespace

QString GameSettings::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvo/korvo.conf");
}

GameSettings GameSettings::load() {
    const auto from = openSettings();
    GameSettings kept;
    kept.usable_ = from != nullptr;
    if (!from) {
        return kept;
    }
    kept.clockWord_ = textAt(*from, kClockKey);
    kept.speedWord_ = textAt(*from, kSpeedKey);
    kept.lastHero_ = textAt(*from, kLastHeroKey);
    return kept;
}

BattleOptions GameSettings::battleOptions() const {
    return battleOptionsFrom(toStdString(clockWord_), toStdString(speedWord_),
                             QAccessible::isActive());
}

bool GameSettings::clockChosen() const {
    return clockModeNamed(toStdString(clockWord_)).has_value();
}

void GameSettings::keepBattleOptions(const BattleOptions& options) {
    clockWord_ = toQString(optionWord(options.clock));
    speedWord_ = toQString(optionWord(options.speed));
    store({{kClockKey, clockWord_}, {kSpeedKey, speedWord_}});
}

void GameSettings::keepBattleSpeed(BattleSpeed speed) {
    speedWord_ = toQString(optionWord(speed));
    store({{kSpeedKey, speedWord_}});
}

void GameSettings::store(std::initializer_list<std::pair<const QString&, const QString&>> values) {
    const auto to = usable_ ? openSettings() : nullptr;
    if (!to) {
        return;  // kept for this run only
    }
    for (const auto& [key, value] : values) {
        to->setValue(key, value);
    }
    to->sync();
}

void GameSettings::keepLastHero(const QString& name) {
    lastHero_ = name;
    store({{kLastHeroKey, lastHero_}});
}

}  // namespace korvo::gui
