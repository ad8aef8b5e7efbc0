#include "BattleLog.h"

#include <utility>

namespace korvo {

void BattleLog::add(std::string line) {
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
