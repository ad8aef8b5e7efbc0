#include "BitPicturesPage.h"

#include <QGridLayout>
#include <QLabel>

#include "Pictures.h"
#include "Text.h"
#include "model/Bits.h"

namespace korvo::gui {

namespace {

std::vector<unsigned> placeOrderOf(BitKind kind) {
    using namespace korvo;
    switch (kind) {
        case BitKind::Enchantment:
            // The last row puts Enchantment15 before Enchantment14.
            return {
                Enchantment::Haste,        Enchantment::Armor,        Enchantment::Shield,
                Enchantment::Regen,        Enchantment::Enchantment4, Enchantment::MpUp,
                Enchantment::HpUp,         Enchantment::DoubleAttack, Enchantment::AutoParry,
                Enchantment::Enchantment9, Enchantment::Reflect,      Enchantment::Invisible,
                Enchantment::Concentrate,  Enchantment::Rage,         Enchantment::Enchantment15,
                Enchantment::Enchantment14};
        case BitKind::Element:
            return {Element::Fire,  Element::Ice,   Element::Lightning, Element::Wind,
                    Element::Water, Element::Earth, Element::Holy,      Element::Dark};
        case BitKind::Ailment:
            break;
    }
    std::vector<unsigned> bits;
    for (unsigned bit = 1; bit <= 0x8000; bit <<= 1) {
        bits.push_back(bit);
    }
    return bits;
}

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
    const int size = kind == BitKind::Element ? kElementPictureSize : kBitPictureSize;
    for (std::size_t place = 0; place < order_.size(); ++place) {
        auto* label = new QLabel(this);
        label->setFixedSize(size, size);
        places_.push_back(label);
        grid->addWidget(label, static_cast<int>(place / 4), static_cast<int>(place % 4));
    }
}

void BitPicturesPage::showBits(unsigned bits) {
    shown_ = 0;
    for (std::size_t place = 0; place < order_.size(); ++place) {
        const unsigned bit = order_[place];
        QLabel* label = places_[place];
        if ((bits & bit) == 0) {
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
