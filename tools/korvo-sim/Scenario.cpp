/*
 * Reads a scenario document into a Scenario and refuses anything malformed with a json::JsonError
 * at the offending JSON path. scenarioFromJson checks the top-level keys, reads both characters
 * and the optional item database, and demands exactly one of "rolls" or "seed". It then reads the
 * steps. A step is either a bare word matched against WORD_STEPS, or a one-key object that
 * objectStep reads with range checks. Each Step keeps a text rebuilt from the parsed values, which
 * the replay quotes in its error messages.
 */
#include "Scenario.h"

#include <array>
#include <string_view>
#include <utility>

#include "Random.h"
#include "model/Spells.h"

namespace korvo::sim {

namespace {

using json::Json;
using json::JsonError;

// Narrows json::wholeNumber's result to int, with the value already held to [low, high]; every
// range passed here fits in an int.
int number(const Json& json, const std::string& path, int low, int high) {
    return static_cast<int>(json::wholeNumber(json, path, low, high));
}

struct Word {
    std::string_view name;
    Step::Kind kind;
};

// These are the steps written as a bare string. "ticks" is not among them because it needs a count
// and is written only as an object.
constexpr std::array<Word, 6> WORD_STEPS = {{
    {"tick", Step::Kind::Tick},
    {"ready", Step::Kind::Ready},
    {"attack", Step::Kind::Attack},
    {"parry", Step::Kind::Parry},
    {"panic", Step::Kind::Panic},
    {"close", Step::Kind::Close},
}};

// Appended to the errors for unknown steps, so the message lists every accepted form.
constexpr std::string_view kStepKinds =
    "\"tick\", \"ready\", \"attack\", \"parry\", \"panic\", \"close\", {\"ticks\": n}, "
    "{\"ability\": name}, {\"spell\": [level, column]}, {\"mimic\": index} or {\"item\": slot}";

// The six abilities that act at once, by the name on their button.
BattleAbility abilityNamed(const Json& json, const std::string& path) {
    if (json.is_string()) {
        const std::string name = json.get<std::string>();
        // The index into ABILITY_BUTTONS is taken as the BattleAbility of the same value. Magic
        // and Mimic are skipped, so their labels never match here.
        for (std::size_t i = 0; i < ABILITY_BUTTONS.size(); ++i) {
            const auto ability = static_cast<BattleAbility>(i);
            if (ability != BattleAbility::Magic && ability != BattleAbility::Mimic &&
                ABILITY_BUTTONS[i].label == name) {
                return ability;
            }
        }
        // These two names get their own message pointing to the chooser steps; any other unmatched
        // name, and any non-string, falls through to the general error.
        if (name == "Magic" || name == "Mimic") {
            throw JsonError(path, name +
                                      " opens a chooser: use {\"spell\": [level, column]} or "
                                      "{\"mimic\": index}");
        }
    }
    throw JsonError(path, json::describe(json) +
                              " is none of \"Steal\", \"Sense\", \"Chakra\", \"Concentrate\", "
                              "\"Osmose\", \"Study\"");
}

Step wordStep(const Json& json, const std::string& path) {
    // Called only for strings. The text is the dumped JSON string with its quotes, for example
    // "tick" in double quotes.
    const std::string word = json.get<std::string>();
    for (const Word& known : WORD_STEPS) {
        if (known.name == word) {
            return Step{.kind = known.kind, .text = json.dump()};
        }
    }
    throw JsonError(path,
                    json::describe(json) + " is not a step; a step is " + std::string(kStepKinds));
}

// The value of an object step as the scenario would write it.
Json stepValue(const Step& step) {
    // Ticks, Mimic and Item all keep their number in `count`, so the default case covers all
    // three.
    switch (step.kind) {
        case Step::Kind::Ability:
            return ABILITY_BUTTONS[static_cast<std::size_t>(step.ability)].label;
        case Step::Kind::Spell:
            return Json{step.level, step.column};
        default:
            return step.count;
    }
}

Step objectStep(const Json& json, const std::string& path) {
    // An empty object fails here too, reported as "not 0".
    if (json.size() != 1) {
        throw JsonError(path, "a step object holds one key, not " + std::to_string(json.size()));
    }
    const std::string key = json.begin().key();
    const Json& value = json.begin().value();
    const std::string at = json::memberPath(path, json::excerpt(key));
    Step step;
    if (key == "ticks") {
        step.kind = Step::Kind::Ticks;
        // A count of 0 is accepted and, in the replay, runs no ticks.
        step.count = number(value, at, 0, kMaxTicksPerStep);
    } else if (key == "ability") {
        step.kind = Step::Kind::Ability;
        step.ability = abilityNamed(value, at);
    } else if (key == "spell") {
        step.kind = Step::Kind::Spell;
        json::requireArray(value, at);
        if (value.size() != 2) {
            throw JsonError(at, "[level, column] expected");
        }
        // Each coordinate has its own element path, so an out-of-range column is reported at "[1]"
        // rather than at the whole array.
        step.level = number(value[0], json::elementPath(at, 0), 0, kSpellLevels - 1);
        step.column = number(value[1], json::elementPath(at, 1), 0, kSpellColumns - 1);
    } else if (key == "mimic") {
        step.kind = Step::Kind::Mimic;
        step.count = number(value, at, 0, kMimicSkillCount - 1);
    } else if (key == "item") {
        step.kind = Step::Kind::Item;
        step.count = number(value, at, 0, kInventorySlots - 1);
    } else {
        throw JsonError(at, "no such step; a step is " + std::string(kStepKinds));
    }
    // The step's text is made from what was read, never from the untrusted value itself.
    step.text = Json{{key, stepValue(step)}}.dump();
    return step;
}

std::vector<Step> stepsFromJson(const Json& json, const std::string& path) {
    json::requireArray(json, path);
    std::vector<Step> steps;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string at = json::elementPath(path, i);
        if (json[i].is_string()) {
            steps.push_back(wordStep(json[i], at));
        } else if (json[i].is_object()) {
            steps.push_back(objectStep(json[i], at));
        } else {
            // Numbers, arrays, booleans and null are refused, with the JSON type named in the
            // message.
            throw JsonError(at, std::string("a step expected, not ") + json[i].type_name());
        }
    }
    return steps;
}

std::vector<int> rollsFromJson(const Json& json, const std::string& path) {
    json::requireArray(json, path);
    std::vector<int> rolls;
    rolls.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Every roll must lie in 0 to Random::kMax, the range rand() may return.
        rolls.push_back(number(json[i], json::elementPath(path, i), 0, Random::kMax));
    }
    return rolls;
}

}  // namespace

Scenario scenarioFromJson(const Json& document) {
    const std::string root = "$";
    json::requireObject(document, root);
    // Any key outside these six is an error, so a misspelt key is not silently ignored.
    json::refuseUnknownKeys(document, root,
                            {"hero", "opponent", "items", "rolls", "seed", "steps"});
    Scenario scenario;
    // "hero" and "opponent" are both required and are read with the same options, differing only
    // in role.
    const auto character = [&](std::string_view key, json::Role role) {
        return json::characterFromJson(json::requiredKey(document, root, key),
                                       json::memberPath(root, key), role, json::BitWords::Included);
    };
    scenario.hero = character("hero", json::Role::Hero);
    scenario.opponent = character("opponent", json::Role::Opponent);
    if (const Json* items = json::findKey(document, "items")) {
        scenario.items = json::itemFileFromJson(*items, json::memberPath(root, "items"));
    }
    const Json* rolls = json::findKey(document, "rolls");
    const Json* seed = json::findKey(document, "seed");
    // This fails both when both keys are given and when neither is.
    if ((rolls == nullptr) == (seed == nullptr)) {
        throw JsonError(root, "either \"rolls\" or \"seed\" tells what rand() returns");
    }
    if (rolls != nullptr) {
        scenario.rolls = rollsFromJson(*rolls, json::memberPath(root, "rolls"));
    } else {
        // The range check keeps every accepted seed within uint32_t, so the cast loses nothing.
        scenario.seed = static_cast<std::uint32_t>(
            json::wholeNumber(*seed, json::memberPath(root, "seed"), 0, 0xFFFFFFFF));
    }
    // "steps" is required; an empty array is allowed and yields a scenario with no steps.
    scenario.steps =
        stepsFromJson(json::requiredKey(document, root, "steps"), json::memberPath(root, "steps"));
    return scenario;
}

}  // namespace korvo::sim
