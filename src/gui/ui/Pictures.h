#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include "model/Bits.h"

namespace korvo::gui {

// The sizes, in logical pixels, at which the screens show the pictures.
inline constexpr int kItemIconSize = 48;
inline constexpr int kBitPictureSize = 32;      // ailments and enchantments
inline constexpr int kElementPictureSize = 48;  // elements are drawn larger

// Makes the pictures built into the screen library available under ":/art". Safe to call
// more than once; everything below calls it itself.
void registerPictures();

// The resource path of the icon of an item of `category` and `subtype`, or an empty string when
// such an item has none: the empty item, weapons past the two-handed sword, armor past the
// shield, ranged subtypes 9 to 11 (.22 ammo, .35 ammo, throwing weapons) and unknown categories.
// Ore, accessories, scrolls and medicine have one icon each whatever their subtype.
QString itemIconPath(int category, int subtype);

// The resource path of the picture of one bit of the ailment word, the enchantment word or the
// element byte; empty when `bit` is not exactly one bit.
QString ailmentPicturePath(AilmentSet bit);
QString enchantmentPicturePath(EnchantmentSet bit);
QString elementPicturePath(ElementSet bit);

// Renders the picture at `path` sharp for a display of `devicePixelRatio`: the pixmap has
// logicalSize x devicePixelRatio pixels and carries that ratio, so it shows at logicalSize. A
// picture that does not load comes out as a magenta box with a question mark, and a warning.
QPixmap renderPicture(const QString& path, QSize logicalSize, qreal devicePixelRatio);

}  // namespace korvo::gui
