// Names from a shared savegame or a modded data file, shown as the game shows them: as text,
// never as markup, and never wider than their place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "TestItems.h"
#include "app/FallenDialog.h"
#include "town/Shop.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/StatusPanel.h"
#include "ui/ValueField.h"

namespace korvo::gui {
namespace {

// Columns: what the name does as markup, the name.
struct MarkupCase {
    const char* what;
    const char* name;
};

// clang-format off
const MarkupCase kMarkup[] = {
    {"a picture of 30000 by 2000000 pixels", "<img src=x width=30000 height=2000000>"},
    {"a link that opens the browser",        "<a href=\"https://example.invalid/\">Sword</a>"},
    {"a restyled text",                      "<font size=7 color=red>Sword</font>"},
};
// clang-format on

// What a box showed, read while it stood open.
struct ShownBox {
    bool shown = false;
    QSize size;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
};

// Closes the next message box with Escape once it stands, recording how it looked.
void readNextBox(ShownBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.shown = true;
        seen.size = box->size();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            seen.format = label->textFormat();
            seen.labelText = label->text();
        }
        box->reject();
    });
}

// A box that shows a name stays about the size of its words.
void expectSmallPlainBox(const ShownBox& seen, const std::string& text) {
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.labelText.toStdString(), text);
    EXPECT_LT(seen.size.width(), 1000);
    EXPECT_LT(seen.size.height(), 400);
}

TEST(HostileNames, ShopBoxesShowMarkupAsText) {
    for (const MarkupCase& c : kMarkup) {
        SCOPED_TRACE(c.what);
        MessageBoxPrompt prompt;
        Character hero;
        const Item item = test::weapon(c.name);

        ShownBox buying;
        readNextBox(buying);
        offerPurchase(hero, item, prompt);
        expectSmallPlainBox(
            buying, "Buy " + item.displayName() + " for " + std::to_string(item.price()) + "?");

        hero.inventory[0] = item;
        ShownBox selling;
        readNextBox(selling);
        offerSale(hero, 0, ItemDatabase{}, prompt);
        expectSmallPlainBox(selling, "I'll give " + std::to_string(saleOffer(item)) + " for " +
                                         item.displayName() + ".");
    }
}

TEST(HostileNames, TheFallenWindowShowsMarkupAsText) {
    for (const MarkupCase& c : kMarkup) {
        SCOPED_TRACE(c.what);
        for (const bool saved : {false, true}) {
            FallenDialog fallen(QString::fromUtf8(c.name), saved);
            fallen.adjustSize();
            EXPECT_EQ(fallen.message()->textFormat(), Qt::PlainText);
            EXPECT_TRUE(fallen.message()->text().startsWith(QString::fromUtf8(c.name) +
                                                            QStringLiteral(" has fallen")));
            EXPECT_LT(fallen.sizeHint().width(), 1000);
            EXPECT_LT(fallen.sizeHint().height(), 400);
        }
    }
}

// An equipment name as long as a savegame may hold keeps the hero's panel as wide as ever; the
// field shows its start and says it whole in the tooltip and to a screen reader.
TEST(HostileNames, ALongEquipmentNameIsCutToItsField) {
    Character hero;
    hero.name = "Ann";
    StatusPanel usual;
    usual.attach(hero, PanelSide::Hero);
    usual.refresh();
    const int usualWidth = usual.sizeHint().width();

    const std::string name = "Blade of " + std::string(300'000, 'W');
    hero.equipment[Slot::RightHand] = test::weapon(name);
    hero.name = std::string(200, 'A');
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    panel.refresh();
    ValueField* field = panel.equipmentField(Slot::RightHand);

    EXPECT_EQ(panel.sizeHint().width(), usualWidth);
    EXPECT_TRUE(field->text().startsWith(QStringLiteral("Blade of W")));
    EXPECT_TRUE(field->text().endsWith(QChar(0x2026)));
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->contentsRect().width());
    EXPECT_EQ(field->toolTip().toStdString(), name);
    EXPECT_NE(field->accessibleName().toStdString().find(name), std::string::npos);
    EXPECT_LE(panel.windowTitle().size(), 60);

    // A short name is shown whole, with no tooltip to repeat it.
    hero.equipment[Slot::RightHand] = test::weapon("Dagger");
    panel.refresh();
    EXPECT_EQ(field->text(), QStringLiteral("Dagger"));
    EXPECT_EQ(field->toolTip(), QString());
}

}  // namespace
}  // namespace korvo::gui
