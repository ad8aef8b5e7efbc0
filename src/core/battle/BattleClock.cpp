/*
 * Decides when a battle's clock may tick by counting holds taken by anything shown over the battle
 * and, in Wait mode, pausing on the hero's ready turn. Taking or releasing a hold, starting and
 * ticking all end by calling the change listener, so the screen's timer can follow running().
 */
#include "BattleClock.h"

#include <utility>

#include "battle/Battle.h"

namespace korvo {

BattleClock::Hold::Hold(BattleClock& clock) : clock_(&clock) {
    ++clock_->holds_;
}

// A moved-from hold has no clock, so its destructor leaves the count alone.
BattleClock::Hold::Hold(Hold&& other) noexcept : clock_(std::exchange(other.clock_, nullptr)) {}

BattleClock::Hold& BattleClock::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        clock_ = std::exchange(other.clock_, nullptr);
    }
    return *this;
}

BattleClock::Hold::~Hold() {
    release();
}

void BattleClock::Hold::release() {
    if (BattleClock* clock = std::exchange(clock_, nullptr)) {
        --clock->holds_;
        clock->changed();
    }
}

BattleClock::BattleClock(Battle& battle, BattleOptions options)
    : battle_(battle), options_(options) {}

BattleClock::Hold BattleClock::hold() {
    // The count rises before the listener runs, so the listener already sees the clock held.
    Hold taken(*this);
    changed();
    return taken;
}

void BattleClock::start() {
    started_ = true;
    changed();
}

bool BattleClock::waitingForHero() const {
    return options_.clock == ClockMode::Wait && battle_.isEnabled(Command::Attack);
}

bool BattleClock::held() const {
    return holds_ > 0 || waitingForHero();
}

bool BattleClock::running() const {
    return started_ && !held() && battle_.ended() == BattleEnd::None;
}

bool BattleClock::tick() {
    if (held() || battle_.ended() != BattleEnd::None) {
        return false;
    }
    started_ = true;
    battle_.tick();
    changed();
    return true;
}

void BattleClock::changed() const {
    if (changed_) {
        changed_();
    }
}

}  // namespace korvo
