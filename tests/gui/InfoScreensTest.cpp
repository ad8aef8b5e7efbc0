/*
 * Checks the item card, the status screen and the inventory screen, each built directly with no
 * running game. The item card (ItemInfoDialog) is checked for the rows, tabs, picture pages and
 * layout each item category gets. The status screen is checked for its combat lines and picture
 * pages. The inventory screen is checked for what Use, Examine and Drop do through a Session.
 * Tests read the dialogs through the accessors they expose. The inventory tests first build a
 * Carried bundle, whose scripted prompter answers each question and records what was asked.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ModalHelpers.h"
#include "Prompt.h"
#include "Random.h"
#include "TestItems.h"
#include "screens/InventoryDialog.h"
#include "screens/ItemInfoDialog.h"
#include "screens/StatusDialog.h"
#include "ui/BitPicturesPage.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

using Texts = std::vector<std::string>;

// Tab captions in display order, so a test compares the whole set and its order at once.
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
    // generalTexts alternates a caption and its value, with the values padded to fixed widths and
    // a last entry that is empty here.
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
    // The medicine carries a fire element, yet its card still gets no Elementals tab, so the tabs
    // follow the category rather than the item's bits.
    tonic.elements = Element::Fire;
    EXPECT_EQ(tabTitles(ItemInfoDialog(tonic)),
              (QStringList{"Item Info", "Cures Ailments", "Grants Enchantments"}));
    // An empty item gets only the general tab.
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
    // With dice 4 and sides 10 the value comes out as 40, the product the test name calls rarity
    // times size.
    EXPECT_EQ(texts[9], "     40");
    // The bonus of 2 is followed by the name of each stat flagged, here Pow and Mag.
    EXPECT_EQ(texts[10], "+2 to Pow Mag");
    EXPECT_EQ(
        ItemInfoDialog(Item{}).generalTexts(),
        (QStringList{"Nothing", "", "", "  0", "", "  0", "Plus", "  0", "Value", "      0", ""}));
}

// A scroll's card keeps the game's rows and says under them what a scroll is good for.
TEST(ItemInfoDialog, AScrollSaysWhatItIsFor) {
    Item scroll = korvo::test::simpleItem(Category::Scroll, "Scroll of Fire");
    // The last entry, empty on other cards, carries the scroll's note, with the shop's $20 set
    // against the scroll's value of 40.
    scroll.value = 40;
    EXPECT_EQ(
        ItemInfoDialog(scroll).generalTexts(),
        (QStringList{"Scroll", "", "Group", "  0", "Spell", "  0", "Plus", "  0", "Value",
                     "     40", "", "Scrolls cannot be read; the shop buys this one for $20."}));
}

TEST(ItemInfoDialog, Enchantment14StandsLastInTheLastRow) {
    Item ring = korvo::test::accessory("Odd Ring");
    // The item card puts Enchantment14 in place 15 and Enchantment15 in place 14, the reverse of
    // the status screen's order checked further down.
    ring.enchantments = Enchantment::Enchantment14;
    ring.ailments = Ailment::Poison | Ailment::Stone;
    ItemInfoDialog dialog(ring);
    // An accessory card has three picture pages: page 0 shows the item's ailment bits and page 1
    // its enchantments.
    ASSERT_EQ(dialog.bitPages().size(), 3);
    const BitPicturesPage& enchantments = *dialog.bitPages()[1];
    EXPECT_EQ(enchantments.placeOrder()[15], Enchantment::Enchantment14);
    EXPECT_EQ(enchantments.placeOrder()[14], Enchantment::Enchantment15);
    EXPECT_TRUE(enchantments.isShown(Enchantment::Enchantment14));
    EXPECT_FALSE(enchantments.isShown(Enchantment::Enchantment15));
    const BitPicturesPage& ailments = *dialog.bitPages()[0];
    EXPECT_TRUE(ailments.isShown(Ailment::Poison));
    EXPECT_TRUE(ailments.isShown(Ailment::Stone));
    EXPECT_FALSE(ailments.isShown(Ailment::Curse));
}

// The width a window takes once its layout has settled.
int settledWidth(QDialog& dialog) {
    // The layout is activated first, so that adjustSize works from the settled size hint.
    dialog.layout()->activate();
    dialog.adjustSize();
    return dialog.width();
}

TEST(ItemInfoDialog, EveryCardHasOneWidthAndItsNumbersOneRightEdge) {
    Item ore = korvo::test::simpleItem(Category::Ore, "Ore");
    Item sword = korvo::test::twoHandedSword();
    sword.statBonus = 3;
    sword.bonusPow = sword.bonusSpd = sword.bonusMag = 1;
    const Item items[] = {Item{},
                          ore,
                          sword,
                          korvo::test::shield(),
                          korvo::test::medicine(5, 5),
                          korvo::test::ammunition(7, 20, 3, 2)};
    // The empty item's width is the yardstick every other card must match.
    ItemInfoDialog first(items[0]);
    const int width = settledWidth(first);
    for (const Item& item : items) {
        ItemInfoDialog card(item);
        EXPECT_EQ(settledWidth(card), width) << item.name;
        // Shown so the labels get real geometry before mapTo is used.
        card.show();
        QSet<int> rightEdges;
        for (QLabel* label : card.findChildren<QLabel*>()) {
            for (const char* row : {"Plus ", "Value "}) {
                // Only the value labels of the Plus and Value rows, recognised by their accessible
                // names.
                if (label->accessibleName().startsWith(row)) {
                    const QRect text = label->contentsRect();
                    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
                    // The right edge of the number. A right-aligned label's text ends at the right
                    // side of its content rect; any other label's text ends one text width past
                    // the left side.
                    rightEdges << label->mapTo(&card, text.topLeft()).x() +
                                      (label->alignment() & Qt::AlignRight ? text.width()
                                                                           : textWidth);
                }
            }
        }
        // One distinct edge means every Plus and Value number on the card ends at the same x.
        EXPECT_EQ(rightEdges.size(), 1) << item.name;
    }
}

// Columns: Pow, right hand, what one blow deals in battle.
struct BlowCase {
    int pow;
    Item rightHand;
    const char* dealt;
};

TEST(StatusDialog, TheDamageLineTellsWhatOneBlowDealsInBattle) {
    // An empty hand with Pow 0 deals 0. The Longsword held with Pow 20 gives the range 21-28.
    const BlowCase cases[] = {
        {0, Item{}, "0"},
        {20, korvo::test::weapon("Longsword", 1, 1, 8, 2), "21-28"},
    };
    for (const BlowCase& c : cases) {
        Character hero;
        hero.pow = c.pow;
        hero.equipment[Slot::RightHand] = c.rightHand;
        StatusDialog dialog(hero);
        const QString expected = QStringLiteral(
                                     "One blow in battle deals %1 with what is held "
                                     "now, before the target's Defense.")
                                     .arg(c.dealt);
        // Starts from the first label; the loop then keeps the last label whose text begins with
        // "Damage ".
        auto* damage = dialog.findChild<QLabel*>();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().startsWith("Damage ")) {
                damage = label;
            }
        }
        ASSERT_NE(damage, nullptr);
        // The tooltip and the screen-reader description must carry the same sentence.
        EXPECT_EQ(damage->toolTip(), expected);
        EXPECT_EQ(damage->accessibleDescription(), expected);
    }
    // The line itself stays the game's own.
    EXPECT_EQ(StatusDialog(Character{}).comprehensiveTexts().front(), "Damage 1-1");
}

TEST(StatusDialog, NewHeroShowsTheCombatValuesAndNoPictures) {
    const Character hero;
    StatusDialog dialog(hero);
    EXPECT_EQ(dialog.windowTitle(), "Status");
    EXPECT_EQ(dialog.comprehensiveTexts(),
              (QStringList{"Damage 1-1", "Defense 0", "M Defense 0", "Spell Power 0",
                           "Spell Fail 25%", "Accuracy 46%", "Evasion 3%", "Spell Dodge 3%",
                           "Skill power 2", "Reputation 4"}));
    // Walks every picture tab from Ailments to DefenseElement by index, which relies on those tab
    // numbers being consecutive. Each tab must be a BitPicturesPage with no bit shown for a new
    // hero.
    for (int tab = StatusDialog::Ailments; tab <= StatusDialog::DefenseElement; ++tab) {
        dialog.tabs()->setCurrentIndex(tab);
        const auto* page = qobject_cast<BitPicturesPage*>(dialog.currentPage());
        ASSERT_NE(page, nullptr);
        for (unsigned bit : page->placeOrder()) {
            EXPECT_FALSE(page->isShown(bit)) << tab << " " << bit;
        }
    }
}

TEST(StatusDialog, AilmentsAndImmunitiesShareOnePageRedrawnAtEachSwitch) {
    Character hero;
    hero.ailments = Ailment::Sleep;
    Item mail = korvo::test::armor("Mail");
    mail.ailments = Ailment::Poison;
    mail.enchantments = Enchantment::HpUp;
    mail.elements = Element::Earth;
    hero.equipment[Slot::Armor] = mail;
    StatusDialog dialog(hero);

    // The Ailments tab shows what the hero suffers: Sleep, but not the Poison that the mail only
    // guards against.
    dialog.tabs()->setCurrentIndex(StatusDialog::Ailments);
    EXPECT_EQ(dialog.currentPage(), dialog.ailmentPage());
    EXPECT_TRUE(dialog.ailmentPage()->isShown(Ailment::Sleep));
    EXPECT_FALSE(dialog.ailmentPage()->isShown(Ailment::Poison));
    EXPECT_FALSE(dialog.ailmentPage()->isShown(Ailment::Slow));

    // Immunities reuses the same page object, redrawn from the equipment: Poison shows and Sleep
    // no longer does.
    dialog.tabs()->setCurrentIndex(StatusDialog::Immunities);
    EXPECT_EQ(dialog.currentPage(), dialog.ailmentPage());
    EXPECT_TRUE(dialog.ailmentPage()->isShown(Ailment::Poison));
    EXPECT_FALSE(dialog.ailmentPage()->isShown(Ailment::Sleep));

    // Switching back redraws the page again, so it is refilled at each switch rather than kept.
    dialog.tabs()->setCurrentIndex(StatusDialog::Ailments);
    EXPECT_TRUE(dialog.ailmentPage()->isShown(Ailment::Sleep));

    EXPECT_TRUE(dialog.enchantmentPage()->isShown(Enchantment::HpUp));
    EXPECT_TRUE(dialog.elementPage()->isShown(Element::Earth));
    // Earth takes place 5 in the element page's order.
    EXPECT_EQ(dialog.elementPage()->placeOrder()[5], Element::Earth);
}

TEST(StatusDialog, Enchantment14StandsThirdInTheLastRowUnlikeOnTheItemScreen) {
    Character hero;
    hero.enchantments = Enchantment::Enchantment14;
    StatusDialog dialog(hero);
    const BitPicturesPage& enchantments = *dialog.enchantmentPage();
    // Here Enchantment14 keeps place 14 and Enchantment15 place 15, unlike on the item card.
    EXPECT_EQ(enchantments.placeOrder()[14], Enchantment::Enchantment14);
    EXPECT_EQ(enchantments.placeOrder()[15], Enchantment::Enchantment15);
    EXPECT_TRUE(enchantments.isShown(Enchantment::Enchantment14));
}

// Everything an inventory screen needs. The Session is built from the members above it, so it is
// declared after them. The panel is attached to the hero and filled, so tests can read its
// equipment fields after a Use.
struct Carried {
    Carried(std::vector<Answer> answers = {}) : prompt(std::move(answers)) {
        panel.attach(hero, PanelSide::Hero);
        panel.refresh();
    }
    Character hero;
    ScriptedPrompt prompt;
    ScriptedRandom random;  // nothing in the inventory rolls
    StatusPanel panel;
    ItemDatabase items;
    Session session{hero, items, prompt, random, {}, panel};
};

TEST(InventoryDialog, DropAsksThenEmptiesTheSlotAndChecksTheFirst) {
    Carried carried({Answer::Yes});
    // Twelve arrows in slot 4; the drop question names the count before the name.
    carried.hero.inventory[4] = korvo::test::ammunition(7, 12);
    carried.hero.inventory[4].name = "Arrows";
    InventoryDialog inventory(carried.session);
    inventory.slotButton(0)->click();
    QTest::mouseClick(inventory.dropButton(), Qt::LeftButton);  // the empty slot: nothing asked
    inventory.slotButton(4)->setChecked(true);
    QTest::mouseClick(inventory.dropButton(), Qt::LeftButton);
    EXPECT_EQ(carried.prompt.texts(), Texts{"Really get rid of 12 Arrows?"});
    EXPECT_TRUE(carried.hero.inventory[4].isEmpty());
    EXPECT_EQ(inventory.slotButton(4)->text(), "");
    EXPECT_TRUE(inventory.slotButton(0)->isChecked());
}

// Alt+D drops, and no two buttons of the screen share a letter.
TEST(InventoryDialog, AltDDropsAndTheLettersAreAllDifferent) {
    // No answers the drop question, so the slot stays and only the asked text matters.
    Carried carried({Answer::No});
    carried.hero.inventory[0] = korvo::test::accessory("Ring & Band");
    InventoryDialog inventory(carried.session);
    // Shown and made active, because the Alt key below is sent to the window handle, and a
    // shortcut only fires in the active window.
    inventory.show();
    inventory.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inventory));
    QStringList letters;
    // Collects the Alt shortcut of every button that has one. A repeated letter makes the list
    // longer than its set, which the check below catches.
    for (const QAbstractButton* button : inventory.findChildren<QAbstractButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty()) {
            letters << mnemonic.toString();
        }
    }
    EXPECT_TRUE(letters.contains("Alt+D"));
    EXPECT_EQ(letters.size(), QSet<QString>(letters.begin(), letters.end()).size())
        << letters.join(' ').toStdString();
    QTest::keyClick(inventory.windowHandle(), 'D', Qt::AltModifier);
    // A mnemonic clicks its button after a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !carried.prompt.texts().empty(); }));
    // The prompt quotes the name with its single ampersand.
    EXPECT_EQ(carried.prompt.texts(), Texts{"Really get rid of Ring & Band?"});
}

TEST(InventoryDialog, UseEquipsKeepsTheSelectionAndRefreshesThePanel) {
    Carried carried;
    carried.hero.equipment[Slot::Armor] = korvo::test::armor("Robe");
    carried.hero.inventory[2] = korvo::test::armor("Mail");
    InventoryDialog inventory(carried.session);
    // Slot 2 holds Mail; Use swaps it with the worn Robe, which takes its place in slot 2.
    inventory.slotButton(2)->setChecked(true);
    QTest::mouseClick(inventory.useButton(), Qt::LeftButton);
    EXPECT_EQ(inventory.slotButton(2)->text(), "Robe");
    EXPECT_TRUE(inventory.slotButton(2)->isChecked());
    // The panel field shows Mail, so Use refreshed the panel shared through the session.
    EXPECT_EQ(carried.panel.equipmentField(Slot::Armor)->text(), "Mail");
}

TEST(InventoryDialog, KeepsItsSizeWhenUseEmptiesTheLastNamedSlot) {
    Carried carried;
    carried.hero.inventory[0] = korvo::test::weapon("Sword");
    InventoryDialog inventory(carried.session);
    inventory.show();
    // Posted events are delivered and the layout is forced before each measurement, so both sizes
    // are settled ones.
    QCoreApplication::sendPostedEvents();
    inventory.layout()->activate();
    const QSize before = inventory.size();
    // Slot 0 is checked by default, so Use equips the sword and leaves no slot with a name.
    QTest::mouseClick(inventory.useButton(), Qt::LeftButton);
    ASSERT_EQ(inventory.slotButton(0)->text(), "");
    QCoreApplication::sendPostedEvents();
    inventory.layout()->activate();
    EXPECT_EQ(inventory.size(), before);
}

TEST(InventoryDialog, UseOnOreSaysItCannotBeUsed) {
    Carried carried;
    carried.hero.inventory[0] = korvo::test::simpleItem(Category::Ore, "Rock");
    const Character before = carried.hero;
    InventoryDialog inventory(carried.session);
    QTest::mouseClick(inventory.useButton(), Qt::LeftButton);
    // The hero is compared whole, so nothing about it may change.
    EXPECT_EQ(carried.hero, before);
    EXPECT_EQ(carried.prompt.texts(), Texts{"You can't use that now."});
}

TEST(InventoryDialog, ExamineOpensTheItemScreen) {
    Carried carried;
    carried.hero.inventory[0] = korvo::test::simpleItem(Category::Ore, "Rock");
    InventoryDialog inventory(carried.session);
    QString caption;
    // Any dialog is accepted so that the click returns. Only an ItemInfoDialog records its
    // caption, so an empty caption means some other window opened, or none did.
    test::onNextModal([&](QDialog& dialog) {
        if (qobject_cast<ItemInfoDialog*>(&dialog) != nullptr) {
            caption = dialog.windowTitle();
        }
        dialog.accept();
    });
    QTest::mouseClick(inventory.examineButton(), Qt::LeftButton);
    EXPECT_FALSE(caption.isEmpty());
}

TEST(InventoryDialog, AnEmptySlotOffersNothingToUseExamineOrDrop) {
    Carried carried({Answer::Yes});
    carried.hero.inventory[1] = korvo::test::simpleItem(Category::Ore, "Rock");
    InventoryDialog inventory(carried.session);
    auto actionsEnabled = [&inventory] {
        return std::vector<bool>{inventory.useButton()->isEnabled(),
                                 inventory.examineButton()->isEnabled(),
                                 inventory.dropButton()->isEnabled()};
    };
    const std::vector<bool> none(3, false);
    const std::vector<bool> all(3, true);
    EXPECT_EQ(actionsEnabled(), none);  // slot 0 is checked and empty
    inventory.slotButton(1)->click();
    EXPECT_EQ(actionsEnabled(), all);
    // Yes drops the rock, and the check falls back to slot 0, which is empty.
    QTest::mouseClick(inventory.dropButton(), Qt::LeftButton);
    ASSERT_TRUE(inventory.slotButton(0)->isChecked());
    EXPECT_EQ(actionsEnabled(), none);
    inventory.slotButton(1)->click();
    EXPECT_EQ(actionsEnabled(), none);  // the dropped slot is empty now
}

}  // namespace
}  // namespace korvo::gui
