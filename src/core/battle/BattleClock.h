#pragma once

#include <functional>

#include "battle/BattleOptions.h"

namespace korvo {

class Battle;

// The one owner of a battle's clock. It decides whether the clock runs; whoever shows the battle
// keeps a timer in step with running() and calls tick() when the timer fires.
//
// The clock runs once started, while nobody holds it and the battle goes on. Anything that must
// not have the battle go on behind it (a message box, a chooser, any window over the battle)
// takes a Hold and the clock stands still until every hold is released. In Wait mode the clock
// also stands still while the hero's turn is ready, from the tick that enables the commands until
// the hero's action ends the turn.
class BattleClock {
public:
    // A hold on the clock, released when it goes out of scope (or by release()).
    class [[nodiscard]] Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        void release();
        bool holding() const { return clock_ != nullptr; }

    private:
        friend class BattleClock;
        explicit Hold(BattleClock& clock);
        BattleClock* clock_ = nullptr;
    };

    explicit BattleClock(Battle& battle, BattleOptions options = {});
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    Hold hold();
    // The battle is on the screen: from now on the clock runs when nothing stops it.
    void start();

    bool running() const;
    // Whether anything but the battle's end keeps the clock still: a hold, or in Wait mode the
    // hero's ready turn.
    bool held() const;
    // The time between two ticks.
    int periodMilliseconds() const { return tickMilliseconds(options_.speed); }
    const BattleOptions& options() const { return options_; }

    // One tick of the battle, unless the clock is held or the battle is over: then nothing
    // happens at all, not even a roll. A tick starts the clock as start() does. Returns whether
    // the battle ticked.
    bool tick();

    // Called after every hold, release, start and tick, when running() may have changed.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void changed() const;
    bool waitingForHero() const;

    Battle& battle_;
    BattleOptions options_;
    int holds_ = 0;
    bool started_ = false;
    std::function<void()> changed_;
};

}  // namespace korvo
