/*
 * Keeps the battle's narration twice: a ring of eight slots for the screen and, when history is
 * kept, a growing vector of every line. add writes both; lines unrolls the ring from its oldest
 * slot; linesBack reads eight-line windows out of the vector, bounded by mostBack.
 */
#include "BattleLog.h"

#include <algorithm>
#include <utility>

namespace korvo {

void BattleLog::add(std::string line) {
    if (keeps_ == LogHistory::Kept) {
        // The copy goes into the history before the line is moved into the ring below; swapping
        // the two would push a moved-from string.
        history_.push_back(line);
    }
    // Kept on purpose: the screen holds eight lines and the oldest is lost for good.
    ring_[oldest_] = std::move(line);
    // After the write, oldest_ again names the oldest slot; after the eighth line it wraps from 7
    // to 0.
    oldest_ = (oldest_ + 1) % ring_.size();
}

std::array<std::string, BattleLog::kLines> BattleLog::lines() const {
    std::array<std::string, kLines> lines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Row 0 is ring_[oldest_]: with oldest_ 3, rows read slots 3 to 7, then 0 to 2.
        lines[row] = ring_[(oldest_ + row) % ring_.size()];
    }
    return lines;
}

std::size_t BattleLog::mostBack() const {
    // With 11 lines written this is 3; with eight or fewer it is 0.
    return history_.size() > kLines ? history_.size() - kLines : 0;
}

std::array<std::string, BattleLog::kLines> BattleLog::linesBack(std::size_t back) const {
    back = std::min(back, mostBack());
    // Reached also whenever history is dropped or holds eight lines or fewer, since mostBack is
    // then 0.
    if (back == 0) {
        return lines();
    }
    std::array<std::string, kLines> lines;
    // With 20 lines and back 5, first is 7: rows are history_[7..14], five lines before the newest
    // at 19.
    const std::size_t first = history_.size() - kLines - back;
    std::copy_n(history_.begin() + static_cast<std::ptrdiff_t>(first), kLines, lines.begin());
    return lines;
}

}  // namespace korvo
