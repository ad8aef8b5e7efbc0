#include "BattleLog.h"

#include <algorithm>
#include <utility>

namespace korvo {

void BattleLog::add(std::string line) {
    history_.push_back(line);
    // Kept on purpose: the screen holds eight lines and the oldest is lost for good.
    std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
    lines_.back() = std::move(line);
}

}  // namespace korvo
