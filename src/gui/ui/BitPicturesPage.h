#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace korvo::gui {

// Which of the three bit sets a page shows; the item screen places two enchantments its own way.
enum class BitKind { Ailment, Enchantment, ItemEnchantment, Element };

// A grid with a place for every bit of one bit set: the picture of a bit stands in its place
// when the bit is set, and the place stays empty when it is clear. Ailments and enchantments
// stand four by four, elements larger, two rows of four.
class BitPicturesPage final : public QWidget {
    Q_OBJECT

public:
    explicit BitPicturesPage(BitKind kind, QWidget* parent = nullptr);

    // Shows the pictures of the bits set in `bits`.
    void showBits(unsigned bits);

    // The bits in place order, row by row.
    const std::vector<unsigned>& placeOrder() const { return order_; }
    // Whether the picture of `bit` is shown.
    bool isShown(unsigned bit) const;

private:
    BitKind kind_;
    std::vector<unsigned> order_;
    std::vector<QLabel*> places_;
    unsigned shown_ = 0;
};

}  // namespace korvo::gui
