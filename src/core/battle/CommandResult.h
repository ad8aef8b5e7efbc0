#pragma once

// What a hero's command in battle did and, when it was refused, why.
namespace korvo {

// Why the battle screen would not offer a command now.
enum class Refusal {
    None,
    CommandsDisabled,   // the hero's turn has not come, or the battle has ended
    ItemDisabled,       // "Item..." is disabled while the hero is bound
    AbilityNotLearned,  // the ability (or "Magic", or "Mimic") is not learned
    NeedsChoice,        // "Magic..." and "Mimic..." open a chooser of their own
    NoSuchChoice,       // no such spell, mimic skill or inventory slot
    SpellNotLearned,
    TooLittleMp,       // the hero's mp do not reach the spell's full cost
    SkillNotAcquired,  // the mimic skill
    EmptySlot,         // the inventory slot
};

struct CommandResult {
    enum class Outcome {
        Refused,   // not allowed now (the screen would not offer it); nothing happened
        TurnKept,  // acted, but the turn is not used up (a cursed attack, an item of no use)
        TurnUsed,  // the turn is used up, or the battle ended
    };

    static const CommandResult Refused;
    static const CommandResult TurnKept;
    static const CommandResult TurnUsed;

    static constexpr CommandResult refused(Refusal why) { return {Outcome::Refused, why}; }

    // Results compare by their outcome; the refusal only says why one was refused.
    friend constexpr bool operator==(CommandResult a, CommandResult b) {
        return a.outcome == b.outcome;
    }

    Outcome outcome = Outcome::TurnUsed;
    Refusal refusal = Refusal::None;
};

inline constexpr CommandResult CommandResult::Refused{Outcome::Refused, Refusal::None};
inline constexpr CommandResult CommandResult::TurnKept{Outcome::TurnKept, Refusal::None};
inline constexpr CommandResult CommandResult::TurnUsed{Outcome::TurnUsed, Refusal::None};

}  // namespace korvo
