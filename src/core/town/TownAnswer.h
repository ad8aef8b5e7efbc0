#pragma once

#include <string>
#include <string_view>

#include "Prompt.h"

// What an action in town did and, when it did not happen, why: the town's counterpart of the
// battle's CommandResult.
namespace korvo {

// The shop's and the apothecary's refusal when the money does not reach the price.
inline constexpr std::string_view kNotEnoughMoneyText = "You don't have enough money.";

// Why a town action did not happen.
enum class TownRefusal {
    None,
    Declined,         // the player answered No (or Cancel) to the action's question
    NoSuchOffer,      // no such inventory slot, spell or stock button; nothing was asked
    EmptySlot,        // the inventory slot holds nothing; nothing was asked
    AlreadyLearned,   // the ability or spell is known already; nothing was asked
    WorthNothing,     // the shop does not buy an item of price 0; nothing was asked
    CannotUse,        // kCannotUseText: the item cannot be used or put on here
    NotEnoughMoney,   // kNotEnoughMoneyText
    NothingToMend,    // the apothecary's service would mend nothing (nothingToMend says why)
    NotEnoughPoints,  // "You need N points to ..."
    NotEnoughMp,      // kNotEnoughMpText
    NoRoom,           // kNoRoomText
};

struct TownAnswer {
    static TownAnswer done(int amount = 0, std::string_view text = {}, Icon icon = Icon::None) {
        return {TownRefusal::None, std::string(text), icon, amount};
    }
    static TownAnswer refused(TownRefusal why, std::string_view text = {}, Icon icon = Icon::None) {
        return {why, std::string(text), icon, 0};
    }

    bool isDone() const { return refusal == TownRefusal::None; }

    TownRefusal refusal = TownRefusal::None;
    // The box the player was told last, exactly as shown (the refusal's reason, or what a
    // medicine cured); empty when the action told nothing beyond its question.
    std::string text;
    Icon icon = Icon::None;
    // What changed hands when the action was done: the money paid for a purchase or a cure,
    // the money received for a sale, the points spent on a lesson; 0 otherwise.
    int amount = 0;
};

// Tells the answer's text, when there is one, in a box with only OK, and passes the answer on.
inline TownAnswer tell(Prompt& prompt, TownAnswer answer) {
    if (!answer.text.empty()) {
        prompt.tell(answer.text, answer.icon);
    }
    return answer;
}

}  // namespace korvo
