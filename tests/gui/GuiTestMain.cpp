// Runs the screen tests in the game's application object on the offscreen platform, so they need
// no display.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "ui/GuardedApplication.h"

namespace {

// Every test keeps the game's settings in a folder of its own, empty when it starts: no test
// reads or writes the player's real settings, or what another test kept.
class FreshSettings final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(QSettings::NativeFormat, scope, folder_->path());
            QSettings::setPath(QSettings::IniFormat, scope, folder_->path());
        }
        qputenv("XDG_CONFIG_HOME", folder_->path().toLocal8Bit());  // GameSettings::filePath()
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    korvo::gui::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
