#pragma once

#include <array>
#include <string>
#include <vector>

namespace korvo {

// The battle's narration. The screen shows the last eight lines, the oldest at the top; a new
// line pushes the top one out. Every line written is also kept in order, for replays.
class BattleLog {
public:
    static constexpr int kLines = 8;

    void add(std::string line);

    // The eight lines on the screen, top to bottom; lines not yet written are empty.
    const std::array<std::string, kLines>& lines() const { return lines_; }
    // Every line written since the battle began.
    const std::vector<std::string>& history() const { return history_; }

private:
    std::array<std::string, kLines> lines_;
    std::vector<std::string> history_;
};

}  // namespace korvo
