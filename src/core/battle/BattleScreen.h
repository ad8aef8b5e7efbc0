#pragma once

namespace korvo {

struct Character;

// What a battle asks of the screen it runs on, beyond message boxes (which go through Prompt).
class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    // "Sense": shows the status screen of `character` and returns once the player has closed it.
    virtual void showStatus(const Character& character) = 0;
};

// The screen of a battle run without a window: nothing is shown.
class HeadlessScreen final : public BattleScreen {
public:
    void showStatus(const Character&) override {}
};

}  // namespace korvo
