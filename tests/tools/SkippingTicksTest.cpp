// The tools run the battle's clock straight to the next tick on which anything can happen; the
// game's screen ticks every 100 ms. Both must go exactly the same way: every replay scenario, and
// seeded battles of random characters made from the game's content, are played both ways and
// compared roll for roll, line for line.
//
// The test command plays a few thousand random battles. For a longer run, by hand (and
// KORVO_SKIPPING_SEED=n to start from another seed):
//   KORVO_SKIPPING_BATTLES=100000 build/default/tests/korvo_tools_tests --gtest_filter='Skip*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Duel.h"
#include "KorvoJson.h"
#include "Prompt.h"
#include "Random.h"
#include "Replay.h"
#include "Scenario.h"
#include "SimSeams.h"
#include "battle/Battle.h"
#include "battle/BattleScreen.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using sim::Ticking;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- every replay scenario ----

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"battle", "hostile"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(KORVO_FIXTURES_DIR) / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(std::string(folder) + "/" + entry.path().filename().string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The replay's output, or its error.
std::string replayed(const std::string& text, Ticking ticking) {
    try {
        return sim::replay(sim::scenarioFromJson(json::parse(text)), ticking).dump(1);
    } catch (const json::JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

class SkippingReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(SkippingReplay, GivesWhatTickingGives) {
    const std::string text = readText(fs::path(KORVO_FIXTURES_DIR) / GetParam());
    EXPECT_EQ(replayed(text, Ticking::ToNextEvent), replayed(text, Ticking::OneByOne));
}

// "battle/sleep-waking.json" as battle_sleep_waking.
std::string caseName(const ::testing::TestParamInfo<std::string>& param) {
    std::string name = param.param.substr(0, param.param.size() - 5);
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SkippingReplay, ::testing::ValuesIn(scenarioFiles()), caseName);

// ---- random battles of the content ----

struct Content {
    ItemDatabase items;
    std::vector<Character> opponents;
};

const Content& content() {
    static const Content loaded = [] {
        const fs::path folder = KORVO_CONTENT_DIR;
        return Content{
            ItemDatabase(json::itemFileFromJson(json::parse(readText(folder / "items.json")))),
            json::opponentFileFromJson(json::parse(readText(folder / "opponents.json")))};
    }();
    return loaded;
}

// A word of random bits, each set one time in `oneIn`.
std::uint16_t someBits(Random& random, int oneIn) {
    std::uint16_t bits = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (random.below(oneIn) == 0) {
            bits = static_cast<std::uint16_t>(bits | (1u << bit));
        }
    }
    return bits;
}

const Item& anyItem(Random& random) {
    const std::vector<Item>& items = content().items.entries();
    return items[static_cast<std::size_t>(random.below(static_cast<int>(items.size())))];
}

// A content item of `category`, or the empty item one time in three.
Item itemOf(Random& random, int category) {
    for (int tries = 0; tries < 200 && random.below(3) != 0; ++tries) {
        const Item& item = anyItem(random);
        if (item.category == category) {
            return item;
        }
    }
    return Item{};
}

// Ailments the battle acts on, now and then Death; enchantments the clock and the blows act on.
constexpr AilmentSet kBattleAilments = Ailment::Poison | Ailment::Curse | Ailment::Bind |
                                       Ailment::Silence | Ailment::Sleep | Ailment::Blind |
                                       Ailment::Slow | Ailment::Illness | Ailment::Undead;

// A random character: an opponent of the content or one made up, with content items, random
// abilities, spells, ailments, worn enchantments and statistics, now and then extreme ones.
Character randomCharacter(Random& random) {
    Character c;
    const std::vector<Character>& opponents = content().opponents;
    if (random.below(2) == 0) {
        c = opponents[static_cast<std::size_t>(random.below(static_cast<int>(opponents.size())))];
    } else {
        c.name = "Random";
        c.maxHp = 1 + random.below(150);
        c.hp = 1 + random.below(c.maxHp);
        c.maxMp = random.below(60);
        c.mp = random.below(c.maxMp + 1);
        c.pow = random.below(25);
        c.spd = random.below(10) == 0 ? random.below(500) - 100 : random.below(14);
        c.mag = random.below(25);
        for (auto& learned : c.abilities) {
            learned = random.below(3) == 0 ? 1 : 0;
        }
        for (auto& level : c.spells) {
            for (auto& learned : level) {
                learned = random.below(3) == 0 ? 1 : 0;
            }
        }
        for (auto& learned : c.mimicSkills) {
            learned = random.below(3) == 0 ? 1 : 0;
        }
        c.equipment[Slot::RightHand] =
            itemOf(random, random.below(3) == 0 ? Category::Range : Category::Weapon);
        c.equipment[Slot::LeftHand] =
            itemOf(random, random.below(2) == 0 ? Category::Range : Category::Armor);
        c.equipment[Slot::Armor] = itemOf(random, Category::Armor);
        c.equipment[Slot::FirstAccessory] = itemOf(random, Category::Accessory);
        c.equipment[Slot::SecondAccessory] = itemOf(random, Category::Accessory);
        for (Item& item : c.inventory) {
            item = random.below(3) == 0 ? Item{} : anyItem(random);
        }
    }
    c.ailments = static_cast<AilmentSet>(someBits(random, 6) & kBattleAilments);
    if (random.below(40) == 0) {
        c.ailments = static_cast<AilmentSet>(c.ailments | Ailment::Death);
    }
    // The character's own word is cleared as the battle begins; a worn item's counts.
    Item& armor = c.equipment[Slot::Armor];
    armor.enchantments = static_cast<EnchantmentSet>(armor.enchantments | someBits(random, 7));
    return c;
}

// What the hero does when his commands are enabled: any command, now and then one that is
// refused or keeps the turn (the battle then goes on as the screen would).
void choose(Battle& battle, Random& policy) {
    switch (policy.below(9)) {
        case 0:
            battle.parry();
            return;
        case 1:
            if (policy.below(4) == 0) {
                battle.panic();
                return;
            }
            break;
        case 2:
            battle.useAbility(static_cast<BattleAbility>(policy.below(kBattleAbilityCount)));
            return;
        case 3:
            battle.castSpell(policy.below(4), policy.below(8));
            return;
        case 4:
            battle.useMimicSkill(policy.below(kMimicSkillCount));
            return;
        case 5:
            battle.useItem(policy.below(kInventorySlots));
            return;
        default:
            break;
    }
    battle.attack();
}

constexpr int kTickLimit = 20'000;

// How one battle went, as far as anyone outside it can tell.
struct Course {
    std::vector<int> decisions;  // the tick of each choice, and both gauges then
    std::vector<std::string> log;
    std::vector<std::string> messages;
    Character hero;
    Character opponent;
    int heroGauge = 0;
    int opponentGauge = 0;
    BattleEnd end = BattleEnd::None;
    int ticks = 0;
    std::uint64_t rolls = 0;
    // Slots whose items the battle changed without saying so (BattleSide::changedItems).
    std::uint16_t unmarkedItems = 0;

    bool operator==(const Course&) const = default;
};

// The slots of `after` whose items differ from `before`'s and are not in `marked`.
std::uint16_t unmarked(const Character& before, const Character& after, std::uint16_t marked) {
    std::uint16_t changed = 0;
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        if (after.equipment[static_cast<std::size_t>(slot)] !=
            before.equipment[static_cast<std::size_t>(slot)]) {
            changed |= BattleSide::equipmentBit(slot);
        }
    }
    for (int slot = 0; slot < kInventorySlots; ++slot) {
        if (after.inventory[static_cast<std::size_t>(slot)] !=
            before.inventory[static_cast<std::size_t>(slot)]) {
            changed |= BattleSide::inventoryBit(slot);
        }
    }
    return static_cast<std::uint16_t>(changed & ~marked);
}

// Battle `seed` of random characters, its clock run as `ticking` says.
Course randomBattle(std::uint32_t seed, Ticking ticking) {
    GameRandom maker(seed);
    Course course{.hero = randomCharacter(maker), .opponent = randomCharacter(maker)};
    const Character hero = course.hero;
    const Character opponent = course.opponent;
    GameRandom policy(seed ^ 0x5A5A5A5Au);
    GameRandom source(seed);
    sim::CountingRandom random(source, 1'000'000);
    ScriptedPrompt prompt({}, Unscripted::DefaultButton);
    HeadlessScreen screen;
    Battle battle(course.hero, course.opponent, content().items, random, prompt, screen);
    try {
        while (battle.ended() == BattleEnd::None && course.ticks < kTickLimit) {
            course.ticks += ticking == Ticking::OneByOne
                                ? (battle.tick(), 1)
                                : battle.tickToNextEvent(kTickLimit - course.ticks);
            if (battle.isEnabled(Command::Attack)) {
                course.decisions.insert(course.decisions.end(),
                                        {course.ticks, battle.heroGauge(), battle.opponentGauge()});
                choose(battle, policy);
            }
        }
    } catch (const sim::RollLimitReached&) {
        course.messages.push_back("(roll limit)");
    }
    course.log = battle.log().history();
    for (std::string& text : prompt.texts()) {
        course.messages.push_back(std::move(text));
    }
    course.heroGauge = battle.heroGauge();
    course.opponentGauge = battle.opponentGauge();
    course.end = battle.ended();
    course.rolls = random.used();
    course.unmarkedItems = static_cast<std::uint16_t>(
        unmarked(hero, course.hero, battle.heroSide().changedItems()) |
        unmarked(opponent, course.opponent, battle.opponentSide().changedItems()));
    return course;
}

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

TEST(SkippingTicks, RandomBattlesOfTheContentGoAsTickingDoes) {
    const int battles = fromEnvironment("KORVO_SKIPPING_BATTLES", 2000);
    const auto first = static_cast<std::uint32_t>(fromEnvironment("KORVO_SKIPPING_SEED", 1));
    int ended = 0;
    for (int i = 0; i < battles; ++i) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(i);
        const Course ticked = randomBattle(seed, Ticking::OneByOne);
        const Course skipped = randomBattle(seed, Ticking::ToNextEvent);
        ASSERT_EQ(skipped.decisions, ticked.decisions) << "battle seed " << seed;
        ASSERT_EQ(skipped.log, ticked.log) << "battle seed " << seed;
        ASSERT_TRUE(skipped == ticked) << "battle seed " << seed;
        ASSERT_EQ(ticked.unmarkedItems, 0) << "battle seed " << seed;
        ended += ticked.end != BattleEnd::None ? 1 : 0;
    }
    // The battles must be real ones, most of them fought to an end.
    EXPECT_GT(ended, battles * 3 / 4);
}

// One arena fights battle after battle with the same copies, setting again what each battle
// changed; each must go as a battle of fresh copies, ticked one by one.
TEST(SkippingTicks, DuelFightsGoAsTickingDoesInOneArena) {
    const std::vector<Character>& opponents = content().opponents;
    const ItemDatabase& items = content().items;
    GameRandom maker(2);
    const Character hero = randomCharacter(maker);
    sim::Arena arena(hero, opponents, items);
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        const auto entry = static_cast<std::size_t>(seed % opponents.size());
        GameRandom ticking(seed);
        GameRandom skipping(seed);
        const sim::Fight ticked =
            sim::fight(hero, opponents[entry], items, ticking, Ticking::OneByOne);
        const sim::Fight skipped = arena.fight(entry, skipping);
        ASSERT_EQ(skipped.end, ticked.end) << "seed " << seed;
        ASSERT_EQ(skipped.ticks, ticked.ticks) << "seed " << seed;
        ASSERT_EQ(skipping.rand(), ticking.rand()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace korvo
