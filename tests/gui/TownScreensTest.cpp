/*
 * Checks the town's screens (shop, apothecary, abilities, magic and mimic skills) against a Town:
 * a hero attached to a status panel, with a Session tying it to an item database, a prompt
 * answering from a script and a generator rolling from a list. A test gives the answers and rolls
 * to the Town constructor, builds a screen over town.session, drives it by mouse or key, then
 * reads the prompt's texts, the hero and the panel's fields. Shop tests assign shopDatabase() to
 * town.items after the Town is built, and the shop then sells that stock. The shop's size and
 * focus are also checked across its pages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/MagicDialog.h"
#include "town/MimicSkillsDialog.h"
#include "town/ShopDialog.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using Texts = std::vector<std::string>;

// A hero on a panel, with a prompter that answers from a script and a generator that rolls
// from one.
struct Town {
    // session is declared last, so every member it is built over exists first; the body attaches
    // and refreshes the panel only once all members are built.
    explicit Town(std::vector<Answer> answers = {}, std::vector<int> rolls = {})
        : prompt(std::move(answers)), random(std::move(rolls)) {
        panel.attach(hero, PanelSide::Hero);
        panel.refresh();
    }
    Character hero;
    ItemDatabase items;
    ScriptedPrompt prompt;
    ScriptedRandom random;
    StatusPanel panel;
    Session session{hero, items, prompt, random, {}, panel};
};

// A database whose shop stock entries hold recognisable items.
ItemDatabase shopDatabase() {
    // Every entry starts as a filler accessory so that any stock entry holds an item; entry 0 is
    // then emptied.
    std::vector<Item> items(33, korvo::test::accessory("Filler", 1, 1));
    items[0] = Item{};
    // Entry 1 shows on equipment button 0 and entry 27 on equipment button 5, as the labels
    // checked below show.
    items[1] = korvo::test::weapon("Short Sword");  // 30
    items[27] = korvo::test::ammunition(7, 10, 2);  // 20
    items[27].name = "Arrows";
    // Entry 3 is what the healing page shows on its first button.
    items[3] = korvo::test::medicine(10, 0);
    items[3].name = "Herb";
    return ItemDatabase(items);
}

TEST(ShopDialog, BuysWithExactlyEnoughMoneyAfterShowingTheItem) {
    Town town({Answer::Yes});
    town.items = shopDatabase();
    // Money exactly equal to the 30 price must be enough, and it leaves 0.
    town.hero.money = 30;
    ShopDialog shop(town.session);
    QString shown;
    // Closes the item's page that Browse shows before the question, storing its text in `shown`.
    test::closeNextModal(&shown);
    QTest::mouseClick(shop.browseButton(), Qt::LeftButton);
    EXPECT_EQ(shown, "Short Sword");
    EXPECT_EQ(town.prompt.texts(), Texts{"Buy Short Sword for 30?"});
    EXPECT_EQ(town.hero.money, 0);
    EXPECT_EQ(town.panel.moneyField()->text(), "0");
}

TEST(ShopDialog, DecliningAfterBrowsingChangesNothing) {
    Town town({Answer::No});
    town.items = shopDatabase();
    const Character before = town.hero;
    ShopDialog shop(town.session);
    test::closeNextModal();
    QTest::mouseClick(shop.browseButton(), Qt::LeftButton);
    EXPECT_EQ(town.hero, before);
}

TEST(ShopDialog, TabChangesRelabelAndCheckTheFirstButton) {
    Town town;
    town.items = shopDatabase();
    town.hero.inventory[0] = korvo::test::weapon("Rusty Blade");
    ShopDialog shop(town.session);
    EXPECT_EQ(shop.itemButton(0)->text(), "Short Sword");
    EXPECT_EQ(shop.itemButton(5)->text(), "10 Arrows");
    EXPECT_EQ(shop.browseButton()->text(), "Browse");
    // Button 4 is checked before the page change, so the next check proves that the change moves
    // the check back to button 0.
    shop.itemButton(4)->setChecked(true);

    shop.pages()->setCurrentIndex(ShopDialog::HealingPage);
    EXPECT_EQ(shop.itemButton(0)->text(), "Herb");
    EXPECT_TRUE(shop.itemButton(0)->isChecked());

    shop.pages()->setCurrentIndex(ShopDialog::SellPage);
    EXPECT_EQ(shop.itemButton(0)->text(), "Rusty Blade");
    // On the sell page the buttons show the inventory, and Browse becomes Sell.
    EXPECT_EQ(shop.browseButton()->text(), "Sell");
}

TEST(ShopDialog, AfterATabChangeTheKeyboardIsOnTheCheckedButton) {
    Town town;
    town.items = shopDatabase();
    ShopDialog shop(town.session);
    shop.show();
    QApplication::setActiveWindow(&shop);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shop));
    // A new shop puts the keyboard on button 0; two Down keys move focus and check together to
    // button 2.
    ASSERT_EQ(shop.focusWidget(), shop.itemButton(0));
    QTest::keyClick(shop.itemButton(0), Qt::Key_Down);
    QTest::keyClick(shop.itemButton(1), Qt::Key_Down);
    ASSERT_EQ(shop.focusWidget(), shop.itemButton(2));
    ASSERT_TRUE(shop.itemButton(2)->isChecked());

    // A page change resets both the check and the focus to button 0.
    shop.pages()->setCurrentIndex(ShopDialog::HealingPage);
    EXPECT_TRUE(shop.itemButton(0)->isChecked());
    EXPECT_EQ(shop.focusWidget(), shop.itemButton(0));

    // A change by keyboard on the tab strip leaves the keyboard there, for the next page; Tab
    // then leads to the checked button, not to the button last focused.
    QTest::keyClick(shop.itemButton(0), Qt::Key_Down);
    shop.pages()->setFocus();
    // Right on the focused tab strip moves from the healing page to the sell page.
    QTest::keyClick(shop.pages(), Qt::Key_Right);
    EXPECT_EQ(shop.pages()->currentIndex(), ShopDialog::SellPage);
    EXPECT_TRUE(shop.itemButton(0)->isChecked());
    EXPECT_EQ(shop.focusWidget(), shop.pages());
    QTest::keyClick(shop.pages(), Qt::Key_Tab);
    EXPECT_EQ(shop.focusWidget(), shop.itemButton(0));
}

// The size a window takes once its layout has settled.
QSize settledSize(QDialog& dialog) {
    // Delivers posted events, such as layout requests after a page change, then activates the
    // layout at once, so size() returns the settled size rather than the size before the change.
    QCoreApplication::sendPostedEvents();
    dialog.layout()->activate();
    return dialog.size();
}

TEST(ShopDialog, KeepsItsSizeOnEveryPageAndEmptyRowsStandAsTallAsNamedOnes) {
    Town town;
    town.items = shopDatabase();
    town.hero.inventory[0] = korvo::test::weapon("Rusty Blade");  // the other nine are empty
    ShopDialog shop(town.session);
    shop.show();
    const QSize first = settledSize(shop);
    for (int page : {ShopDialog::HealingPage, ShopDialog::SellPage, ShopDialog::EquipmentPage}) {
        shop.pages()->setCurrentIndex(page);
        EXPECT_EQ(settledSize(shop), first) << page;
    }
    shop.pages()->setCurrentIndex(ShopDialog::SellPage);
    // Button 1 is empty on the sell page yet as tall as button 0, which holds Rusty Blade.
    EXPECT_EQ(shop.itemButton(1)->height(), shop.itemButton(0)->height());
}

TEST(ShopDialog, SellingKeepsTheSelectionAndRelabels) {
    Town town({Answer::Ok});
    town.items = shopDatabase();
    town.hero.inventory[3] = korvo::test::accessory("Ring");  // worth 25
    ShopDialog shop(town.session);
    shop.pages()->setCurrentIndex(ShopDialog::SellPage);
    shop.itemButton(3)->setChecked(true);
    QTest::mouseClick(shop.browseButton(), Qt::LeftButton);
    // A ring worth 25 draws an offer of 12, and money goes from 50 to 62.
    EXPECT_EQ(town.prompt.texts(), Texts{"I'll give 12 for Ring."});
    // With no other item left in the inventory, the check stays on the emptied slot 3.
    EXPECT_EQ(shop.itemButton(3)->text(), "");
    EXPECT_TRUE(shop.itemButton(3)->isChecked());
    EXPECT_EQ(town.panel.moneyField()->text(), "62");
}

// Columns: the slots holding a ring, the slot sold, the answer, the slot checked afterwards.
struct SaleCase {
    std::vector<int> rings;
    int sold;
    Answer answer;
    int checked;
};

TEST(ShopDialog, AfterASaleTheCheckMovesToTheNearestItemLeft) {
    const SaleCase cases[] = {
        {{3, 5}, 3, Answer::Ok, 5},      // the next item
        {{1, 3}, 3, Answer::Ok, 1},      // none after: the one before
        {{0, 3, 9}, 3, Answer::Ok, 0},   // the nearest
        {{2, 3, 4}, 3, Answer::Ok, 4},   // as near: the one after
        {{3, 5}, 3, Answer::Cancel, 3},  // nothing sold
    };
    // Each case builds a fresh Town and shop, so no state from one sale carries into the next.
    for (const SaleCase& c : cases) {
        Town town({c.answer});
        town.items = shopDatabase();
        for (int slot : c.rings) {
            town.hero.inventory[slot] = korvo::test::accessory("Ring");
        }
        ShopDialog shop(town.session);
        shop.pages()->setCurrentIndex(ShopDialog::SellPage);
        shop.itemButton(c.sold)->setChecked(true);
        QTest::mouseClick(shop.browseButton(), Qt::LeftButton);
        // Streaming the slots names the failing case in the message.
        EXPECT_TRUE(shop.itemButton(c.checked)->isChecked()) << c.sold << " -> " << c.checked;
    }
}

TEST(ApothecaryDialog, ShowsPricesAndUpdatesThemAfterAPurchase) {
    Town town;
    town.hero.hp = 1;
    town.hero.maxHp = 8;
    town.hero.pow = 2;
    town.hero.mag = 1;  // skill power 5
    ApothecaryDialog apothecary(town.session);
    // The price is the lacking HP times the skill power, divided by 4 and rounded down: 7 × 5 / 4
    // = 35 / 4 = 8.
    EXPECT_EQ(apothecary.cureButton(Cure::HealHp)->text(), "8");
    QTest::mouseClick(apothecary.cureButton(Cure::HealHp), Qt::LeftButton);
    EXPECT_EQ(apothecary.cureButton(Cure::HealHp)->text(), "0");
    // Money goes from 50 to 42 after paying 8, and HP is full at 8/8.
    EXPECT_EQ(town.panel.moneyField()->text(), "42");
    EXPECT_EQ(town.panel.statisticField(Statistic::Hp)->text(), "8/8");
}

TEST(ApothecaryDialog, RefusesWhenMoneyIsShort) {
    Town town;
    town.hero.ailments = Ailment::Toad;
    town.hero.money = 13;  // Transform costs 7 x 2
    ApothecaryDialog apothecary(town.session);
    QTest::mouseClick(apothecary.cureButton(Cure::Transform), Qt::LeftButton);
    // The refusal leaves the Toad ailment on the hero.
    EXPECT_EQ(town.prompt.texts(), Texts{"You don't have enough money."});
    EXPECT_TRUE(town.hero.hasAilment(Ailment::Toad));
}

// A "0" that mends nothing says why, in its description and in a box when pressed.
TEST(ApothecaryDialog, AServiceWithNothingToMendSaysWhy) {
    Character hero;  // HP 5/5, MP 0/0, no ailment
    MessageBoxPrompt boxes;
    ScriptedRandom random;
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    ItemDatabase items;
    // Built by hand rather than from Town, because this test needs real message boxes and Town's
    // prompt is scripted.
    Session session{hero, items, boxes, random, {}, panel};
    ApothecaryDialog apothecary(session);
    apothecary.show();
    QPushButton* healHp = apothecary.cureButton(Cure::HealHp);
    EXPECT_EQ(healHp->text(), "0");
    EXPECT_EQ(healHp->accessibleDescription(),
              "Restores your HP to full. Your HP is already full.");
    EXPECT_EQ(apothecary.cureButton(Cure::Transform)->toolTip(),
              "Cures Toad and Undead. You are neither a toad nor undead.");
    QString said;
    // Registered before Space opens the box, so that the handler can read and close it from the
    // box's own modal loop.
    test::onNextModal([&](QDialog& box) {
        said = qobject_cast<QMessageBox*>(&box)->text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    healHp->setFocus();
    QTest::keyClick(healHp, Qt::Key_Space);
    EXPECT_EQ(said, "Your HP is already full.");
    // Pressing a 0 service costs nothing: money stays at the default 50.
    EXPECT_EQ(hero.money, 50);
}

TEST(AbilitiesDialog, BuysAtExactCostAndEnablesTheSpellButton) {
    Town town({Answer::Yes});
    AbilitiesDialog abilities(town.session);
    EXPECT_FALSE(abilities.magicButton()->isEnabled());
    // Magic costs 40, exactly the default points, leaving 0; only Magic's spell button is enabled
    // by it, not Mimic's.
    QTest::mouseClick(abilities.abilityBox(Ability::Magic), Qt::LeftButton);
    EXPECT_EQ(town.prompt.texts(), Texts{"Use 40 points to learn Magic?"});
    EXPECT_TRUE(abilities.abilityBox(Ability::Magic)->isChecked());
    EXPECT_TRUE(abilities.magicButton()->isEnabled());
    EXPECT_FALSE(abilities.mimicButton()->isEnabled());
    EXPECT_EQ(town.panel.scoreField()->text(), "0");
}

TEST(AbilitiesDialog, RefusalAndLearnedAbilitiesKeepTheirBoxes) {
    Town town;
    town.hero.abilities[abilityIndex(Ability::Sense)] = 1;
    AbilitiesDialog abilities(town.session);
    QTest::mouseClick(abilities.abilityBox(Ability::Chemist), Qt::LeftButton);
    QTest::mouseClick(abilities.abilityBox(Ability::Sense), Qt::LeftButton);
    // Chemist needs 350 against 40 points, so only the refusal is put. The click on the already
    // learned Sense puts nothing, which leaves one text and 40 points.
    EXPECT_EQ(town.prompt.texts(), Texts{"You need 350 points to learn Chemist."});
    EXPECT_FALSE(abilities.abilityBox(Ability::Chemist)->isChecked());
    EXPECT_TRUE(abilities.abilityBox(Ability::Sense)->isChecked());
    EXPECT_EQ(town.hero.points, 40);
}

TEST(AbilitiesDialog, EachSpellButtonComesRightAfterItsRowInTabOrder) {
    Town town;
    AbilitiesDialog abilities(town.session);
    EXPECT_EQ(abilities.abilityBox(Ability::Magic)->nextInFocusChain(), abilities.magicButton());
    EXPECT_EQ(abilities.magicButton()->nextInFocusChain(), abilities.abilityBox(Ability::Chakra));
    EXPECT_EQ(abilities.abilityBox(Ability::Mimic)->nextInFocusChain(), abilities.mimicButton());
    EXPECT_EQ(abilities.mimicButton()->nextInFocusChain(), abilities.abilityBox(Ability::Osmose));
}

TEST(MagicDialog, CastButtonComesAfterTheSpellsInTabOrder) {
    Town town;
    MagicDialog magic(town.session);
    // kSpellColumns - 1 is the last spell box on the page.
    EXPECT_EQ(magic.spellBox(kSpellColumns - 1)->nextInFocusChain(), magic.castButton());
}

TEST(MagicDialog, CastButtonFollowsTheHealingSpellOfThePage) {
    Town town;
    // Healing is learned only at level 1, so on the first page the button reads Healing while cast
    // stays hidden.
    town.hero.spells[1][kHealingColumn] = 1;
    MagicDialog magic(town.session);
    EXPECT_EQ(magic.spellBox(4)->text(), "Healing");
    EXPECT_TRUE(magic.castButton()->isHidden());
    magic.show();
    // The size is measured while cast is hidden, so the window must not grow when cast appears.
    const QSize withoutCast = settledSize(magic);
    magic.levelTabs()->setCurrentIndex(1);
    EXPECT_EQ(settledSize(magic), withoutCast);  // the window keeps its size
    EXPECT_EQ(magic.spellBox(4)->text(), "Restoring");
    EXPECT_TRUE(magic.spellBox(4)->isChecked());
    EXPECT_FALSE(magic.castButton()->isHidden());
    // The cast price rises with the level: 6, 20 and 32 on pages 1, 2 and 3.
    EXPECT_EQ(magic.castButton()->text(), "6");
    for (int level : {2, 3}) {
        // Levels 2 and 3 are learned after the dialog is built; the tab changes alone pick them
        // up.
        town.hero.spells[level][kHealingColumn] = 1;
    }
    magic.levelTabs()->setCurrentIndex(2);
    EXPECT_EQ(magic.castButton()->text(), "20");
    magic.levelTabs()->setCurrentIndex(3);
    EXPECT_EQ(magic.castButton()->text(), "32");
}

TEST(MagicDialog, CastingWithTwoAndWithOneMp) {
    Town town({}, {3, 3, 3, 3, 3});
    town.hero.spells[0][kHealingColumn] = 1;
    town.hero.maxHp = 20;
    town.hero.hp = 10;
    town.hero.maxMp = 2;
    town.hero.mp = 2;
    MagicDialog magic(town.session);

    // A cast at 2 MP heals the 10 lacking HP to 20/20 and empties MP.
    QTest::mouseClick(magic.castButton(), Qt::LeftButton);
    EXPECT_EQ(town.panel.statisticField(Statistic::Hp)->text(), "20/20");
    EXPECT_EQ(town.panel.statisticField(Statistic::Mp)->text(), "0/2");

    // At 1 MP the cast is refused with a Stop icon and spends no MP; no scripted roll is left over
    // afterwards.
    town.hero.mp = 1;
    QTest::mouseClick(magic.castButton(), Qt::LeftButton);
    EXPECT_EQ(town.prompt.texts(), Texts{"You don't have enough MP."});
    EXPECT_EQ(town.prompt.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(town.hero.mp, 1);
    EXPECT_EQ(town.random.remaining(), 0u);
}

TEST(MagicDialog, LearningASpellAsksWithItsCost) {
    Town town({Answer::Yes});
    MagicDialog magic(town.session);
    QTest::mouseClick(magic.spellBox(0), Qt::LeftButton);
    // Fireball costs 20 points, leaving a score of 20 after the Yes.
    EXPECT_EQ(town.prompt.texts(), Texts{"Use 20 points to learn Fireball?"});
    EXPECT_TRUE(magic.spellBox(0)->isChecked());
    EXPECT_EQ(town.panel.scoreField()->text(), "20");
}

TEST(MimicSkillsDialog, ShowsOnlyAcquiredSkillsInTheirPlaces) {
    Town town;
    // Only skill 15 is learned, so only its label is visible.
    town.hero.learnMimicSkill(15);
    MimicSkillsDialog mimic(town.hero);
    mimic.show();
    for (int skill = 0; skill < kMimicSkillCount; ++skill) {
        EXPECT_EQ(mimic.skillLabel(skill)->isVisible(), skill == 15) << skill;
    }
    EXPECT_EQ(mimic.skillLabel(15)->text(), "Angelic Blessing");
    // Label 15 sits below label 8 and right of label 7, so a skill keeps its own place whether or
    // not the others are learned.
    EXPECT_GT(mimic.skillLabel(15)->geometry().top(), mimic.skillLabel(8)->geometry().top());
    EXPECT_GT(mimic.skillLabel(15)->geometry().left(), mimic.skillLabel(7)->geometry().left());
}

}  // namespace
}  // namespace korvo::gui
