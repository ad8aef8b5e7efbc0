// What a screen reader hears, read through Qt's accessibility interface as an assistive tool
// reads it: names, values and the announcements of the battle.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "BattleArena.h"
#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "app/GameApp.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "battle/BattleChoosers.h"
#include "battle/BattleDialog.h"
#include "battle/BattleLogView.h"
#include "battle/OpponentSelectDialog.h"
#include "battle/SpoilsDialog.h"
#include "screens/InventoryDialog.h"
#include "screens/ItemInfoDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/MagicDialog.h"
#include "town/MimicSkillsDialog.h"
#include "town/ShopDialog.h"
#include "ui/Session.h"
#include "ui/SpokenNames.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

// Reads the Name an assistive tool would get; a widget without an interface yields a marker text
// that matches no expected name, so the check fails instead of dereferencing null.
QString nameOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Switched on, accessibility sends its events as it does while a screen reader runs.
QPlatformAccessibility* platformAccessibility() {
    // Reaches the platform's accessibility through Qt's private headers; Listener switches it on
    // so events are sent as they are while a screen reader runs.
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// One event as an assistive tool receives it.
struct Heard {
    QAccessible::Event type;
    // Only compared against widgets under test, never dereferenced.
    QObject* object;
    QString inserted;  // the text of a text insertion
};

// Listens to what the screens tell assistive tools while it lives, the way a screen reader's
// bridge would.
class Listener {
public:
    // The static heard_ is pointed at this instance's events before the handler is installed,
    // because record is a plain static function with no other way to reach an instance; this also
    // means one Listener at a time.
    Listener() {
        heard_ = &events_;
        previous_ = QAccessible::installUpdateHandler(&record);
        platformAccessibility()->setActive(true);
    }
    // Undoes the constructor in reverse: stops the events, puts back the handler that was there
    // before, then detaches heard_.
    ~Listener() {
        platformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The texts inserted into `object`, in order.
    QStringList insertedInto(const QObject* object) const {
        QStringList texts;
        for (const Heard& event : events_) {
            if (event.type == QAccessible::TextInserted && event.object == object) {
                texts << event.inserted;
            }
        }
        return texts;
    }
    int count(QAccessible::Event type, const QObject* object) const {
        return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Heard& e) {
            return e.type == type && e.object == object;
        }));
    }
    // Lets a test drop what it heard in one phase so only the next phase is checked.
    void clear() { events_.clear(); }

private:
    // Copies what the event carries while the event is alive; the inserted text is read only for
    // TextInserted, which the cast relies on.
    static void record(QAccessibleEvent* event) {
        Heard heard{event->type(), event->object(), {}};
        if (event->type() == QAccessible::TextInserted) {
            heard.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        }
        heard_->push_back(heard);
    }

    // Shared by all Listeners; the constructor sets it and the destructor resets it to null.
    static inline std::vector<Heard>* heard_ = nullptr;
    std::vector<Heard> events_;
    // Whatever handler was installed before, put back by the destructor.
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Gauges are truncated, not rounded: 3599 of 3600 is 99.97 and says 99 percent; 0 of 0 says 0
// percent instead of dividing by zero. Padding such as "     60" is trimmed, and an empty value
// says "empty".
TEST(SpokenNames, SayTheGamesNumbersInWords) {
    // said, expected
    const std::pair<QString, QString> cases[] = {
        {spokenValueOf("HP", 5, 5), "HP 5 of 5"},
        {spokenValueOf("MP", 0, 12), "MP 0 of 12"},
        {spokenValue("Speed", "2"), "Speed 2"},
        {spokenValue("Value", "     60"), "Value 60"},
        {spokenValue("Armor", ""), "Armor empty"},
        {spokenCost("Heal HP", "$120"), "Heal HP, costs $120"},
        {spokenGauge(GaugeOwner::Hero, 1440, 3600), "Your turn gauge, 40 percent"},
        {spokenGauge(GaugeOwner::Hero, 3599, 3600), "Your turn gauge, 99 percent"},
        {spokenGauge(GaugeOwner::Opponent, 3600, 3600), "Opponent's turn gauge, 100 percent"},
        {spokenGauge(GaugeOwner::Opponent, 0, 0), "Opponent's turn gauge, 0 percent"},
        {spokenSlot(""), "empty slot"},
        {spokenSlot("Long Sword"), "Long Sword"},
    };
    for (const auto& [said, expected] : cases) {
        EXPECT_EQ(said, expected);
    }
}

// Expected names come from a default Character: HP 5 of 5, MP 0 of 0, Speed 2, Score 40, Money 50.
// Equipment index 4 is spoken as the second accessory.
TEST(StatusPanelSpoken, NamesEveryFieldWithItsValue) {
    Character hero;
    hero.equipment[Slot::Armor] = korvo::test::armor("Mail");
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    // field, what it says
    const std::pair<ValueField*, QString> fields[] = {
        {panel.statisticField(Statistic::Hp), "HP 5 of 5"},
        {panel.statisticField(Statistic::Mp), "MP 0 of 0"},
        {panel.statisticField(Statistic::Pow), "Power 0"},
        {panel.statisticField(Statistic::Spd), "Speed 2"},
        {panel.statisticField(Statistic::Mag), "Magic 0"},
        {panel.scoreField(), "Score 40"},
        {panel.moneyField(), "Money 50"},
        {panel.equipmentField(Slot::RightHand), "Right hand empty"},
        {panel.equipmentField(Slot::Armor), "Armor Mail"},
        {panel.equipmentField(4), "Accessory 2 empty"},
    };
    for (const auto& [field, expected] : fields) {
        EXPECT_EQ(nameOf(field), expected);
    }
}

// The Listener starts after the first refresh, so only the change from 5 to 3 HP is heard: one
// NameChanged for HP and none for the unchanged score.
TEST(StatusPanelSpoken, TellsAChangedValue) {
    Character hero;
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    Listener listener;
    hero.hp = 3;
    panel.refresh();
    ValueField* hp = panel.statisticField(Statistic::Hp);
    EXPECT_EQ(nameOf(hp), "HP 3 of 5");
    EXPECT_EQ(listener.count(QAccessible::NameChanged, hp), 1);
    EXPECT_EQ(listener.count(QAccessible::NameChanged, panel.scoreField()), 0);
}

void tickTimes(BattleDialog& screen, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        screen.tick();
    }
}

TEST(BattleSpoken, GaugesSayHowFullTheyAre) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    // The hero's gauge gains 360 per tick and the goblin's half that, so four ticks give 1440 and
    // 720 of 3600, and ten ticks fill the hero's.
    tickTimes(screen, 4);  // 1440 and 720 of 3600
    EXPECT_EQ(nameOf(screen.heroGauge()), "Your turn gauge, 40 percent");
    EXPECT_EQ(nameOf(screen.opponentGauge()), "Opponent's turn gauge, 20 percent");
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(screen.heroGauge())->valueInterface();
    ASSERT_NE(value, nullptr);
    // Besides the spoken percentage, the value interface gives the raw gauge and its full value,
    // so a reader can present it as a range.
    EXPECT_EQ(value->currentValue().toInt(), 1440);
    EXPECT_EQ(value->maximumValue().toInt(), Battle::kFullGauge);
}

TEST(BattleSpoken, TheHerosTurnIsAnnouncedOnceAndEndsWithTheCommand) {
    // The hit roll 0 (< accuracy 46), no dice with bare hands, the goblin's evasion roll 99.
    Arena arena({0, 99});
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    BattleLogView* log = screen.logView();
    Listener listener;
    tickTimes(screen, 12);  // ready after ten; the turn waits for the player
    // Exactly one insertion: further ticks while the hero waits add nothing.
    EXPECT_EQ(listener.insertedInto(log), QStringList{"Your turn."});
    EXPECT_TRUE(log->spokenText().endsWith("Your turn."));

    listener.clear();
    QTest::mouseClick(screen.commandButton(Command::Attack), Qt::LeftButton);
    // The filter on ".+" drops empty log lines; the single insertion after the attack must carry
    // all remaining lines joined by newlines, and the spoken text must be the same.
    const QStringList written = screen.logLines().filter(QRegularExpression(".+"));
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(listener.insertedInto(log), QStringList{written.join('\n')});
    EXPECT_EQ(log->spokenText(), written.join('\n'));
}

// The text interface's count and its full text must match spokenText, so a reader moving by
// character reads the same lines the log shows.
TEST(BattleSpoken, TheLogReadsAsOneTextOfItsLines) {
    Arena arena({0, 99});
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    tickTimes(screen, 10);
    QTest::mouseClick(screen.commandButton(Command::Attack), Qt::LeftButton);
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(screen.logView());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->text(QAccessible::Name), "Battle log");
    QAccessibleTextInterface* text = log->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = screen.logView()->spokenText();
    EXPECT_EQ(text->characterCount(), all.size());
    EXPECT_EQ(text->text(0, text->characterCount()), all);
}

// Once the hero's gauge is full, more ticks must neither insert log text nor rename the gauge.
TEST(BattleSpoken, TicksWithoutNewsStayQuiet) {
    Arena arena;
    BattleDialog screen(arena.session, arena.opponent, arena.opponentPanel);
    tickTimes(screen, 10);  // the hero's gauge is full and waits for the player
    Listener listener;
    tickTimes(screen, 2);
    EXPECT_TRUE(listener.insertedInto(screen.logView()).isEmpty());
    EXPECT_EQ(listener.count(QAccessible::NameChanged, screen.heroGauge()), 0);
}

// Slot 0 holds the Sword; slot 1 of the inventory and the chooser's last slot are empty, so both
// screens name filled and empty slots the same way.
TEST(SlotsSpoken, EmptySlotsSayEmptySlot) {
    Character hero;
    hero.inventory[0] = korvo::test::weapon("Sword");
    ScriptedPrompt prompt;
    ScriptedRandom random;
    StatusPanel panel;
    const ItemDatabase items;
    Session session{hero, items, prompt, random, {}, panel};
    InventoryDialog inventory(session);
    BattleItemDialog chooser(hero, prompt);
    for (auto* button : {inventory.slotButton(0), chooser.slotButton(0)}) {
        EXPECT_EQ(nameOf(button), "Sword");
    }
    for (auto* button : {inventory.slotButton(1), chooser.slotButton(kInventorySlots - 1)}) {
        EXPECT_EQ(nameOf(button), "empty slot");
    }
}

TEST(ItemInfoSpoken, ThePictureAndEachValueAreNamed) {
    Item arrows = korvo::test::ammunition(7, 20, 3, 2);
    arrows.name = "Arrows";
    ItemInfoDialog dialog(arrows);
    QStringList names;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        names << nameOf(label);
    }
    // Names are looked up among all labels, so order and extra labels don't matter; the picture's
    // name is "Arrow(s)", not the item's own name.
    for (const char* expected : {"Arrow(s)", "Damage 2", "Number 20", "Plus 0", "Value 60"}) {
        EXPECT_TRUE(names.contains(expected)) << expected;
    }
}

// What a screen reader does to press a button: its accessibility action, which no modal dialog
// blocks.
void pressThroughReader(QWidget* button) {
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(button)->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The name entry dialog is open as a modal when the main menu's OK is pressed through the reader;
// choiceMade must fire, yet with no hero yet nothing may be asked, and rejecting the name entry
// makes start return false.
TEST(GameAppSpoken, TheMenuPressedBeforeThereIsAHeroDoesNothing) {
    korvo::test::TempFolder folder;
    ScriptedRandom random;
    ScriptedPrompt prompt;  // any question would throw
    GameApp game(random, prompt, folder.path());
    test::onNextModal([&game](QDialog& nameEntry) {
        QSignalSpy chosen(game.mainMenu(), &MainMenuDialog::choiceMade);
        pressThroughReader(game.mainMenu()->okButton());
        EXPECT_TRUE(chosen.wait(1000));  // the press is shown for a moment before it clicks
        nameEntry.reject();
    });
    EXPECT_FALSE(game.start());
    EXPECT_TRUE(prompt.shown().empty());
}

// --- Every screen: nothing a player can reach or read a value from goes unnamed ---

bool needsName(QAccessibleInterface* face) {
    // Roles a player can press, pick, type into or read a level from need a name; any other role
    // needs one only when the widget is a ValueField.
    switch (face->role()) {
        case QAccessible::PushButton:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::ProgressBar:
        case QAccessible::EditableText:
            return true;
        default:
            return qobject_cast<ValueField*>(face->object()) != nullptr;
    }
}

// Walks the accessible tree depth first, skipping null children; each unnamed one is recorded as
// its index path from the screen's name plus its numeric role, such as "Shop/0/3 43".
void collectUnnamed(QAccessibleInterface* face, const QString& path, QStringList& unnamed) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child == nullptr) {
            continue;
        }
        const QString where = path + '/' + QString::number(i);
        // Trimming makes a name of only spaces count as missing.
        if (needsName(child) && child->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << where + ' ' + QString::number(child->role());
        }
        collectUnnamed(child, where, unnamed);
    }
}

// A hero with something in every kind of place, and all that the screens are built from.
struct World {
    // Only the hero's panel is refreshed; the opponent panel is attached for the battle screen.
    World() {
        hero.name = "Ann";
        hero.inventory[0] = korvo::test::weapon("Sword");
        hero.equipment[Slot::Armor] = korvo::test::armor("Mail");
        opponent.name = "Goblin";
        heroPanel.attach(hero, PanelSide::Hero);
        heroPanel.refresh();
        opponentPanel.attach(opponent, PanelSide::Opponent);
    }
    // Thirty-three Daggers, so the shop's first item is a Dagger, as the descriptions test
    // expects.
    ItemDatabase items{std::vector<Item>(33, korvo::test::weapon("Dagger"))};
    Character hero;
    Character opponent;
    ScriptedPrompt prompt;
    ScriptedRandom random;
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    // Members are built in declaration order, so the session, which takes the hero, items, prompt,
    // random and hero panel, must stay declared after all of them.
    Session session{hero, items, prompt, random, {}, heroPanel};
};

using ScreenMaker = std::function<std::unique_ptr<QWidget>(World&)>;

// The name is the test's suffix and the root of every path collectUnnamed reports.
struct Screen {
    const char* name;
    ScreenMaker make;
};

// Each argument is a pointer to a World member, dereferenced on the world given at call time:
// maker<BattleItemDialog>(&World::hero, &World::prompt) builds BattleItemDialog(world.hero,
// world.prompt).
template <typename Dialog, typename... Args>
ScreenMaker maker(Args World::*... parts) {
    return [=](World& world) -> std::unique_ptr<QWidget> {
        return std::make_unique<Dialog>((world.*parts)...);
    };
}

// Makes gtest print a failing parameter by its screen name.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class EveryScreen : public ::testing::TestWithParam<Screen> {};

// A caption that says nothing by itself: a bare number or "---".
bool bareCaption(const QString& caption) {
    // Anchored, so "12" and "---" match but "$12" or "6 MP" do not.
    static const QRegularExpression bare(QStringLiteral("^([0-9]+|---)$"));
    return bare.match(caption).hasMatch();
}

// Each such button needs a description, and its tooltip must be the same text so sighted and
// spoken users get the same explanation.
TEST_P(EveryScreen, ButtonsWithABareNumberOrDashesSayWhatTheyDo) {
    World world;
    world.hero.spells[0][kHealingColumn] = 1;  // the spell screen's cast button shows
    std::unique_ptr<QWidget> screen = GetParam().make(world);
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (bareCaption(button->text())) {
            EXPECT_FALSE(button->accessibleDescription().isEmpty()) << button->text().toStdString();
            EXPECT_EQ(button->toolTip(), button->accessibleDescription());
        }
    }
}

TEST(DescriptionsSpoken, TellWhatABareNumberDoesAndCosts) {
    World world;
    world.hero.hp = 1;  // Heal HP: 4 hp short, skill power 2: $2
    world.hero.spells[1][kHealingColumn] = 1;
    ApothecaryDialog apothecary(world.session);
    MagicDialog magic(world.session);
    // Switches to the tab for row 1 of spells, where the healing spell was learned, so its cast
    // button exists.
    magic.findChild<QTabBar*>()->setCurrentIndex(1);
    ShopDialog shop(world.session);
    const auto description = [](QWidget* widget) {
        return widget->accessibleDescription().toStdString();
    };
    QPushButton* castButton = nullptr;
    // Finds the cast button by its caption "6", the MP cost the description repeats.
    for (QPushButton* button : magic.findChildren<QPushButton*>()) {
        if (button->text() == "6") {
            castButton = button;
        }
    }
    ASSERT_NE(castButton, nullptr);
    // control, what it says
    const std::pair<std::string, std::string> cases[] = {
        {description(apothecary.findChildren<QPushButton*>().front()),
         "Restores your HP to full. Costs $2, paid at once."},
        {description(castButton),
         "Cast Restoring on yourself: it heals HP and cures ailments. Costs 6 MP."},
        {description(shop.itemButton(0)),
         "Dagger costs $30. Browse shows it, then asks before buying."},
    };
    for (const auto& [said, expected] : cases) {
        EXPECT_EQ(said, expected);
    }
    // On the sell page the buttons show the hero's inventory: slot 0 the Sword, slot 1 empty and
    // without description.
    shop.pages()->setCurrentIndex(ShopDialog::SellPage);
    EXPECT_EQ(description(shop.itemButton(0)), "The shop pays $15 for Sword. Sell asks first.");
    EXPECT_EQ(description(shop.itemButton(1)), "");  // an empty slot
}

// Builds each screen from a fresh World and walks its accessible tree; a failure lists every
// unnamed control with its path and role.
TEST_P(EveryScreen, NamesEverythingAPlayerCanReach) {
    World world;
    std::unique_ptr<QWidget> screen = GetParam().make(world);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(screen.get());
    ASSERT_NE(face, nullptr);
    QStringList unnamed;
    collectUnnamed(face, GetParam().name, unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

// Screens that need setup or take no World parts are built by lambdas; those whose constructors
// take only World members use maker.
const Screen kScreens[] = {
    {"MainMenu", [](World&) { return std::make_unique<MainMenuDialog>(); }},
    {"NameEntry", [](World&) { return std::make_unique<NameEntryDialog>(); }},
    {"HeroPanel",
     [](World& world) {
         auto panel = std::make_unique<StatusPanel>();
         panel->attach(world.hero, PanelSide::Hero);
         panel->refresh();
         return panel;
     }},
    {"Battle",
     [](World& world) {
         return std::make_unique<BattleDialog>(world.session, world.opponent, world.opponentPanel);
     }},
    {"BattleAbilities", maker<BattleAbilityDialog>(&World::hero)},
    {"BattleMagic", maker<BattleMagicDialog>(&World::hero)},
    {"BattleMimic", maker<BattleMimicDialog>(&World::hero)},
    {"BattleItems", maker<BattleItemDialog>(&World::hero, &World::prompt)},
    {"OpponentSelect", [](World&) { return std::make_unique<OpponentSelectDialog>(); }},
    {"Spoils", maker<SpoilsDialog>(&World::opponent, &World::prompt)},
    {"Inventory", maker<InventoryDialog>(&World::session)},
    {"ItemInfo",
     [](World& world) { return std::make_unique<ItemInfoDialog>(world.hero.inventory[0]); }},
    {"Status", maker<StatusDialog>(&World::hero)},
    {"Abilities", maker<AbilitiesDialog>(&World::session)},
    {"Apothecary", maker<ApothecaryDialog>(&World::session)},
    {"Magic", maker<MagicDialog>(&World::session)},
    {"MimicSkills", maker<MimicSkillsDialog>(&World::hero)},
    {"Shop", maker<ShopDialog>(&World::session)},
};

// The screen's name becomes the test name, so each must be unique and a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace korvo::gui
