/*
 * Checks the status panel that shows a character's statistics, score, money and equipment: the
 * texts it shows after attach and refresh, training and unequipping by click or key on the hero's
 * side, the cost sentences in tooltips and accessible descriptions, the ailments row, and where
 * the hero and opponent panels stand. The panel's clicks are answered through
 * answerHeroPanelClicks on a Session built over the hero, the panel, a prompt and a scripted
 * generator, which AnsweredClicks assembles. Tests read the panel's fields for what is shown and
 * the Character itself for what a click changed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "town/HeroPanelClicks.h"
#include "ui/AilmentsRow.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

// The clicks on `panel` answered for `hero` as the game answers them.
struct AnsweredClicks {
    // random and items are declared before session, so both exist before session is built over
    // them.
    AnsweredClicks(Character& hero, Prompt& prompt, StatusPanel& panel)
        : session{hero, items, prompt, random, {}, panel} {
        // Wires the panel's clicks while the object is constructed; each test builds it before
        // attaching the hero.
        answerHeroPanelClicks(session);
    }
    ScriptedRandom random;  // training and taking off roll nothing
    ItemDatabase items;
    Session session;
};

// Gathers the shown texts in a fixed order: HP, MP, Pow, Spd and Mag, then score and money, then
// one entry per equipment slot from 0 to kEquipmentSlots - 1.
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
    // A default hero reads HP 5/5, MP 0/0, Pow 0, Spd 2, Mag 0, score 40 and money 50, followed by
    // five empty slots; HP and MP show current over maximum.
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
    // The HpUp enchantment on the armour gives an effective maximum of 40 while maxHp and hp stay
    // 20, so the field reads 20/40.
    EXPECT_EQ(panel.statisticField(Statistic::Hp)->text(), "20/40");
    // A stack shows its count before its name; the second argument of test::ammunition is the
    // count shown here.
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
    // A Yes charges the cost named in the question, and the fields change with no refresh call:
    // Spd goes from 2 to 3 and the score from 40 to 39.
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
    // Space on the field acts as a click and needs no refresh first; an HP step costs 0 points
    // here, and the prompt asks even so.
    QTest::keyClick(panel.statisticField(Statistic::Hp), Qt::Key_Space);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Use 0 points to gain 1 HP?"});
}

TEST(StatusPanel, UnequipWithAFullInventorySaysSo) {
    Character hero;
    // Filling every inventory slot leaves no room for the armour taken off.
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
    // The refusal leaves the armour both on the hero and in the panel's field.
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
    // With an empty inventory, the armour lands in slot 0 and its field empties.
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
    // Only the hero panel has training switched off; the opponent panel gets the same clicks, and
    // neither may ask anything or change the hero.
    heroPanel.setTrainingAllowed(false);
    Character opponent;
    StatusPanel opponentPanel;
    AnsweredClicks opponentClicks(opponent, prompt, opponentPanel);
    opponentPanel.attach(opponent, PanelSide::Opponent);
    // A copy, so the whole character can be compared after every click.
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
    // An empty shown() proves that no click put any question.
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
    // The hero's panel ends left of where the opponent's begins, and both stand at the same
    // height.
    EXPECT_LT(heroPanel.geometry().right(), opponentPanel.geometry().left());
    EXPECT_EQ(heroPanel.pos().y(), opponentPanel.pos().y());
}

// The hero's panel tells what the next step of each statistic costs and the points in hand, in
// the tooltip and to a screen reader, and keeps it true after a step.
TEST(StatusPanel, EachTrainableFieldTellsItsNextCostAndThePointsInHand) {
    Character hero;  // 40 points
    ScriptedPrompt prompt({Answer::Yes});
    StatusPanel panel;
    AnsweredClicks clicks(hero, prompt, panel);
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    // statistic, what its field tells
    const std::pair<Statistic, QString> fields[] = {
        {Statistic::Hp, "One more HP costs nothing; you have 40."},
        {Statistic::Mp, "One more MP costs 2 points; you have 40."},
        {Statistic::Pow, "One more Pow costs 1 points; you have 40."},
        {Statistic::Spd, "One more Spd costs 1 points; you have 40."},
        {Statistic::Mag, "One more Mag costs 1 points; you have 40."},
    };
    // Each trainable field carries the same sentence as its tooltip and as its accessible
    // description.
    for (const auto& [statistic, told] : fields) {
        EXPECT_EQ(panel.statisticField(statistic)->accessibleDescription(), told);
        EXPECT_EQ(panel.statisticField(statistic)->toolTip(), told);
    }
    // After one Pow step for 1 point, Pow's next step costs 4, and every field, HP included, now
    // says 39 points in hand.
    QTest::keyClick(panel.statisticField(Statistic::Pow), Qt::Key_Space);
    EXPECT_EQ(panel.statisticField(Statistic::Pow)->accessibleDescription(),
              "One more Pow costs 4 points; you have 39.");
    EXPECT_EQ(panel.statisticField(Statistic::Hp)->accessibleDescription(),
              "One more HP costs nothing; you have 39.");
}

TEST(StatusPanel, TheTrainingQuestionKeepsItsTextAndSaysThePointsUnderIt) {
    Character hero;
    MessageBoxPrompt boxes;
    StatusPanel panel;
    AnsweredClicks clicks(hero, boxes, panel);
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    panel.show();
    QString text;
    QString under;
    // The box is modal and blocks inside the keyClick below, so the reading and the answer are
    // queued first as a zero-delay timer that runs inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        under = box->informativeText();
        QTest::keyClick(box, Qt::Key_Escape);  // No
    });
    QTest::keyClick(panel.statisticField(Statistic::Hp), Qt::Key_Space);
    EXPECT_EQ(text, "Use 0 points to gain 1 HP?");
    // The informative text under the question carries the cost and the points in hand.
    EXPECT_EQ(under, "It costs nothing. You have 40 points.");
    // Escape answered No, so maxHp stays at its default of 5.
    EXPECT_EQ(hero.maxHp, 5);
}

TEST(StatusPanel, TheHerosAilmentsShowWithPictureAndName) {
    Character hero;
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    panel.show();
    AilmentsRow* row = panel.ailmentsRow();
    EXPECT_TRUE(row->isHidden());  // a healthy hero's panel is as it always was

    // Ailments combine as flags, and the names come out Poison then Sleep, which differs from the
    // order in which they were combined.
    hero.ailments = Ailment::Sleep | Ailment::Poison;
    panel.refresh();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->names(), (QStringList{"Poison", "Sleep"}));
    EXPECT_EQ(row->accessibleName(), "Ailments: Poison, Sleep");
    QStringList words;
    int pictures = 0;
    // Each ailment shows as a picture label and a name label, told apart by whether a pixmap is
    // set, so two ailments give two pictures and two words.
    for (QLabel* label : row->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            ++pictures;
        } else {
            words << label->text();
        }
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(words, (QStringList{"Poison", "Sleep"}));

    // Clearing the flags hides the row again at the next refresh.
    hero.ailments = 0;
    panel.refresh();
    EXPECT_TRUE(row->isHidden());
}

TEST(StatusPanel, AnOpponentsPanelKeepsItsAilmentsAndCostsToItself) {
    Character goblin;
    goblin.ailments = Ailment::Poison;
    StatusPanel panel;
    panel.attach(goblin, PanelSide::Opponent);
    panel.refresh();
    EXPECT_TRUE(panel.ailmentsRow()->isHidden());  // Sense tells them
    // Cost sentences appear only on the hero's side; an opponent's field has an empty tooltip.
    EXPECT_EQ(panel.statisticField(Statistic::Pow)->toolTip(), "");
}

}  // namespace
}  // namespace korvo::gui
