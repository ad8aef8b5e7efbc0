#include "GameSettings.h"

#include <QAccessible>
#include <QSettings>
#include <memory>

#include "ui/Text.h"

namespace korvo::gui {

namespace {

const QString kClockKey = QStringLiteral("battle/clock");
const QString kSpeedKey = QStringLiteral("battle/speed");
const QString kLastHeroKey = QStringLiteral("game/lastHero");

// ~/.config/korvo/korvo.conf on Linux, whatever the application calls itself.
std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("korvo"), QStringLiteral("korvo"));
}

// A value that is not a plain text (a list, a group) reads as nothing.
QString textAt(QSettings& from, const QString& key) {
    const QVariant value = from.value(key);
    return value.canConvert<QString>() ? value.toString() : QString();
}

}  // namespace

GameSettings GameSettings::load() {
    const auto from = openSettings();
    GameSettings kept;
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
    const auto to = openSettings();
    to->setValue(kClockKey, clockWord_);
    to->setValue(kSpeedKey, speedWord_);
    to->sync();
}

void GameSettings::keepLastHero(const QString& name) {
    lastHero_ = name;
    const auto to = openSettings();
    to->setValue(kLastHeroKey, name);
    to->sync();
}

}  // namespace korvo::gui
