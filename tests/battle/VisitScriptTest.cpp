// The visit as one script: the opponents as the file is read on every visit, the draw, the
// battle, the points, the spoils, the fall and what the player is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Prompt.h"
#include "Random.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "battle/Visit.h"
#include "battle/VisitOpponents.h"
#include "data/OpponentDatabase.h"

namespace korvo {
namespace {

using Texts = std::vector<std::string>;
using test::TempFolder;

Item ore(int size) {
    return Item{.dice = 3, .sides = size, .category = Category::Ore, .name = "Silver"};
}

// Seventeen opponents, ore in the inventories of the first, the fifteenth and the two past the
// drawable ones, and ore worn (never rolled) by the second.
std::vector<Character> oreCarriers() {
    std::vector<Character> opponents(17);
    for (std::size_t entry = 0; entry < opponents.size(); ++entry) {
        opponents[entry].name = "Opponent " + std::to_string(entry);
        opponents[entry].hp = opponents[entry].maxHp = 5;
    }
    opponents[0].inventory[3] = ore(9);
    opponents[0].inventory[9] = ore(9);
    opponents[1].equipment[Slot::FirstAccessory] = ore(9);
    opponents[14].inventory[0] = ore(9);
    opponents[15].inventory[2] = ore(9);
    opponents[15].inventory[5] = ore(9);
    opponents[16].inventory[7] = ore(9);
    return opponents;
}

// The draw from opponents read once meets the opponent, with the ore sizes, that reading the
// whole file and drawing meets, and leaves the generator where that leaves it.
TEST(VisitOpponents, ReadOnceDrawsAsReadingTheFileEveryVisit) {
    const std::vector<Character> file = oreCarriers();
    const OpponentRoster roster(file);
    for (int group = 0; group < kOpponentGroups; ++group) {
        for (std::uint32_t seed : {1u, 7u, 12345u}) {
            GameRandom read(seed);
            std::vector<Character> everyone = file;
            rollOreSizes(everyone, read);
            const Character expected =
                everyone.at(static_cast<std::size_t>(drawOpponentEntry(group, read)));

            GameRandom drawn(seed);
            const std::optional<Character> opponent = roster.draw(group, drawn);
            ASSERT_TRUE(opponent) << group;
            EXPECT_EQ(*opponent, expected) << group << " " << seed;
            EXPECT_EQ(drawn.rand(), read.rand()) << group << " " << seed;
        }
    }
}

TEST(VisitOpponents, RollsEveryOreOfTheFileThenDraws) {
    const OpponentRoster roster(oreCarriers());
    // Two ore rolls for entry 0, one for entry 14, three taken unseen for entries 15 and 16,
    // then the draw.
    ScriptedRandom random({4, 49, 10, 0, 0, 0, 0});
    const std::optional<Character> opponent = roster.draw(0, random);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(opponent->name, "Opponent 0");
    EXPECT_EQ(opponent->inventory[3].sides, 5);
    EXPECT_EQ(opponent->inventory[9].sides, 50);
}

TEST(VisitOpponents, NoGroupNoRoll) {
    const OpponentRoster roster(oreCarriers());
    ScriptedRandom random;
    EXPECT_FALSE(roster.draw(-1, random));
    EXPECT_FALSE(roster.draw(kOpponentGroups, random));
}

TEST(VisitOpponents, AMissingFileIsToldAndRollsNothing) {
    TempFolder folder;
    OpponentFolder opponents(folder.path());
    ScriptedRandom random;
    ScriptedPrompt prompt;
    EXPECT_FALSE(opponents.draw(0, random, prompt));
    EXPECT_EQ(prompt.texts(), Texts{std::string(kNoOpponentDatabaseText)});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Stop);
}

TEST(VisitOpponents, TheFolderIsReadAfreshOnEveryVisit) {
    TempFolder folder;
    std::vector<Character> file = oreCarriers();
    folder.write("OPP.DAT", writeOpponentFile(file));
    OpponentFolder opponents(folder.path());
    ScriptedPrompt prompt;
    GameRandom random(3);
    EXPECT_EQ(opponents.draw(4, random, prompt)->hp, 5);
    file[0].hp = file[0].maxHp = 8;
    for (Character& opponent : file) {
        opponent = file[0];
    }
    folder.write("OPP.DAT", writeOpponentFile(file));
    EXPECT_EQ(opponents.draw(4, random, prompt)->hp, 8);
}

// Columns: hp, ailments, whether the character has fallen.
struct FallCase {
    const char* what;
    int hp;
    AilmentSet ailments;
    bool fallen;
};

class Fall : public ::testing::TestWithParam<FallCase> {};

TEST_P(Fall, IsNoHpOrDeath) {
    Character character;
    character.hp = GetParam().hp;
    character.ailments = GetParam().ailments;
    EXPECT_EQ(hasFallen(character), GetParam().fallen);
}

INSTANTIATE_TEST_SUITE_P(Visit, Fall,
                         ::testing::Values(FallCase{"Standing", 3, Ailment::Poison, false},
                                           FallCase{"NoHp", 0, 0, true},
                                           FallCase{"DeathWithHpLeft", 3, Ailment::Death, true}),
                         test::CaseName{});

// A visit played from a script: the group, what the battle does, the spoils. Every call is
// noted, with the number of boxes shown so far.
class ScriptedVisit final : public VisitPlayer {
public:
    ScriptedVisit(int group, std::function<void(Character&, Character&)> battle, int spoils,
                  const ScriptedPrompt& prompt)
        : group_(group), battle_(std::move(battle)), spoils_(spoils), prompt_(prompt) {}

    int chooseGroup() override {
        note("group");
        return group_;
    }
    void fight(Character& hero, Character& opponent) override {
        note("fight");
        battle_(hero, opponent);
    }
    int chooseSpoils(const Character&, const Character&) override {
        note("spoils");
        return spoils_;
    }
    void heroChanged() override { note("changed"); }

    Texts calls;

private:
    void note(const std::string& call) {
        calls.push_back(call + " after " + std::to_string(prompt_.shown().size()));
    }

    int group_;
    std::function<void(Character&, Character&)> battle_;
    int spoils_;
    const ScriptedPrompt& prompt_;
};

// Fifteen opponents worth 30 points, each with a ring (40) in inventory slot 0: spoils slot 5.
std::vector<Character> ringBearers() {
    Character opponent;
    opponent.name = "Goblin";
    opponent.hp = opponent.maxHp = 4;
    opponent.points = 30;
    opponent.inventory[0] = test::accessory("Ring");
    opponent.inventory[0].value = 40;
    return std::vector<Character>(15, opponent);
}

void beat(Character&, Character& opponent) {
    opponent.hp = 0;
}

// Columns: the hero's ailments and whether the inventory is full, what the battle does, the
// spoils slot; the end, whether the hero fell, the points won and withheld, the boxes told, the
// calls made to the player (with the boxes shown before each).
struct VisitCase {
    const char* what;
    AilmentSet ailments;
    bool fullInventory;
    void (*battle)(Character&, Character&);
    int spoils;
    VisitOutcome::End end;
    bool fell;
    int pointsWon;
    int pointsWithheld;
    Texts told;
    Texts calls;
};

class Visits : public ::testing::TestWithParam<VisitCase> {};

TEST_P(Visits, PlayTheScriptAndSayWhatHappened) {
    const VisitCase& c = GetParam();
    Character hero;
    hero.hp = hero.maxHp = 10;
    hero.ailments = c.ailments;
    if (c.fullInventory) {
        for (Item& item : hero.inventory) {
            item = test::simpleItem(Category::Scroll, "Letter");
        }
    }
    ReadOpponents opponents(ringBearers());
    ScriptedPrompt prompt;
    ScriptedVisit player(1, c.battle, c.spoils, prompt);
    ScriptedRandom random({2});  // the draw: the Fighters' third entry

    const VisitOutcome outcome = playVisit(hero, opponents, player, random, prompt);

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(outcome.group, 1);
    EXPECT_EQ(outcome.opponent.name, "Goblin");
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.fell, c.fell);
    EXPECT_EQ(outcome.pointsWon, c.pointsWon);
    EXPECT_EQ(outcome.pointsWithheld, c.pointsWithheld);
    EXPECT_EQ(hero.points, 40 + c.pointsWon);
    EXPECT_EQ(prompt.texts(), c.told);
    EXPECT_EQ(player.calls, c.calls);
}

const char* const kPaid = "You have no room for Ring, so you get 40 for it.";
const char* const kIll = "You are ill: the 30 points of this victory are lost.";
using End = VisitOutcome::End;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Visit, Visits, ::testing::Values(
    VisitCase{"Won",             0, false, beat, 5, End::Won, false, 30, 0, {},
              {"group after 0", "fight after 0", "spoils after 0"}},
    VisitCase{"WonWhileIll",     Ailment::Illness, false, beat, -1, End::Won, false, 0, 30, {kIll},
              {"group after 0", "fight after 0", "spoils after 1"}},
    VisitCase{"SpoilsWithoutRoom", 0, true, beat, 5, End::Won, false, 30, 0, {kPaid},
              {"group after 0", "fight after 0", "spoils after 0", "changed after 0"}},
    VisitCase{"NotWon",          0, false, [](Character&, Character&) {}, 5, End::NotWon, false, 0, 0, {},
              {"group after 0", "fight after 0"}},
    VisitCase{"Fell",            0, false, [](Character& h, Character&) { h.hp = 0; }, 5, End::NotWon, true, 0, 0, {},
              {"group after 0", "fight after 0"}},
    VisitCase{"FelledByDeathWithHpLeft", 0, false, [](Character& h, Character&) { h.ailments = Ailment::Death; }, 5,
              End::NotWon, true, 0, 0, {}, {"group after 0", "fight after 0"}},
    VisitCase{"BothFell",        0, false, [](Character& h, Character& o) { h.hp = 0; o.hp = 0; }, 5, End::Won, true, 30, 0, {},
              {"group after 0", "fight after 0", "spoils after 0"}}),
    test::CaseName{});
// clang-format on

TEST(Visit, NoGroupChosenDrawsNothing) {
    Character hero;
    const Character before = hero;
    ReadOpponents opponents(ringBearers());
    ScriptedPrompt prompt;
    ScriptedVisit player(-1, beat, 5, prompt);
    ScriptedRandom random;
    const VisitOutcome outcome = playVisit(hero, opponents, player, random, prompt);
    EXPECT_EQ(outcome.end, VisitOutcome::End::NotFought);
    EXPECT_EQ(player.calls, Texts{"group after 0"});
    EXPECT_EQ(hero, before);
}

}  // namespace
}  // namespace korvo
