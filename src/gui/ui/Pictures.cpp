/*
 * Maps game values to SVG paths in the compiled-in art resource and renders them as pixmaps. Item
 * icons are looked up by category and subtype. Ailment, enchantment and element pictures are
 * looked up by a single-bit value whose bit position indexes a file table. renderPicture registers
 * the resource once and draws the SVG onto a transparent image at the device pixel ratio. When the
 * path does not load, it paints a placeholder instead.
 */
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtGlobal>
#include <array>
#include <bit>

#include "model/Item.h"

// The pictures are compiled into the static screen library; Qt needs to be told they are there.
// Q_INIT_RESOURCE declares a global function, so it must be used outside any namespace.
static void initArtResource() {
    // Registers the resource named art so that paths under :/art resolve.
    Q_INIT_RESOURCE(art);
}

namespace korvo::gui {
namespace {

// Files by subtype; an empty entry has no icon.
constexpr std::array<const char*, 6> kWeaponIcons = {
    "weapon-short-sword", "weapon-long-sword", "weapon-polearm",
    "weapon-fist",        "weapon-blunt",      "weapon-two-handed-sword"};

// Indexed by armor subtype; a subtype past the end gives an empty path.
constexpr std::array<const char*, 7> kArmorIcons = {
    "armor-cloth",     "armor-soft",       "armor-hard",  "armor-splint-mail",
    "armor-ring-mail", "armor-plate-mail", "armor-shield"};

// Launchers 0 to 5, then the ammunition of the sling and the two bows. The guns' ammunition and
// throwing weapons have no icon of their own.
constexpr std::array<const char*, 9> kRangeIcons = {
    "range-sling",    "range-short-bow", "range-long-bow", "range-crossbow", "range-22-gauge",
    "range-35-gauge", "range-stones",    "range-arrows",   "range-bolts"};

// Files by bit position: entry n shows the bit 1 << n.
constexpr std::array<const char*, 16> kAilmentPictures = {
    "poison", "curse",   "bind",       "silence", "sleep", "red-stars", "blind",  "venom",
    "stun",   "illness", "pink-stars", "slow",    "toad",  "death",     "undead", "stone"};

// Entry n is the picture for enchantment bit 1 << n, as with ailments.
constexpr std::array<const char*, 16> kEnchantmentPictures = {
    "haste",   "armor",     "shield",        "regen",      "winged-halo",
    "mp-up",   "hp-up",     "double-attack", "auto-parry", "shield-and-sword",
    "reflect", "invisible", "concentrate",   "rage",       "red-dot",
    "red-dots"};

// Entry n is the picture for element bit 1 << n.
constexpr std::array<const char*, 8> kElementPictures = {"fire",      "ice",   "holy", "dark",
                                                         "lightning", "water", "wind", "earth"};

QString artPath(const char* folder, const char* file) {
    // For example, folder "items" and file "ore" give ":/art/items/ore.svg".
    return QStringLiteral(":/art/%1/%2.svg").arg(QLatin1String(folder), QLatin1String(file));
}

template <std::size_t N>
QString byIndex(const char* folder, const std::array<const char*, N>& files, int index) {
    // A negative or too-large index gives an empty path, which does not load, so renderPicture
    // draws the placeholder.
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return {};
    }
    return artPath(folder, files[static_cast<std::size_t>(index)]);
}

template <typename Bits, std::size_t N>
QString byBit(const char* folder, const std::array<const char*, N>& files, Bits bit) {
    // Zero, or a mask with several bits set, has no single picture and gives an empty path.
    // Otherwise the count of trailing zeros is the index, so 8 gives index 3.
    if (!std::has_single_bit(bit)) {
        return {};
    }
    return byIndex(folder, files, std::countr_zero(bit));
}

// A magenta box with a question mark, drawn without fonts so it shows on any system.
void paintPlaceholder(QPainter& painter, QSizeF size) {
    // All measures are sixteenths of the shorter side, so the mark scales with the box.
    const qreal unit = qMin(size.width(), size.height()) / 16.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(QColor(255, 0, 255));
    // The rectangle is inset by half the pen width so the whole outline stays inside the image.
    painter.drawRect(
        QRectF(QPointF(0, 0), size).adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2));
    const QPointF centre(size.width() / 2, size.height() / 2);
    QPainterPath mark;
    mark.moveTo(centre + QPointF(-3 * unit, -3 * unit));
    // The hook of the mark is an arc sweeping 240 degrees clockwise from the left point of a
    // circle above the centre, followed by a stem down to just below the centre.
    mark.arcTo(QRectF(centre + QPointF(-3 * unit, -6 * unit), QSizeF(6 * unit, 6 * unit)), 180,
               -240);
    mark.lineTo(centre + QPointF(0, 2 * unit));
    painter.setPen(QPen(Qt::white, 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The dot below the stem.
    painter.drawEllipse(centre + QPointF(0, 4.8 * unit), unit, unit);
}

}  // namespace

void registerPictures() {
    // A function-local static runs the lambda once, so the resource is registered only on the
    // first call, and the language makes that first run thread-safe.
    static const bool registered = [] {
        initArtResource();
        return true;
    }();
    Q_UNUSED(registered);
}

QString itemIconPath(int category, int subtype) {
    // Ore, accessories, scrolls and medicine have one icon each, whatever the subtype; any
    // category not listed gives an empty path.
    switch (category) {
        case Category::Ore:
            return artPath("items", "ore");
        case Category::Weapon:
            return byIndex("items", kWeaponIcons, subtype);
        case Category::Armor:
            return byIndex("items", kArmorIcons, subtype);
        case Category::Accessory:
            return artPath("items", "accessory");
        case Category::Range:
            return byIndex("items", kRangeIcons, subtype);
        case Category::Scroll:
            return artPath("items", "scroll");
        case Category::Medicine:
            return artPath("items", "medicine");
        default:
            return {};
    }
}

QString ailmentPicturePath(AilmentSet bit) {
    return byBit("ailments", kAilmentPictures, bit);
}

QString enchantmentPicturePath(EnchantmentSet bit) {
    return byBit("enchantments", kEnchantmentPictures, bit);
}

QString elementPicturePath(ElementSet bit) {
    return byBit("elements", kElementPictures, bit);
}

QPixmap renderPicture(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
    // An empty or negative size leaves nothing to draw, so a null pixmap is returned.
    if (logicalSize.isEmpty()) {
        return {};
    }
    // Written as !(x > 0) so that NaN, zero and negative ratios all fall back to 1.
    if (!(devicePixelRatio > 0)) {
        devicePixelRatio = 1;
    }
    // Registering here means callers need not call registerPictures first.
    registerPictures();
    // The image is sized in device pixels: a 16x16 picture at ratio 2 gets a 32x32 image.
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent, so any margin left when the SVG keeps its proportions stays
    // see-through.
    image.fill(Qt::transparent);
    {
        // The painter lives in this block so painting ends before the image is converted to a
        // pixmap.
        QPainter painter(&image);
        QSvgRenderer renderer(path);
        if (renderer.isValid()) {
            // The picture keeps its proportions in a box of another shape instead of being
            // stretched.
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter);
        } else {
            qWarning("Picture %s could not be loaded; showing a placeholder.", qPrintable(path));
            // The placeholder is sized in device pixels, matching the image before its ratio is
            // set.
            paintPlaceholder(painter, image.size());
        }
    }
    // Setting the ratio after drawing makes the pixmap report its logical size, so it displays
    // sharply on high-density screens.
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

}  // namespace korvo::gui
