/*
 * Plays a scenario's steps against a battle built from the scenario's own copies of the hero, the
 * opponent and the items, then reports the battle's state as JSON. The roll source is the scripted
 * rolls when the scenario has them and the seeded game generator otherwise, and every roll passes
 * through a counting wrapper that caps the total. replay() hands each step to Replayer::play,
 * which refuses steps after the battle has ended. It also turns a refused command, exhausted rolls
 * or the roll cap into a json::JsonError at that step's path. Every clock step goes through
 * runClock, which enforces the scenario-wide tick limit.
 */
#include "Replay.h"

#include <algorithm>
#include <string>

#include "Prompt.h"
#include "SimSeams.h"
#include "battle/Battle.h"
#include "battle/BattleScreen.h"
#include "model/ItemDatabase.h"
#include "model/Spells.h"

namespace korvo::sim {

namespace {

using json::Json;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The ability a step needs, by the name the player knows it by.
std::string neededAbility(const Step& step) {
    // Only the Spell and Mimic kinds have fixed names, so every other kind, Ability among them, is
    // named by its button label, indexed by `step.ability`.
    switch (step.kind) {
        case Step::Kind::Spell:
            return "Magic";
        case Step::Kind::Mimic:
            return "Mimic";
        default:
            return std::string(ABILITY_BUTTONS[static_cast<std::size_t>(step.ability)].label);
    }
}

// The battle's reason for refusing `step`, in words.
std::string refusal(const Battle& battle, const Step& step, Refusal why) {
    // The step's own fields fill in the details; only AbilityNotLearned and TooLittleMp need more
    // than `why`, the first from the step kind, the second from the hero's current mp.
    switch (why) {
        case Refusal::CommandsDisabled:
            return "the commands are disabled";
        case Refusal::ItemDisabled:
            return "\"Item...\" is disabled while the hero is bound";
        case Refusal::AbilityNotLearned:
            return "the hero has not learned " + inQuotes(neededAbility(step));
        case Refusal::SpellNotLearned:
            return "the hero has not learned " + inQuotes(spellName(step.level, step.column));
        case Refusal::TooLittleMp:
            return "the hero's mp (" + std::to_string(battle.hero().mp) +
                   ") do not reach the cost of " +
                   inQuotes(spellButtonLabel(step.level, step.column));
        case Refusal::SkillNotAcquired:
            return "the hero has not acquired " +
                   inQuotes(MIMIC_CHOOSER_NAMES[static_cast<std::size_t>(step.count)]);
        case Refusal::EmptySlot:
            return "inventory slot " + std::to_string(step.count) + " is empty";
        case Refusal::NeedsChoice:
        case Refusal::NoSuchChoice:
        case Refusal::None:
            break;
    }
    // NeedsChoice, NoSuchChoice and None break out of the switch and get this generic wording.
    return "the battle refused it";
}

// Log lines and message texts hold names, which need not be valid UTF-8.
template <typename Texts>
Json textsToJson(const Texts& texts) {
    Json list = Json::array();
    for (const std::string& text : texts) {
        list.push_back(json::nameToJson(text));
    }
    return list;
}

const char* endName(BattleEnd end) {
    switch (end) {
        case BattleEnd::Defeat:
            return "defeat";
        case BattleEnd::Victory:
            return "victory";
        case BattleEnd::Mercy:
            return "mercy";
        case BattleEnd::Closed:
            return "closed";
        case BattleEnd::None:
            break;
    }
    // None maps to an empty string; output() writes false instead and never calls this for None.
    return "";
}

class Replayer {
public:
    // The initializers run in the order the members are declared, not as written here. random_
    // binds to scripted_ or seeded_, and battle_ binds to hero_, opponent_, items_, random_,
    // prompt_ and screen_, so all of these must stay declared before the members that refer to
    // them.
    Replayer(const Scenario& scenario, Ticking ticking)
        : ticking_(ticking),
          hero_(scenario.hero),
          opponent_(scenario.opponent),
          items_(scenario.items),
          scripted_(scenario.rolls.value_or(std::vector<int>{})),
          seeded_(scenario.seed),
          random_(scenario.rolls ? static_cast<Random&>(scripted_) : seeded_, kReplayRollLimit),
          battle_(hero_, opponent_, items_, random_, prompt_, screen_) {}

    void play(const Step& step, const std::string& where) {
        // This check comes before perform, so even a clock step after the end is an error rather
        // than a no-op.
        if (battle_.ended() != BattleEnd::None) {
            throw json::JsonError(where, step.text + " comes after the battle has ended");
        }
        try {
            const CommandResult result = perform(step, where);
            if (result == CommandResult::Refused) {
                throw json::JsonError(where, step.text + " is not allowed now: " +
                                                 refusal(battle_, step, result.refusal));
            }
        } catch (const RollsExhausted& error) {
            // Both roll errors propagate out of the battle's own calls and are rethrown as JSON
            // errors at the step's path.
            throw json::JsonError(where, error.what());
        } catch (const RollLimitReached& error) {
            throw json::JsonError(where, std::string("the replay ") + error.what());
        }
    }

    Json output() const {
        Json out = Json::object();
        out["log"] = textsToJson(battle_.log().history());
        out["messages"] = textsToJson(prompt_.texts());
        out["hero"] = json::characterToJson(hero_, json::BitWords::Included);
        out["opponent"] = json::characterToJson(opponent_, json::BitWords::Included);
        out["heroGauge"] = battle_.heroGauge();
        out["opponentGauge"] = battle_.opponentGauge();
        if (battle_.ended() == BattleEnd::None) {
            out["ended"] = false;
        } else {
            out["ended"] = endName(battle_.ended());
        }
        out["rollsUsed"] = random_.used();
        return out;
    }

private:
    // What the battle made of the step. The clock's steps and a close request are never refused.
    CommandResult perform(const Step& step, const std::string& where) {
        switch (step.kind) {
            case Step::Kind::Tick:
                runClock(1, where);
                return CommandResult::TurnUsed;
            case Step::Kind::Ticks:
                // Each pass subtracts what runClock actually ran. For example, a step of 5 may run
                // 3 and then 2 when skipping to events, or 1 five times when ticking one by one. A
                // count of 0 runs nothing, and the loop stops early once the battle ends.
                for (int left = step.count; left > 0 && battle_.ended() == BattleEnd::None;) {
                    left -= runClock(left, where);
                }
                return CommandResult::TurnUsed;
            case Step::Kind::Ready:
                waitUntilReady(where);
                return CommandResult::TurnUsed;
            case Step::Kind::Attack:
                return battle_.attack();
            case Step::Kind::Parry:
                return battle_.parry();
            case Step::Kind::Panic:
                return battle_.panic();
            case Step::Kind::Ability:
                return battle_.useAbility(step.ability);
            case Step::Kind::Spell:
                return battle_.castSpell(step.level, step.column);
            case Step::Kind::Mimic:
                return battle_.useMimicSkill(step.count);
            case Step::Kind::Item:
                return battle_.useItem(step.count);
            case Step::Kind::Close:
                battle_.requestClose();
                return CommandResult::TurnUsed;
        }
        // Reached only for a kind value outside the listed enumerators.
        return CommandResult::Refused;
    }

    void waitUntilReady(const std::string& where) {
        for (int waited = 0; waited < kReadyTickLimit;) {
            if (battle_.isEnabled(Command::Attack) || battle_.ended() != BattleEnd::None) {
                return;
            }
            // runClock may run several ticks at once, so `waited` grows by its return value, and
            // the request is capped to the ticks still left to wait.
            waited += runClock(kReadyTickLimit - waited, where);
        }
        // The loop can end because its last run enabled Attack or ended the battle, so the state
        // is checked again before failing.
        if (!battle_.isEnabled(Command::Attack) && battle_.ended() == BattleEnd::None) {
            throw json::JsonError(where, "the hero's commands were not enabled within " +
                                             std::to_string(kReadyTickLimit) + " ticks");
        }
    }

    // Runs the clock for at most `most` ticks of a battle still going, to the next tick on which
    // anything can happen, or one tick, as `ticking_` says; returns the ticks run. They count
    // against the scenario's limit.
    int runClock(int most, const std::string& where) {
        // The check comes before any tick, so the limit trips on the first clock step after it has
        // been reached.
        if (ticks_ >= kScenarioTickLimit) {
            throw json::JsonError(where, "the scenario takes more than " +
                                             std::to_string(kScenarioTickLimit) + " ticks in all");
        }
        int ran = 1;
        if (ticking_ == Ticking::OneByOne) {
            battle_.tick();
        } else {
            // The cap keeps the total at or under the limit. For example, with ticks_ at 999,990
            // and most at 50, at most 10 ticks are asked for. Since ticks_ is below the limit
            // here, the cap is at least 1 whenever `most` is.
            ran = battle_.tickToNextEvent(std::min(most, kScenarioTickLimit - ticks_));
        }
        ticks_ += ran;
        return ran;
    }

    Ticking ticking_;
    // The running total of ticks over all steps, ready waits included.
    int ticks_ = 0;
    Character hero_;
    Character opponent_;
    ItemDatabase items_;
    ScriptedRandom scripted_;
    GameRandom seeded_;
    CountingRandom random_;
    // The battle shows only boxes with an OK button; should it ever ask a question, the answer is
    // the game's default button.
    ScriptedPrompt prompt_{{}, Unscripted::DefaultButton};
    HeadlessScreen screen_;
    Battle battle_;
};

}  // namespace

Json replay(const Scenario& scenario, Ticking ticking) {
    Replayer replayer(scenario, ticking);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        // Each step's error path is its element of "$.steps", as in "$.steps[4]".
        replayer.play(scenario.steps[i], json::elementPath("$.steps", i));
    }
    return replayer.output();
}

Json replayScenarioText(std::string_view text) {
    // Uses the default ticking, so the clock skips to the next event.
    return replay(scenarioFromJson(json::parse(text)));
}

}  // namespace korvo::sim
