#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace korvo {

// Whether a battle's log keeps every line written besides the eight on the screen. A replay
// needs them all; a battle fought many times over for its outcome alone runs faster without.
enum class LogHistory { Kept, Dropped };

// The battle's narration. The screen shows the last eight lines, the oldest at the top; a new
// line pushes the top one out. Unless the history is dropped, every line written is also kept in
// order, for replays.
class BattleLog {
public:
    static constexpr int kLines = 8;

    explicit BattleLog(LogHistory history = LogHistory::Kept) : keeps_(history) {}

    void add(std::string line);

    // The eight lines on the screen, top to bottom; lines not yet written are empty.
    std::array<std::string, kLines> lines() const;
    // Eight lines of the history that end `back` lines before the newest, for reading back; `back`
    // stops at the oldest eight. Without history, or with no more than eight lines written, these
    // are the screen's lines.
    std::array<std::string, kLines> linesBack(std::size_t back) const;
    // How far back the history can be read: the lines written before the oldest eight.
    std::size_t mostBack() const;
    // Every line written since the battle began; always empty when the history is dropped.
    const std::vector<std::string>& history() const { return history_; }

private:
    LogHistory keeps_;
    // The screen's lines as a ring: the next line written replaces the oldest, at `oldest_`.
    std::array<std::string, kLines> ring_;
    std::size_t oldest_ = 0;
    std::vector<std::string> history_;
};

}  // namespace korvo
