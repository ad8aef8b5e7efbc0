// Draws every picture of the game onto one sheet, at normal size and at twice the pixel density,
// so the art can be looked over in one image:
//   korvo_contact_sheet sheet.png [folder]
// With a folder, the pictures are read from it (laid out like src/gui/art) instead of from the
// ones built in, which saves a rebuild while drawing.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "model/Item.h"
#include "ui/Pictures.h"

using namespace korvo;
using namespace korvo::gui;

namespace {

struct Row {
    QStringList paths;
    int size;
};

std::vector<Row> allPictures() {
    Row items{{}, kItemIconSize};
    for (int category = Category::Ore; category <= Category::Nothing; ++category) {
        for (int subtype = 0; subtype <= Subtype::ThrowingWeapon; ++subtype) {
            const QString path = itemIconPath(category, subtype);
            if (!path.isEmpty() && !items.paths.contains(path)) {
                items.paths << path;
            }
        }
    }
    Row ailments{{}, kBitPictureSize};
    Row enchantments{{}, kBitPictureSize};
    for (int n = 0; n < 16; ++n) {
        ailments.paths << ailmentPicturePath(static_cast<AilmentSet>(1u << n));
        enchantments.paths << enchantmentPicturePath(static_cast<EnchantmentSet>(1u << n));
    }
    Row elements{{}, kElementPictureSize};
    for (int n = 0; n < 8; ++n) {
        elements.paths << elementPicturePath(static_cast<ElementSet>(1u << n));
    }
    return {items, ailments, enchantments, elements};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvo_contact_sheet sheet.png [folder]\n");
        return 2;
    }
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    constexpr int kPerLine = 9;
    constexpr int kGap = 8;
    const std::vector<Row> rows = allPictures();

    // Lay out the rows once at ratio 1 and once at ratio 2, one below the other.
    int width = 0;
    int height = kGap;
    for (qreal ratio : {1.0, 2.0}) {
        for (const Row& row : rows) {
            const int cell = static_cast<int>(row.size * ratio) + kGap;
            width = qMax(width, kGap + kPerLine * cell);
            height += ((row.paths.size() + kPerLine - 1) / kPerLine) * cell + kGap;
        }
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0xef, 0xef, 0xef));
    QPainter painter(&sheet);
    int y = kGap;
    for (qreal ratio : {1.0, 2.0}) {
        for (const Row& row : rows) {
            const int cell = static_cast<int>(row.size * ratio) + kGap;
            for (int i = 0; i < row.paths.size(); ++i) {
                QString path = row.paths[i];
                if (!folder.isEmpty()) {
                    path.replace(QStringLiteral(":/art"), folder);
                }
                const QPixmap picture = renderPicture(path, QSize(row.size, row.size), ratio);
                const QPoint at(kGap + (i % kPerLine) * cell, y + (i / kPerLine) * cell);
                painter.drawImage(QRect(at, picture.size()), picture.toImage());
            }
            y += ((row.paths.size() + kPerLine - 1) / kPerLine) * cell + kGap;
        }
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
