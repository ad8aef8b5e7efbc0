// What the game keeps between runs: the battle options and the last hero, offered at the name
// window. Each test has a settings folder of its own (see GuiTestMain.cpp).
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <sys/stat.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "CaseName.h"
#include "Goblins.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "app/GameApp.h"
#include "app/GameSettings.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "app/OptionsDialog.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "data/Savegame.h"
#include "ui/StatusPanel.h"

namespace korvo::gui {
namespace {

// Asks QSettings for the path of the native user-scope file for organization and application
// "korvo", the same file the game's settings use; getting the name does not create the file, so
// tests that write it make its folder first.
QString settingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "korvo", "korvo").fileName();
}

// Runs of the game in one game folder, one after another, as a player starts it again.
class Restarts : public ::testing::Test {
protected:
    // Every run reads its data from the fixture's folder: an item file of 33 entries whose entry 0
    // is an empty Item and the rest copies of one trinket, and an opponent file holding the
    // goblins.
    void SetUp() override {
        std::vector<Item> items(33, korvo::test::accessory("Trinket"));
        items[0] = Item{};
        folder.write("ITEM.DAT", writeItemFile(items));
        folder.write("OPP.DAT", writeOpponentFile(korvo::test::goblins()));
    }

    // Starts a run; `atNameWindow` does what the player does there.
    std::unique_ptr<GameApp> startRun(std::function<void(NameEntryDialog&)> atNameWindow) {
        // Each run is a new GameApp over the same random source, prompt and folder, so the only
        // state one run passes to the next is what it wrote to disk.
        auto game = std::make_unique<GameApp>(random, prompt, folder.path());
        // The handler is registered before start(), because the name window opens during start()
        // and the handler must already be waiting for it.
        test::onNextModal([atNameWindow](QDialog& dialog) {
            atNameWindow(dynamic_cast<NameEntryDialog&>(dialog));
        });
        // The result is kept in the fixture because this function returns the game, not whether it
        // started; tests assert on `started` afterwards.
        started = game->start();
        return game;
    }
    std::unique_ptr<GameApp> startAs(const QString& name) {
        // The typed name replaces the whole field, whatever the window filled in.
        return startRun([name](NameEntryDialog& entry) {
            entry.nameEdit()->setText(name);
            entry.okButton()->click();
        });
    }
    // Opens "Options...", lets `choose` work the window and returns the options it showed.
    BattleOptions openOptions(GameApp& game, std::function<void(OptionsDialog&)> choose) {
        // Stays a default-built BattleOptions if no modal window opens, so a missing window shows
        // up as the defaults.
        BattleOptions shown;
        test::onNextModal([&](QDialog& dialog) {
            auto& options = dynamic_cast<OptionsDialog&>(dialog);
            // The options are read before `choose` touches the window, so the result is what the
            // window offered on opening, not what the player then picked.
            shown = options.options();
            choose(options);
        });
        QTest::mouseClick(game.mainMenu()->optionsButton(), Qt::LeftButton);
        return shown;
    }

    korvo::test::TempFolder folder;
    ScriptedRandom random;
    ScriptedPrompt prompt;
    bool started = false;
};

TEST_F(Restarts, OptionsChosenWithOkSurviveARestart) {
    {
        auto game = startAs("Ann");
        const BattleOptions shown = openOptions(*game, [](OptionsDialog& options) {
            // Alt mnemonics only reach the active window; an ASSERT here leaves only the lambda,
            // and the test goes on with the failure recorded.
            QApplication::setActiveWindow(&options);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
            // A mnemonic checks its choice after a short flash.
            QTest::keyClick(&options, Qt::Key_W, Qt::AltModifier);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return options.clockButton(ClockMode::Wait)->isChecked(); }));
            QTest::keyClick(&options, Qt::Key_F, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return options.speedButton(BattleSpeed::Fast)->isChecked(); }));
            options.okButton()->click();
        });
        // The first run sees the defaults, so the later check proves the values came from this
        // run's OK and not from an earlier one.
        EXPECT_EQ(shown, BattleOptions{});  // the game's own at first
    }
    // The inner block has already destroyed the first game, as a player's quit would, before this
    // second run starts.
    auto again = startAs("Ann");
    const BattleOptions kept =
        openOptions(*again, [](OptionsDialog& options) { options.reject(); });
    EXPECT_EQ(kept, (BattleOptions{ClockMode::Wait, BattleSpeed::Fast}));
    // No prompt may appear in either run, so a kept file must load without any message.
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Restarts, CancelKeepsNothing) {
    auto game = startAs("Ann");
    // Wait is checked in the window but dismissed with Cancel; both the settings file and the next
    // window in the same run must still hold the defaults.
    openOptions(*game, [](OptionsDialog& options) {
        options.clockButton(ClockMode::Wait)->setChecked(true);
        options.cancelButton()->click();
    });
    EXPECT_EQ(GameSettings::load().battleOptions(), BattleOptions{});
    EXPECT_EQ(openOptions(*game, [](OptionsDialog& options) { options.reject(); }),
              BattleOptions{});
}

// Columns: what the settings file holds.
TEST_F(Restarts, ANonsenseSettingsFileStartsWithTheDefaults) {
    // Four files the game cannot use: values that are not options and a path as the last hero, a
    // list and a serialized variant where one word belongs, eight raw bytes (the length is given
    // so the embedded zero byte is kept), and a section header left open.
    const QByteArray files[] = {
        "[battle]\nclock=sometimes\nspeed=11\n[game]\nlastHero=../../etc\n",
        "[battle]\nclock=wait, fast\nspeed=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3)\n",
        QByteArray("\x00\xff\xfe[[[=\n\x01", 8),
        "[battle\nclock=\n=wait\n",
    };
    for (const QByteArray& contents : files) {
        // The settings folder may not exist yet in the test's own settings folder, and QFile does
        // not create parent folders.
        std::filesystem::create_directories(
            std::filesystem::path(settingsFile().toStdString()).parent_path());
        QFile file(settingsFile());
        // Truncate so a shorter file written after a longer one leaves none of the old bytes
        // behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        // "unset" tells a handler that never ran apart from one that found an empty name.
        QString offered = "unset";
        auto game = startRun([&](NameEntryDialog& entry) {
            offered = entry.nameEdit()->text();
            entry.nameEdit()->setText("Ann");
            entry.okButton()->click();
        });
        // The file's contents name the failing case in the message.
        ASSERT_TRUE(started) << contents.constData();
        // Nothing is offered even when the file names a last hero, as with the path in the first
        // file.
        EXPECT_EQ(offered, "");
        EXPECT_EQ(openOptions(*game, [](OptionsDialog& options) { options.reject(); }),
                  BattleOptions{});
        EXPECT_TRUE(prompt.shown().empty());
    }
}

TEST_F(Restarts, AnUnreadableSettingsFileStartsWithTheDefaults) {
    std::filesystem::create_directories(
        std::filesystem::path(settingsFile().toStdString()).parent_path());
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[battle]\nclock=wait\n");
    file.close();
    // Clearing every permission makes the file unreadable to a normal user; the probe below shows
    // whether that took effect.
    file.setPermissions(QFileDevice::Permissions());
    if (file.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "the file stays readable (running as root)";
    }
    // Loading must give the defaults, not the "wait" written into the file.
    EXPECT_EQ(GameSettings::load().battleOptions(), BattleOptions{});
}

// Counts the rolls of the game's generator.
class CountedRandom final : public Random {
public:
    // Counts every roll before handing it to a GameRandom seeded with 7, so the test can tell
    // whether the battle rolled while it watched.
    int rand() override {
        ++taken;
        return random_.rand();
    }
    std::size_t taken = 0;

private:
    GameRandom random_{7};
};

TEST_F(Restarts, TheKeptPaceIsTheBattlesPace) {
    {
        // The scope destroys the QSettings before the game starts, which writes the values to disk
        // so GameSettings::load sees them.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "korvo", "korvo");
        settings.setValue("battle/clock", "wait");
        settings.setValue("battle/speed", "fast");
    }
    CountedRandom rolls;
    GameApp game(rolls, prompt, folder.path());
    test::onNextModal([](QDialog& dialog) {
        dynamic_cast<NameEntryDialog&>(dialog).nameEdit()->setText("Ann");
        // accept() ends the name window directly; the name is set first so the run has a hero.
        dialog.accept();
    });
    ASSERT_TRUE(game.start());
    int period = 0;
    bool waited = false;
    // The handler for the opponent window registers the battle's handler before clicking OK,
    // because the battle opens from that click and must find its handler waiting.
    test::onNextModal([&](QDialog& select) {
        dynamic_cast<OpponentSelectDialog&>(select).groups()->setCurrentRow(0);
        test::onNextModal([&](QDialog& dialog) {
            auto& battle = dynamic_cast<BattleDialog&>(dialog);
            period = battle.clockPeriod();
            // Goblins are slower than a new hero: the turn comes before any roll.
            if (QTest::qWaitFor(
                    [&] { return battle.commandButton(Command::Attack)->isEnabled(); })) {
                // Twenty clock periods are 1000 ms at the expected 50 ms; `waited` is true only if
                // no roll was taken in that time and the clock had stopped.
                const std::size_t taken = rolls.taken;
                QTest::qWait(20 * period);
                waited = rolls.taken == taken && !battle.clockRunning();
            }
            // Rejecting the battle ends it so the menu's click returns and the checks below run.
            battle.done(QDialog::Rejected);
        });
        dynamic_cast<OpponentSelectDialog&>(select).okButton()->click();
    });
    // Choosing this entry and OK opens the opponent window handled above.
    game.mainMenu()->choiceButton(MainMenuDialog::Korvo)->setChecked(true);
    game.mainMenu()->okButton()->click();
    // 50 ms is the period the kept "fast" speed must give the battle clock.
    EXPECT_EQ(period, 50);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(prompt.shown().empty());
}

// Switches accessibility on while it lives, as a screen reader's bridge does.
class AssistiveTechnology {
public:
    // Switches the platform's accessibility on for the object's life and off in the destructor;
    // copying is deleted so one object switches it off once.
    AssistiveTechnology() { platform()->setActive(true); }
    ~AssistiveTechnology() { platform()->setActive(false); }
    AssistiveTechnology(const AssistiveTechnology&) = delete;
    AssistiveTechnology& operator=(const AssistiveTechnology&) = delete;

private:
    // Reaches Qt's private platform integration, which is why the private headers are included.
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

TEST_F(Restarts, WaitIsTheDefaultWhileAnAssistiveTechnologyIsActive) {
    const AssistiveTechnology screenReader;
    // Fails early if the platform ignored the switch, since the test below would mean nothing
    // without it.
    ASSERT_TRUE(QAccessible::isActive());
    auto game = startAs("Ann");
    // With an assistive technology active and nothing kept, the clock defaults to Wait while the
    // speed keeps its default, Normal.
    EXPECT_EQ(openOptions(*game, [](OptionsDialog& options) { options.reject(); }),
              (BattleOptions{ClockMode::Wait, BattleSpeed::Normal}));
}

// Columns: the clock kept in the settings (none when empty), whether an assistive technology is
// active, and the clock the game plays with.
TEST(GameSettings, AKeptClockWinsOverTheAssistiveDefault) {
    struct Case {
        const char* kept;
        bool assistive;
        ClockMode clock;
    };
    // A kept clock wins in both directions; an unusable kept value counts as none, so "nonsense"
    // with an assistive technology falls back to Wait, and without one to Active.
    const Case cases[] = {
        {"", false, ClockMode::Active},      {"", true, ClockMode::Wait},
        {"active", true, ClockMode::Active}, {"wait", false, ClockMode::Wait},
        {"nonsense", true, ClockMode::Wait}, {"nonsense", false, ClockMode::Active},
    };
    for (const Case& c : cases) {
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "korvo", "korvo");
            // Clearing removes the previous case's clock so cases do not leak into each other.
            settings.clear();
            if (*c.kept != '\0') {
                settings.setValue("battle/clock", c.kept);
            }
        }
        // The optional keeps accessibility on only for this case; it is switched off when the
        // iteration ends.
        std::optional<AssistiveTechnology> screenReader;
        if (c.assistive) {
            screenReader.emplace();
        }
        EXPECT_EQ(GameSettings::load().battleOptions().clock, c.clock)
            << '"' << c.kept << '"' << c.assistive;
    }
}

// Saves a default hero under `name`, then sets the savegame's modification time `secondsAgo` into
// the past so tests can order saves by age; the ASSERT returns from this function only.
void saveHeroNamed(const korvo::test::TempFolder& folder, const char* name, int secondsAgo) {
    Character hero;
    hero.name = name;
    ASSERT_EQ(saveHero(hero, folder.path()), SaveResult::Saved);
    std::filesystem::last_write_time(
        savegamePath(folder.path(), name),
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

TEST_F(Restarts, TheNameWindowOffersTheSavedHeroesNewestFirstAndTheLastOneSelected) {
    saveHeroNamed(folder, "Old Bo", 500);
    saveHeroNamed(folder, "Cy", 50);
    // Destroying the run at once leaves "Ann" as the last hero while no savegame exists for her.
    startAs("Ann").reset();  // a new hero, played but never saved
    QStringList offered;
    QString filledIn;
    QString selected;
    auto game = startRun([&](NameEntryDialog& entry) {
        filledIn = entry.nameEdit()->text();
        // The whole name is selected, so typing replaces it instead of appending.
        selected = entry.nameEdit()->selectedText();
        QCompleter* heroes = entry.heroes();
        ASSERT_NE(heroes, nullptr);
        for (int row = 0; row < heroes->model()->rowCount(); ++row) {
            offered << heroes->model()->index(row, 0).data().toString();
        }
        QTest::keyClick(entry.nameEdit(), Qt::Key_Return);
    });
    // Cy, saved 50 seconds ago, comes before Old Bo at 500; Ann is missing because she was never
    // saved.
    EXPECT_EQ(offered, (QStringList{"Cy", "Old Bo"}));
    EXPECT_EQ(filledIn, "Ann");
    EXPECT_EQ(selected, "Ann");
    ASSERT_TRUE(started);
    EXPECT_EQ(game->hero()->name, "Ann");
}

TEST_F(Restarts, WithoutALastHeroTheNewestSavegameIsFilledIn) {
    // No run has kept a last hero, so the name must come from the savegames alone.
    saveHeroNamed(folder, "Old Bo", 500);
    saveHeroNamed(folder, "Cy", 50);
    QString filledIn;
    auto game = startRun([&](NameEntryDialog& entry) {
        filledIn = entry.nameEdit()->text();
        entry.okButton()->click();
    });
    EXPECT_EQ(filledIn, "Cy");
    EXPECT_EQ(game->hero()->name, "Cy");
}

TEST_F(Restarts, TypingReplacesTheLastHeroAndMakesANewOne) {
    saveHeroNamed(folder, "Cy", 50);
    startAs("Cy").reset();
    auto game = startRun([&](NameEntryDialog& entry) {
        // "Cy" is filled in and selected, so the typed text replaces it and the name is "Dee", not
        // "CyDee".
        QTest::keyClicks(entry.nameEdit(), "Dee");
        QTest::keyClick(entry.nameEdit(), Qt::Key_Return);
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(game->hero()->name, "Dee");
    EXPECT_EQ(game->hero()->points, 40);  // a new hero
}

TEST(NameEntryDialog, DownOffersEverySavedHeroWhateverIsTyped) {
    NameEntryDialog dialog;
    // "Cy" is the name filled in; Down must still list all three, though the typed text matches
    // only one.
    dialog.offerHeroes({"Cy", "Old Bo", "Ann"}, "Cy");
    dialog.show();
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Down);
    QAbstractItemView* list = dialog.heroes()->popup();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Cy");
}

TEST(MainMenuDialog, AltPOpensOptionsAndAltOStillPressesOk) {
    StatusPanel panel;
    MainMenuDialog menu(&panel);
    QSignalSpy options(&menu, &MainMenuDialog::optionsRequested);
    QSignalSpy chosen(&menu, &MainMenuDialog::choiceMade);
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    // remove('&') drops the mnemonic marker from the button's text before comparing.
    EXPECT_EQ(menu.optionsButton()->text().remove('&'), "Options...");
    // A mnemonic clicks its button after a short animation.
    QTest::keyClick(menu.windowHandle(), 'P', Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return options.count() == 1; }));
    QTest::keyClick(menu.windowHandle(), 'O', Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen.count() == 1; }));
    // Alt+O reached OK without pressing Options a second time.
    EXPECT_EQ(options.count(), 1);
}

TEST(OptionsDialog, ShowsTheOptionsItIsGivenAndReadsBackTheChoice) {
    OptionsDialog options({ClockMode::Wait, BattleSpeed::Slow});
    EXPECT_EQ(options.windowTitle(), "Options");
    EXPECT_TRUE(options.clockButton(ClockMode::Wait)->isChecked());
    EXPECT_TRUE(options.speedButton(BattleSpeed::Slow)->isChecked());
    EXPECT_EQ(options.clockButton(ClockMode::Active)->text().remove('&'),
              "Active: the clock runs while you choose (the game's own)");
    EXPECT_EQ(options.clockButton(ClockMode::Wait)->text().remove('&'),
              "Wait: the clock stops while your turn is ready");
    options.speedButton(BattleSpeed::Normal)->setChecked(true);
    options.clockButton(ClockMode::Active)->setChecked(true);
    // Checking Normal and Active yields a default-built BattleOptions, so those two are the
    // defaults.
    EXPECT_EQ(options.options(), BattleOptions{});
}

// Columns: what stands where the options file goes. The game starts at once with the default
// options, says so in one line on standard error, and leaves the thing alone.
struct UnreadableOptionsCase {
    // The case's label, used for the test's name.
    const char* what;
    // Builds the thing that stands at the options file's path.
    void (*make)(const std::filesystem::path& file);
};

class UnreadableOptionsFile : public ::testing::TestWithParam<UnreadableOptionsCase> {};

TEST_P(UnreadableOptionsFile, GivesTheDefaultsAndIsLeftAlone) {
    // Read while nothing stands at the path, so these are the defaults the test expects back.
    const BattleOptions defaults = GameSettings::load().battleOptions();
    const std::filesystem::path file = GameSettings::filePath().toStdString();
    std::filesystem::create_directories(file.parent_path());
    GetParam().make(file);
    // symlink_status does not follow a link, so the check sees the thing itself and shows it was
    // not replaced.
    const auto before = std::filesystem::symlink_status(file).type();
    // With an error_code, file_size returns the largest uintmax_t value instead of throwing, as it
    // does for a pipe or a folder, so before and after still compare.
    const auto size = [&] {
        std::error_code error;
        return std::filesystem::file_size(file, error);
    };
    const std::uintmax_t sizeBefore = size();

    ::testing::internal::CaptureStderr();
    GameSettings settings = GameSettings::load();
    // Keeping values must not write to the file; the checks below prove it is left as it was.
    settings.keepLastHero(QStringLiteral("Ann"));
    settings.keepBattleOptions(defaults);
    const std::string said = ::testing::internal::GetCapturedStderr();

    // Exactly one newline means one line on standard error for the whole load-and-keep sequence.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_EQ(settings.battleOptions().clock, defaults.clock);
    EXPECT_EQ(settings.battleOptions().speed, defaults.speed);
    // The last hero is held in memory even though it could not be written.
    EXPECT_EQ(settings.lastHero(), QStringLiteral("Ann"));  // for this run
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    EXPECT_EQ(size(), sizeBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KeptSettings, UnreadableOptionsFile, ::testing::Values(
    UnreadableOptionsCase{"Pipe",     [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    UnreadableOptionsCase{"Folder",   [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
    UnreadableOptionsCase{"Huge",     [](const std::filesystem::path& f) {
        { std::ofstream(f) << "[battle]\nclock=Wait\n"; }
        // 500,000,000 bytes is far beyond the settings size limit.
        std::filesystem::resize_file(f, 500'000'000);  // sparse: no disk taken
    }},
    UnreadableOptionsCase{"JustOverTheLimit", [](const std::filesystem::path& f) {
        { std::ofstream(f) << "[battle]\nclock=Wait\n"; }
        // One byte past kMaxFileBytes, the smallest size the game must refuse.
        std::filesystem::resize_file(f, GameSettings::kMaxFileBytes + 1);
    }}),
    korvo::test::CaseName{});
// clang-format on

}  // namespace
}  // namespace korvo::gui
