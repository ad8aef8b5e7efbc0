#include "BattleLog.h"

#include <utility>

namespace korvo {

std::string joinLogPieces(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) {
        length += piece.size();
    }
    std::string line;
    line.reserve(length);
    for (const std::string_view piece : pieces) {
        line += piece;
    }
    return line;
}

void BattleLog::add(std::string line) {
    if (!writes()) {
        return;
    }
    if (keeps_ == LogHistory::Kept) {
        history_.push_back(line);
    }
    // Kept on purpose: the screen holds eight lines and the oldest is lost for good.
    ring_[oldest_] = std::move(line);
    oldest_ = (oldest_ + 1) % ring_.size();
}

std::array<std::string, BattleLog::kLines> BattleLog::lines() const {
    std::array<std::string, kLines> lines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        lines[row] = ring_[(oldest_ + row) % ring_.size()];
    }
    return lines;
}

}  // namespace korvo
