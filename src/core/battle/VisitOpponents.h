#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "model/Character.h"

// Where a visit to the Korvo finds its opponent: OPP.DAT as the game reads it on every visit,
// ore sizes rolled, then the draw.
namespace korvo {

class Prompt;
class Random;

// The opponents a visit draws from, as OPP.DAT holds them (at least the 15 the Korvo draws
// from). Reading the file rolls a new size for every ore in every opponent's inventory,
// opponent by opponent and slot by slot, before the draw; the draw can only meet entries 0 to
// 14, which come first, so the rolls of every later entry are taken without being looked at.
// A draw rolls only the sizes of the drawable entries and skips the rest (Random::skip), and
// allocates nothing. A roster is only read by a draw, so many visits on many threads may share
// one.
class OpponentRoster {
public:
    explicit OpponentRoster(const std::vector<Character>& opponents);

    // The opponent of `group` (0 to 9) met on one visit: the whole file's ore rolled, then the
    // draw. Nothing, and no roll, for a group outside the list.
    std::optional<Character> draw(int group, Random& random) const;

private:
    std::vector<Character> drawable_;     // entries 0 to 14, as the file holds them
    std::uint64_t oreAfterDrawable_ = 0;  // ore in the inventories of every later entry
};

// Where a visit reads its opponents.
class OpponentSource {
public:
    virtual ~OpponentSource() = default;
    // The opponent of `group` met on one visit, or nothing when there is none to meet (the
    // player has been told why).
    virtual std::optional<Character> draw(int group, Random& random, Prompt& prompt) = 0;
};

// The game's way: the folder's OPP.DAT read afresh on every visit. A missing file tells
// kNoOpponentDatabaseText (stop icon); a damaged one, or one of fewer than 15 opponents,
// kOpponentDatabaseCorruptText. No ore is rolled for a file that is refused.
class OpponentFolder final : public OpponentSource {
public:
    explicit OpponentFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<Character> draw(int group, Random& random, Prompt& prompt) override;

private:
    std::filesystem::path folder_;
};

// Opponents read once and drawn from on every visit, as though the file were read each time:
// from a roster of its own, or from one shared with other visits.
class ReadOpponents final : public OpponentSource {
public:
    explicit ReadOpponents(const std::vector<Character>& opponents)
        : own_(opponents), roster_(*own_) {}
    explicit ReadOpponents(const OpponentRoster& shared) : roster_(shared) {}
    ReadOpponents(const ReadOpponents&) = delete;
    ReadOpponents& operator=(const ReadOpponents&) = delete;
    std::optional<Character> draw(int group, Random& random, Prompt& prompt) override;

private:
    std::optional<OpponentRoster> own_;
    const OpponentRoster& roster_;
};

}  // namespace korvo
