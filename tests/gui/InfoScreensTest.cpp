#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "ModalHelpers.h"
#include "Prompt.h"
#include "TestItems.h"
#include "app/StatusPanel.h"
#include "screens/InventoryDialog.h"
#include "screens/ItemInfoDialog.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using Texts = std::vector<std::string>;

QStringList tabTitles(const ItemInfoDialog& dialog) {
    QStringList titles;
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        titles << dialog.tabs()->tabText(i);
    }
    return titles;
}

TEST(ItemInfoDialog, ArrowsShowTheirStack) {
    Item arrows = korvo::test::ammunition(7, 20, 3, 2);
    arrows.name = "Arrows";
    ItemInfoDialog dialog(arrows);
    EXPECT_EQ(dialog.windowTitle(), "20 Arrows");
    EXPECT_EQ(dialog.generalTexts(), (QStringList{"Range", "Arrow(s)", "Damage", "  2", "Number",
                                                  " 20", "Plus", "  0", "Value", "     60", ""}));
    EXPECT_EQ(tabTitles(dialog),
              (QStringList{"Item Info", "Attack Effects", "Enchantments", "Elementals"}));
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
}

TEST(ItemInfoDialog, TabsFollowTheCategory) {
    EXPECT_EQ(tabTitles(ItemInfoDialog(korvo::test::shield())),
              (QStringList{"Item Info", "Resists Ailments", "Enchantments", "Elementals"}));
    Item tonic = korvo::test::medicine(5, 5);
    tonic.elements = Element::Fire;
    EXPECT_EQ(tabTitles(ItemInfoDialog(tonic)),
              (QStringList{"Item Info", "Cures Ailments", "Grants Enchantments"}));
    EXPECT_EQ(tabTitles(ItemInfoDialog(Item{})), QStringList{"Item Info"});
}

TEST(ItemInfoDialog, OreIsWorthRarityTimesSizeAndBonusesAreNamed) {
    Item ore = korvo::test::simpleItem(Category::Ore, "Iron Ore");
    ore.dice = 4;
    ore.sides = 10;
    ore.statBonus = 2;
    ore.bonusPow = 1;
    ore.bonusMag = 1;
    ItemInfoDialog dialog(ore);
    const QStringList texts = dialog.generalTexts();
    EXPECT_EQ(texts[9], "     40");
    EXPECT_EQ(texts[10], "+2 to Pow Mag");
    EXPECT_EQ(
        ItemInfoDialog(Item{}).generalTexts(),
        (QStringList{"Nothing", "", "", "  0", "", "  0", "Plus", "  0", "Value", "      0", ""}));
}

struct Carried {
    Carried(std::vector<Answer> answers = {}) : prompt(std::move(answers)), panel(prompt) {
        panel.attach(hero, true);
        panel.refresh();
    }
    Character hero;
    ScriptedPrompt prompt;
    StatusPanel panel;
};

TEST(InventoryDialog, DropAsksThenEmptiesTheSlotAndChecksTheFirst) {
    Carried carried({Answer::Yes});
    carried.hero.inventory[4] = korvo::test::ammunition(7, 12);
    carried.hero.inventory[4].name = "Arrows";
    InventoryDialog inventory(carried.panel);
    inventory.slotButton(0)->click();
    QTest::mouseClick(inventory.dropButton(), Qt::LeftButton);  // the empty slot: nothing asked
    inventory.slotButton(4)->setChecked(true);
    QTest::mouseClick(inventory.dropButton(), Qt::LeftButton);
    EXPECT_EQ(carried.prompt.texts(), Texts{"Really get rid of 12 Arrows?"});
    EXPECT_TRUE(carried.hero.inventory[4].isEmpty());
    EXPECT_EQ(inventory.slotButton(4)->text(), "");
    EXPECT_TRUE(inventory.slotButton(0)->isChecked());
}

TEST(InventoryDialog, UseEquipsKeepsTheSelectionAndRefreshesThePanel) {
    Carried carried;
    carried.hero.equipment[Slot::Armor] = korvo::test::armor("Robe");
    carried.hero.inventory[2] = korvo::test::armor("Mail");
    InventoryDialog inventory(carried.panel);
    inventory.slotButton(2)->setChecked(true);
    QTest::mouseClick(inventory.useButton(), Qt::LeftButton);
    EXPECT_EQ(inventory.slotButton(2)->text(), "Robe");
    EXPECT_TRUE(inventory.slotButton(2)->isChecked());
    EXPECT_EQ(carried.panel.equipmentField(Slot::Armor)->text(), "Mail");
}

TEST(InventoryDialog, UseOnOreDoesNothing) {
    Carried carried;
    carried.hero.inventory[0] = korvo::test::simpleItem(Category::Ore, "Rock");
    const Character before = carried.hero;
    InventoryDialog inventory(carried.panel);
    QTest::mouseClick(inventory.useButton(), Qt::LeftButton);
    EXPECT_EQ(carried.hero, before);
    EXPECT_TRUE(carried.prompt.shown().empty());
}

TEST(InventoryDialog, ExamineOpensTheItemScreenEvenForAnEmptySlot) {
    Carried carried;
    InventoryDialog inventory(carried.panel);
    bool opened = false;
    test::onNextModal([&](QDialog& dialog) {
        opened = qobject_cast<ItemInfoDialog*>(&dialog) != nullptr;
        dialog.accept();
    });
    QTest::mouseClick(inventory.examineButton(), Qt::LeftButton);
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace korvo::gui
