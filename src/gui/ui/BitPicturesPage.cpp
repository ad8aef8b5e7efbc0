/*
 * Builds a page of fixed picture slots for one bit set and fills them from a bit mask. The
 * constructor takes the slot order from the place tables, one bit value per slot, and lays out
 * that many labels four to a row. showBits walks the same order: it draws each set bit's picture,
 * with its name as tooltip and accessible name, and clears the slots of clear bits. It records the
 * drawn bits in shown_ for isShown.
 */
#include "BitPicturesPage.h"

#include <QGridLayout>
#include <QLabel>

#include "Pictures.h"
#include "Text.h"
#include "info/PicturePlaces.h"

namespace korvo::gui {

namespace {

template <typename Bits, std::size_t N>
std::vector<unsigned> toVector(const std::array<Bits, N>& places) {
    // Widens each place-table entry to unsigned so all four kinds share one vector type.
    return {places.begin(), places.end()};
}

std::vector<unsigned> placeOrderOf(BitKind kind) {
    switch (kind) {
        case BitKind::Ailment:
            return toVector(AILMENT_PLACES);
        case BitKind::Enchantment:
            return toVector(STATUS_ENCHANTMENT_PLACES);
        case BitKind::ItemEnchantment:
            return toVector(ITEM_ENCHANTMENT_PLACES);
        case BitKind::Element:
            // Element falls through to the return after the switch, which also covers any value
            // outside the enum.
            break;
    }
    return toVector(ELEMENT_PLACES);
}

// Finds the position of the highest set bit by shifting right until one bit is left: 8 (binary
// 1000) gives 3, and both 0 and 1 give 0. For a single-bit value this is its index into the name
// tables.
int bitIndex(unsigned bit) {
    int index = 0;
    while (bit > 1) {
        bit >>= 1;
        ++index;
    }
    return index;
}

QString bitName(BitKind kind, unsigned bit) {
    switch (kind) {
        case BitKind::Ailment:
            return toQString(AILMENT_NAMES[bitIndex(bit)]);
        case BitKind::Enchantment:
        // Status and item enchantments share one name table; only their place order differs.
        case BitKind::ItemEnchantment:
            return toQString(ENCHANTMENT_NAMES[bitIndex(bit)]);
        case BitKind::Element:
            return toQString(ELEMENT_NAMES[bitIndex(bit)]);
    }
    return {};
}

QString picturePath(BitKind kind, unsigned bit) {
    switch (kind) {
        case BitKind::Ailment:
            return ailmentPicturePath(static_cast<AilmentSet>(bit));
        case BitKind::Enchantment:
        case BitKind::ItemEnchantment:
            return enchantmentPicturePath(static_cast<EnchantmentSet>(bit));
        case BitKind::Element:
            return elementPicturePath(static_cast<ElementSet>(bit));
    }
    return {};
}

}  // namespace

BitPicturesPage::BitPicturesPage(BitKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), order_(placeOrderOf(kind)) {
    auto* grid = new QGridLayout(this);
    // Element pictures use their own size constant; every other kind uses kBitPictureSize.
    const int size = kind == BitKind::Element ? kElementPictureSize : kBitPictureSize;
    for (std::size_t place = 0; place < order_.size(); ++place) {
        auto* label = new QLabel(this);
        label->setFixedSize(size, size);
        places_.push_back(label);
        // Four slots to a row, so slot 5 goes to row 1, column 1.
        grid->addWidget(label, static_cast<int>(place / 4), static_cast<int>(place % 4));
    }
}

void BitPicturesPage::showBits(unsigned bits) {
    // shown_ is rebuilt on every call, so it holds exactly the slotted bits that are set in bits.
    // Set bits with no slot in order_ are ignored.
    shown_ = 0;
    for (std::size_t place = 0; place < order_.size(); ++place) {
        const unsigned bit = order_[place];
        QLabel* label = places_[place];
        if ((bits & bit) == 0) {
            // Clearing the tooltip and name as well keeps an empty slot from still naming the last
            // picture it showed.
            label->clear();
            label->setToolTip({});
            label->setAccessibleName({});
            continue;
        }
        shown_ |= bit;
        label->setPixmap(
            renderPicture(picturePath(kind_, bit), label->size(), label->devicePixelRatioF()));
        label->setToolTip(bitName(kind_, bit));
        label->setAccessibleName(bitName(kind_, bit));
    }
}

bool BitPicturesPage::isShown(unsigned bit) const {
    return (shown_ & bit) != 0;
}

}  // namespace korvo::gui
