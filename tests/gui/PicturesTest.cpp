/*
 * Checks the picture lookups and the renderer of the GUI: which item kinds and which ailment,
 * enchantment and element bits map to a picture path, and that each such path loads as a valid
 * SVG. It also checks that renderPicture sizes its pixmap by the device pixel ratio and falls back
 * to a magenta placeholder when a file is missing or is not a picture. Table cases run as gtest
 * value parameters, while loop tests gather distinct paths in a QSet to prove no two kinds share a
 * picture. WarningLog captures Qt warnings for the tests that must inspect or silence them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include "CaseName.h"
#include "model/Item.h"
#include "ui/Pictures.h"

namespace korvo::gui {
namespace {

// registerPictures runs before every check, so any test can call loads without setting anything up
// itself.
bool loads(const QString& path) {
    registerPictures();
    return QSvgRenderer(path).isValid();
}

// Collects the warnings logged while it lives.
class WarningLog {
public:
    // The handler is installed in the initialiser and the shared list is cleared in the body, so
    // each log starts empty even though the list outlives every instance.
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::record)) { messages().clear(); }
    // Puts back whatever handler was active before, so nested or later code logs as usual.
    ~WarningLog() { qInstallMessageHandler(previous_); }
    // Copying is forbidden because each copy would restore the previous handler again when it is
    // destroyed.
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // A function-local static, because a plain function pointer handler such as record cannot
    // reach instance state.
    static QStringList& messages() {
        static QStringList list;
        return list;
    }

private:
    // Keeps only warnings and never forwards to the previous handler, so every message is
    // swallowed while the log lives.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) {
            messages() << message;
        }
    }
    QtMessageHandler previous_;
};

// Case name, category, subtype, whether such an item has an icon.
struct IconCase {
    const char* what;
    int category;
    int subtype;
    bool hasIcon;
};

// Each category is probed at its first subtype and around its last one with an icon. For example,
// weapons stop after subtype 5 and ranged items after subtype 8, so subtypes 9 to 11 and the
// categories -1 and 8 must all give an empty path.
constexpr IconCase kIconCases[] = {
    {"Ore", Category::Ore, 0, true},
    {"OreWhateverItsSubtype", Category::Ore, 3, true},
    {"ShortSword", Category::Weapon, 0, true},
    {"TwoHandedSword", Category::Weapon, 5, true},
    {"WeaponPastTheTwoHandedSword", Category::Weapon, 6, false},
    {"WeaponOfNegativeSubtype", Category::Weapon, -1, false},
    {"Cloth", Category::Armor, 0, true},
    {"Shield", Category::Armor, 6, true},
    {"ArmorPastTheShield", Category::Armor, 7, false},
    {"Accessory", Category::Accessory, 0, true},
    {"AccessoryWhateverItsSubtype", Category::Accessory, 9, true},
    {"Sling", Category::Range, 0, true},
    {"ThirtyFiveGauge", Category::Range, 5, true},
    {"Stones", Category::Range, 6, true},
    {"Bolts", Category::Range, 8, true},
    {"TwentyTwoAmmo", Category::Range, 9, false},
    {"ThirtyFiveAmmo", Category::Range, 10, false},
    {"ThrowingWeapon", Category::Range, 11, false},
    {"Scroll", Category::Scroll, 0, true},
    {"Medicine", Category::Medicine, 0, true},
    {"Nothing", Category::Nothing, 0, false},
    {"NegativeCategory", -1, 0, false},
    {"CategoryPastNothing", 8, 0, false},
};

class ItemIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(ItemIcon, ExistsExactlyWhereTheItemHasOne) {
    const IconCase c = GetParam();
    // An empty path means no icon; a non-empty one must also load, so a wrong resource name fails
    // here too.
    const QString path = itemIconPath(c.category, c.subtype);
    if (c.hasIcon) {
        EXPECT_TRUE(loads(path)) << path.toStdString();
    } else {
        EXPECT_TRUE(path.isEmpty()) << path.toStdString();
    }
}

// The `what` field supplies each case's name through test::CaseName.
INSTANTIATE_TEST_SUITE_P(Pictures, ItemIcon, ::testing::ValuesIn(kIconCases), test::CaseName{});

TEST(ItemIcon, EveryKindOfItemHasItsOwn) {
    // One for ore, accessories, scrolls and medicine, six weapons, seven armors, nine ranged.
    QSet<QString> icons;
    // Covers every category up to Nothing and every subtype up to ThrowingWeapon, including pairs
    // that have no icon.
    for (int category = Category::Ore; category <= Category::Nothing; ++category) {
        for (int subtype = 0; subtype <= Subtype::ThrowingWeapon; ++subtype) {
            const QString path = itemIconPath(category, subtype);
            if (!path.isEmpty()) {
                EXPECT_TRUE(loads(path)) << path.toStdString();
                // The set drops repeats, so all ore subtypes, which share one path, count once.
                icons << path;
            }
        }
    }
    // 1 ore + 6 weapons + 7 armors + 1 accessory + 9 ranged + 1 scroll + 1 medicine = 26, so any
    // two kinds sharing a path would bring the count below it.
    EXPECT_EQ(icons.size(), 26);
}

TEST(BitPicture, EveryBitHasItsOwnPicture) {
    QSet<QString> pictures;
    // Walks each single bit of a 16-bit word, from 0x0001 to 0x8000.
    for (int n = 0; n < 16; ++n) {
        const auto bit = static_cast<std::uint16_t>(1u << n);
        for (const QString& path : {ailmentPicturePath(bit), enchantmentPicturePath(bit)}) {
            EXPECT_TRUE(loads(path)) << path.toStdString();
            pictures << path;
        }
    }
    for (int n = 0; n < 8; ++n) {
        const QString path = elementPicturePath(static_cast<ElementSet>(1u << n));
        EXPECT_TRUE(loads(path)) << path.toStdString();
        pictures << path;
    }
    // 16 ailments + 16 enchantments + 8 elements = 40, which proves that no path is shared, not
    // even between an ailment and an enchantment of the same bit.
    EXPECT_EQ(pictures.size(), 40);
}

TEST(BitPicture, NoPictureForAnythingButOneBit) {
    // No bits, two low bits, the two outermost bits and all bits must each give an empty path.
    for (std::uint16_t word : {0x0000, 0x0003, 0x8001, 0xFFFF}) {
        EXPECT_TRUE(ailmentPicturePath(word).isEmpty()) << word;
        EXPECT_TRUE(enchantmentPicturePath(word).isEmpty()) << word;
    }
    for (ElementSet byte : {0x00, 0x81, 0xFF}) {
        EXPECT_TRUE(elementPicturePath(byte).isEmpty()) << int{byte};
    }
}

// Returns true only if every pixel is fully transparent; an image with no pixels also counts as
// blank.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Case name, logical size, device pixel ratio, expected size in device pixels.
struct RenderCase {
    const char* what;
    int logical;
    qreal ratio;
    // Equals logical × ratio; for example, 48 × 1.5 = 72.
    int pixels;
};

class RenderPicture : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderPicture, FillsTheDevicePixelsAndKeepsTheLogicalSize) {
    const RenderCase c = GetParam();
    const QPixmap pixmap =
        renderPicture(elementPicturePath(Element::Fire), QSize(c.logical, c.logical), c.ratio);
    // The pixmap is measured in device pixels, while deviceIndependentSize divides by the ratio to
    // get back the logical size.
    EXPECT_EQ(pixmap.size(), QSize(c.pixels, c.pixels));
    EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(c.logical, c.logical));
    EXPECT_FALSE(blank(pixmap.toImage()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RenderPicture,
                         ::testing::Values(RenderCase{"Normal", 32, 1.0, 32},
                                           RenderCase{"Double", 32, 2.0, 64},
                                           RenderCase{"OneAndAHalf", 48, 1.5, 72}),
                         test::CaseName{});

TEST(RenderPicture, ARealPictureIsNotThePlaceholder) {
    const QImage picture =
        renderPicture(ailmentPicturePath(Ailment::Death), QSize(32, 32), 1).toImage();
    // Renders the placeholder file directly, so the comparison shows that the Death picture loaded
    // instead of falling back.
    const QImage placeholder = renderPicture(":/art/none.svg", QSize(32, 32), 1).toImage();
    EXPECT_NE(picture, placeholder);
}

TEST(RenderPicture, AMissingPictureShowsAPlaceholderAndWarns) {
    WarningLog log;
    const QPixmap pixmap = renderPicture(":/art/items/none.svg", QSize(32, 32), 2);
    // Asserted, because the pixel read below assumes a 64 × 64 image.
    ASSERT_EQ(pixmap.size(), QSize(64, 64));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    // Magenta marks the placeholder; (8, 8) lies inside the image at any size tested here.
    EXPECT_EQ(pixmap.toImage().pixelColor(8, 8), QColor(255, 0, 255));
    // Qt's own complaint about the file does not count: the game says what it shows instead.
    EXPECT_FALSE(
        WarningLog::messages().filter(":/art/items/none.svg").filter("placeholder").isEmpty())
        << WarningLog::messages().join('\n').toStdString();
}

// The file is written and closed before the log starts, and the log then swallows any parser
// warnings about the truncated SVG.
TEST(RenderPicture, AFileThatIsNoPictureShowsThePlaceholder) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("<svg this is not");
    file.close();
    WarningLog log;
    const QPixmap pixmap = renderPicture(file.fileName(), QSize(48, 48), 1);
    EXPECT_EQ(pixmap.toImage().pixelColor(6, 6), QColor(255, 0, 255));
}

TEST(RenderPicture, NothingToDrawGivesAnEmptyPixmap) {
    // A zero logical size leaves no pixels to draw at any ratio, so the result is a null pixmap
    // rather than a placeholder.
    EXPECT_TRUE(renderPicture(elementPicturePath(Element::Fire), QSize(0, 0), 2).isNull());
}

}  // namespace
}  // namespace korvo::gui
