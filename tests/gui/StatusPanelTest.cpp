#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "town/HeroPanelClicks.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

// The clicks on `panel` answered for `hero` as the game answers them.
struct AnsweredClicks {
    AnsweredClicks(Character& hero, Prompt& prompt, StatusPanel& panel)
        : session{hero, prompt, random, {}, panel} {
        answerHeroPanelClicks(session);
    }
    ScriptedRandom random;  // training and taking off roll nothing
    Session session;
};

QStringList texts(const StatusPanel& panel) {
    QStringList result;
    for (Statistic s :
         {Statistic::Hp, Statistic::Mp, Statistic::Pow, Statistic::Spd, Statistic::Mag}) {
        result << panel.statisticField(s)->text();
    }
    result << panel.scoreField()->text() << panel.moneyField()->text();
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        result << panel.equipmentField(slot)->text();
    }
    return result;
}

TEST(StatusPanel, ShowsANewHero) {
    Character hero;
    hero.name = "Ann";
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    EXPECT_EQ(texts(panel),
              (QStringList{"5/5", "0/0", "0", "2", "0", "40", "50", "", "", "", "", ""}));
    EXPECT_EQ(panel.windowTitle(), "Ann");
}

TEST(StatusPanel, ShowsEffectiveValuesAndStacks) {
    Character hero;
    hero.maxHp = 20;
    hero.hp = 20;
    Item blessed = test::armor("Blessed Mail");
    blessed.enchantments = Enchantment::HpUp;
    hero.equipment[Slot::Armor] = blessed;
    hero.equipment[Slot::RightHand] = test::ammunition(7, 12);
    hero.equipment[Slot::RightHand].name = "Arrows";
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    EXPECT_EQ(panel.statisticField(Statistic::Hp)->text(), "20/40");
    EXPECT_EQ(panel.equipmentField(Slot::RightHand)->text(), "12 Arrows");
    EXPECT_EQ(panel.equipmentField(Slot::Armor)->text(), "Blessed Mail");
}

TEST(StatusPanel, TrainingClickAsksAndCharges) {
    Character hero;
    ScriptedPrompt prompt({Answer::Yes});
    StatusPanel panel;
    AnsweredClicks clicks(hero, prompt, panel);
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    QTest::mouseClick(panel.statisticField(Statistic::Spd), Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Use 1 points to gain 1 Spd?"});
    EXPECT_EQ(panel.statisticField(Statistic::Spd)->text(), "3");
    EXPECT_EQ(panel.scoreField()->text(), "39");
}

TEST(StatusPanel, KeyboardReachesTheFields) {
    Character hero;
    ScriptedPrompt prompt({Answer::No});
    StatusPanel panel;
    AnsweredClicks clicks(hero, prompt, panel);
    panel.attach(hero, PanelSide::Hero);
    QTest::keyClick(panel.statisticField(Statistic::Hp), Qt::Key_Space);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Use 0 points to gain 1 HP?"});
}

TEST(StatusPanel, UnequipWithAFullInventorySaysSo) {
    Character hero;
    for (Item& item : hero.inventory) {
        item = test::simpleItem(Category::Ore, "Rock");
    }
    hero.equipment[Slot::Armor] = test::armor("Mail");
    ScriptedPrompt prompt;
    StatusPanel panel;
    AnsweredClicks clicks(hero, prompt, panel);
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    QTest::mouseClick(panel.equipmentField(Slot::Armor), Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"You don't have room in inventory."});
    EXPECT_EQ(hero.equipment[Slot::Armor].name, "Mail");
    EXPECT_EQ(panel.equipmentField(Slot::Armor)->text(), "Mail");
}

TEST(StatusPanel, UnequipClickMovesTheItemAndRefreshes) {
    Character hero;
    hero.equipment[Slot::Armor] = test::armor("Mail");
    ScriptedPrompt prompt;
    StatusPanel panel;
    AnsweredClicks clicks(hero, prompt, panel);
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    QTest::mouseClick(panel.equipmentField(Slot::Armor), Qt::LeftButton);
    EXPECT_EQ(hero.inventory[0].name, "Mail");
    EXPECT_EQ(panel.equipmentField(Slot::Armor)->text(), "");
}

TEST(StatusPanel, ClicksDoNothingWhileTrainingIsOff) {
    Character hero;
    hero.equipment[Slot::Armor] = test::armor("Mail");
    ScriptedPrompt prompt;  // any question would throw
    StatusPanel heroPanel;
    AnsweredClicks heroClicks(hero, prompt, heroPanel);
    heroPanel.attach(hero, PanelSide::Hero);
    heroPanel.setTrainingAllowed(false);
    Character opponent;
    StatusPanel opponentPanel;
    AnsweredClicks opponentClicks(opponent, prompt, opponentPanel);
    opponentPanel.attach(opponent, PanelSide::Opponent);
    const Character before = hero;

    for (StatusPanel* panel : {&heroPanel, &opponentPanel}) {
        for (Statistic s :
             {Statistic::Hp, Statistic::Mp, Statistic::Pow, Statistic::Spd, Statistic::Mag}) {
            QTest::mouseClick(panel->statisticField(s), Qt::LeftButton);
        }
        for (int slot = 0; slot < kEquipmentSlots; ++slot) {
            QTest::mouseClick(panel->equipmentField(slot), Qt::LeftButton);
        }
    }
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(hero, before);
}

TEST(StatusPanel, HeroStandsLeftAndOpponentRightOfTheCentre) {
    Character hero;
    Character opponent;
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    heroPanel.attach(hero, PanelSide::Hero);
    opponentPanel.attach(opponent, PanelSide::Opponent);
    EXPECT_LT(heroPanel.geometry().right(), opponentPanel.geometry().left());
    EXPECT_EQ(heroPanel.pos().y(), opponentPanel.pos().y());
}

}  // namespace
}  // namespace korvo::gui
