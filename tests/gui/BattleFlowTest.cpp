// The battle screen as it is played: its message boxes against its clock, the screen the player
// reads behind each box, and choosing the opponent by keyboard.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CaseName.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "battle/BattleChoosers.h"
#include "battle/BattleDialog.h"
#include "battle/OpponentSelectDialog.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

// Answers like the scripted prompter and notes, for every box, whether the battle's clock was
// running when it opened and what the hero's panel and the log showed behind it.
class WatchingPrompt final : public Prompt {
public:
    struct Seen {
        std::string text;
        bool clockRunning;
        QString heroHp;
        QString opponentHp;
        QString lastLogLine;
        bool commandOffered;
    };

    Answer ask(std::string_view text, Buttons buttons, Icon icon) override {
        seen.push_back({std::string(text), screen->clockRunning(),
                        heroPanel->statisticField(Statistic::Hp)->text(),
                        opponentPanel->statisticField(Statistic::Hp)->text(),
                        screen->logLines().back(), commandOffered()});
        return script.ask(text, buttons, icon);
    }

    bool commandOffered() const {
        for (int i = 0; i < kCommandCount; ++i) {
            if (screen->commandButton(Command(i))->isEnabled()) {
                return true;
            }
        }
        return false;
    }

    const BattleDialog* screen = nullptr;
    const StatusPanel* heroPanel = nullptr;
    const StatusPanel* opponentPanel = nullptr;
    ScriptedPrompt script;
    std::vector<Seen> seen;
};

// Gives the listed rolls and then 0 for ever, counting every roll taken. A 0 lets an opponent
// with a full gauge act, so a battle that runs on shows in the count and the log.
class RollsThenZero final : public Random {
public:
    explicit RollsThenZero(std::vector<int> rolls) : rolls_(std::move(rolls)) {}
    int rand() override {
        ++taken;
        return taken <= rolls_.size() ? rolls_[taken - 1] : 0;
    }
    std::size_t taken = 0;

private:
    std::vector<int> rolls_;
};

// A hero (Spd 2) against a goblin (Spd 1) on their two panels, the battle screen shown so its
// clock runs: the hero is ready after ten ticks, before any roll is made.
struct Arena {
    Arena(Prompt& boxes, Random& random, const std::function<void(Arena&)>& setUp = {})
        : session{hero, items, boxes, random, {}, heroPanel} {
        hero.name = "Ann";
        hero.hp = 3;
        opponent.name = "Goblin";
        opponent.spd = 1;
        opponent.pow = 10;
        if (setUp) {
            setUp(*this);
        }
        heroPanel.attach(hero, PanelSide::Hero);
        opponentPanel.attach(opponent, PanelSide::Opponent);
        screen = std::make_unique<BattleDialog>(session, opponent, opponentPanel);
    }
    // Shows the screen, so its clock runs, with `boxes` watching it.
    void show(WatchingPrompt& boxes) {
        boxes.screen = screen.get();
        boxes.heroPanel = &heroPanel;
        boxes.opponentPanel = &opponentPanel;
        screen->show();
    }
    void readyHero() {
        for (int tick = 0; tick < 10; ++tick) {
            screen->tick();
        }
    }
    Character hero;
    Character opponent;
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    ItemDatabase items;
    Session session;
    std::unique_ptr<BattleDialog> screen;
};

// Columns: what happens, the rolls it takes, how the hero and the goblin are made, what the
// player does, the box it raises, and whether the battle goes on (and so its clock) afterwards.
struct BoxCase {
    const char* what;
    std::vector<int> rolls;
    std::function<void(Arena&)> setUp;
    std::function<void(Arena&)> play;
    const char* box;
    bool goesOn;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.what;
}

void pressPanic(Arena& arena) {
    arena.readyHero();
    ASSERT_TRUE(arena.screen->clockRunning());  // the clock runs while the player decides
    QTest::keyClick(arena.screen->commandButton(Command::Panic), Qt::Key_Space);
}

void useTheSword(Arena& arena) {
    arena.readyHero();
    test::onNextModal([](QDialog& dialog) {
        auto& chooser = dynamic_cast<BattleItemDialog&>(dialog);
        chooser.slotButton(0)->setChecked(true);
        chooser.okButton()->click();  // refused; the chooser stays open
        chooser.reject();
    });
    QTest::keyClick(arena.screen->commandButton(Command::Item), Qt::Key_Space);
}

// Twenty ticks: the hero is ready at the tenth and waits; at the twentieth the goblin's gauge is
// full, it acts (0), attacks (0), hits (0) and the hero does not evade (99).
void waitForTheGoblin(Arena& arena) {
    for (int tick = 0; tick < 20; ++tick) {
        arena.screen->tick();
    }
}

void hitTheGoblin(Arena& arena) {
    arena.readyHero();
    QTest::keyClick(arena.screen->commandButton(Command::Attack), Qt::Key_Space);
    arena.screen->tick();
}

// Mercy: skill powers 32 and 11, so the panic roll 10 % 21 escapes. Victory: bare hands hit (0)
// and the goblin does not evade (99).
// clang-format off
const BoxCase BOX_CASES[] = {
    {"Mercy",     {10},          [](Arena& a) { a.hero.mag = 30; }, pressPanic,
     "Your opponent shows you mercy.", false},
    {"CannotUse", {},            [](Arena& a) { a.hero.inventory[0] = korvo::test::weapon("Sword"); },
     useTheSword, "You can't use that now.", true},
    {"Defeat",    {0, 0, 0, 99}, [](Arena&) {}, waitForTheGoblin,
     "You have been defeated.", false},
    {"Victory",   {0, 99},       [](Arena& a) { a.hero.pow = 10; }, hitTheGoblin,
     "Congratulations, you win!", false},
};
// clang-format on

class BattleBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BattleBoxes, TheClockStandsStillWhileTheBoxIsOpen) {
    const BoxCase& c = GetParam();
    ScriptedRandom random(c.rolls);
    WatchingPrompt boxes;
    Arena arena(boxes, random, c.setUp);
    arena.show(boxes);
    c.play(arena);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, c.box);
    EXPECT_FALSE(boxes.seen[0].clockRunning);
    EXPECT_FALSE(boxes.seen[0].commandOffered);
    EXPECT_EQ(arena.screen->clockRunning(), c.goesOn);
    EXPECT_EQ(arena.screen->battle().ended() == BattleEnd::None, c.goesOn);
    EXPECT_EQ(arena.screen->isVisible(), c.goesOn);
    EXPECT_EQ(arena.screen->commandButton(Command::Attack)->isEnabled(), c.goesOn);
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BattleDialog, BattleBoxes, ::testing::ValuesIn(BOX_CASES),
                         korvo::test::CaseName{});

TEST(BattleDialog, TheEndingBoxOpensOverTheBlowThatEndedIt) {
    ScriptedRandom random({0, 0, 0, 99});
    WatchingPrompt boxes;
    Arena arena(boxes, random);
    arena.show(boxes);
    waitForTheGoblin(arena);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "You have been defeated.");
    EXPECT_EQ(boxes.seen[0].heroHp, QStringLiteral("0/%1").arg(arena.hero.effectiveMaxHp()));
    EXPECT_EQ(boxes.seen[0].lastLogLine, "The attack dealt 10.");
    EXPECT_EQ(arena.screen->logLines().mid(6),
              (QStringList{"The Goblin attacks.", "The attack dealt 10."}));
}

TEST(BattleDialog, TheVictoryBoxShowsTheOpponentFallen) {
    ScriptedRandom random({0, 99});
    WatchingPrompt boxes;
    Arena arena(boxes, random, [](Arena& a) { a.hero.pow = 10; });
    arena.show(boxes);
    hitTheGoblin(arena);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].opponentHp,
              QStringLiteral("0/%1").arg(arena.opponent.effectiveMaxHp()));
}

// The real event loop: the real mercy box stays open for eight clock periods and is then
// answered with Enter. The goblin's gauge is full all along, so a clock running behind the box
// would let it act at once.
TEST(BattleDialog, TheOpponentDoesNotActBehindTheMercyBox) {
    // The tenth tick: the goblin's full gauge lets it act only on 0, so 1; then the panic roll.
    RollsThenZero random({1, 10});
    MessageBoxPrompt boxes;
    Arena arena(boxes, random, [](Arena& a) {
        a.hero.mag = 30;
        a.opponent.abilities[abilityIndex(Ability::Quick)] = 1;
    });
    QString boxText;
    QStringList logBehindTheBox;
    std::size_t rollsBehindTheBox = 0;
    QTimer::singleShot(0, [&] {
        arena.readyHero();
        ASSERT_EQ(arena.screen->opponentGauge()->value(), Battle::kFullGauge);
        test::onNextModal([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            boxText = box->text();
            const QStringList logWhenOpened = arena.screen->logLines();
            const std::size_t rollsWhenOpened = random.taken;
            QTimer::singleShot(8 * BattleDialog::kTickMilliseconds, box,
                               [&, box, logWhenOpened, rollsWhenOpened] {
                                   logBehindTheBox = arena.screen->logLines();
                                   EXPECT_EQ(logBehindTheBox, logWhenOpened);
                                   rollsBehindTheBox = random.taken - rollsWhenOpened;
                                   QTest::keyClick(box, Qt::Key_Return);
                               });
        });
        QTest::keyClick(arena.screen->commandButton(Command::Panic), Qt::Key_Space);
    });
    arena.screen->exec();
    EXPECT_EQ(boxText, "Your opponent shows you mercy.");
    EXPECT_EQ(rollsBehindTheBox, 0u);
    EXPECT_EQ(logBehindTheBox.back(), "You panic in terror!");
    EXPECT_EQ(arena.screen->battle().ended(), BattleEnd::Mercy);
    EXPECT_EQ(arena.hero.hp, 3);
    EXPECT_EQ(random.taken, 2u);
}

// "Select your opponent" by keyboard: the list has the focus, nothing is selected.
struct OpponentSelectByKeys : ::testing::Test {
    void SetUp() override {
        select.show();
        select.groups()->setFocus();
        QApplication::processEvents();
    }
    OpponentSelectDialog select;
};

TEST_F(OpponentSelectByKeys, EnterWithNothingSelectedDoesNothing) {
    EXPECT_FALSE(select.okButton()->isEnabled());
    QTest::keyClick(select.groups(), Qt::Key_Return);
    QTest::keyClick(select.groups(), Qt::Key_Enter);
    EXPECT_TRUE(select.isVisible());
    EXPECT_EQ(select.group(), -1);
    EXPECT_TRUE(select.groups()->selectedItems().isEmpty());
}

TEST_F(OpponentSelectByKeys, ArrowsSelectAndEnterChoosesTheSelectedGroup) {
    QTest::keyClick(select.groups(), Qt::Key_Down);
    EXPECT_EQ(select.groups()->selectedItems().size(), 1);
    EXPECT_TRUE(select.okButton()->isEnabled());
    QTest::keyClick(select.groups(), Qt::Key_Down);
    QTest::keyClick(select.groups(), Qt::Key_Down);
    QTest::keyClick(select.groups(), Qt::Key_Up);
    QTest::keyClick(select.groups(), Qt::Key_Return);
    EXPECT_EQ(select.result(), QDialog::Accepted);
    EXPECT_EQ(select.group(), 1);
}

TEST_F(OpponentSelectByKeys, ADoubleClickChoosesOnlyASelectedGroup) {
    QListWidget* list = select.groups();
    const QPoint fighters = list->visualItemRect(list->item(1)).center();
    // A double click is a click and then a second press that the window system reports double.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fighters);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, fighters);
    EXPECT_EQ(select.result(), QDialog::Accepted);
    EXPECT_EQ(select.group(), 1);
}

TEST_F(OpponentSelectByKeys, OkFollowsTheSelection) {
    select.groups()->setCurrentRow(4);
    EXPECT_TRUE(select.okButton()->isEnabled());
    select.groups()->clearSelection();
    EXPECT_FALSE(select.okButton()->isEnabled());
    QTest::keyClick(select.groups(), Qt::Key_Return);
    EXPECT_EQ(select.group(), -1);
    EXPECT_TRUE(select.isVisible());
}

}  // namespace
}  // namespace korvo::gui
