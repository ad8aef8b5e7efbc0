/*
 * Checks the hero's battle abilities through the BattleTest fixture: each test learns abilities,
 * sets up the goblin, starts the battle ticked until the hero may act, scripts the rolls the
 * ability takes, and then compares the log lines written since, both characters' stats and the
 * hero's gauge. Several tables run one test body per row, named by the row's first column. The
 * fixture fails a test that leaves scripted rolls unused, so each script also fixes how many rolls
 * an ability takes: a failed Steal takes no Mug roll, and Study stops at its first find.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CaseName.h"
#include "TestItems.h"

namespace korvo {
namespace {

using test::BattleTest;
using test::learn;
using test::Lines;

// Every ability command is tried before anything is learned; no refusal writes a line, and the
// Ability command itself stays enabled although nothing under it can be used.
TEST_F(BattleTest, AbilitiesNeedToBeLearned) {
    startReady();
    EXPECT_EQ(battle->steal(), CommandResult::Refused);
    EXPECT_EQ(battle->sense(), CommandResult::Refused);
    EXPECT_EQ(battle->chakra(), CommandResult::Refused);
    EXPECT_EQ(battle->concentrate(), CommandResult::Refused);
    EXPECT_EQ(battle->osmose(), CommandResult::Refused);
    EXPECT_EQ(battle->study(), CommandResult::Refused);
    EXPECT_EQ(battle->study().refusal, Refusal::AbilityNotLearned);
    EXPECT_TRUE(newLines().empty());
    EXPECT_TRUE(battle->isEnabled(Command::Ability));
}

// start() alone leaves the hero's gauge short of full, so even a learned ability is refused as
// CommandsDisabled and sets no enchantment.
TEST_F(BattleTest, AbilitiesWaitForTheCommands) {
    learn(hero, Ability::Concentrate);
    start();
    EXPECT_EQ(battle->concentrate(), CommandResult::Refused);
    EXPECT_EQ(battle->concentrate().refusal, Refusal::CommandsDisabled);
    EXPECT_EQ(hero.enchantments, 0);
}

// Both are learned, yet useAbility does not run either one directly; Mimic's refusal is
// NeedsChoice.
TEST_F(BattleTest, MagicAndMimicAreNoAbilityOfTheirOwn) {
    learn(hero, Ability::Magic);
    learn(hero, Ability::Mimic);
    startReady();
    EXPECT_EQ(battle->useAbility(BattleAbility::Magic), CommandResult::Refused);
    EXPECT_EQ(battle->useAbility(BattleAbility::Mimic), CommandResult::Refused);
    EXPECT_EQ(battle->useAbility(BattleAbility::Mimic).refusal, Refusal::NeedsChoice);
}

// Walks every BattleAbility index in order, so the expected list is also in button order: Mug is
// learned but adds no label, and abilities that are not learned add none either.
TEST(AbilityChooser, EnablesTheLearnedAbilities) {
    Character hero;
    learn(hero, Ability::Osmose);
    learn(hero, Ability::Mimic);
    learn(hero, Ability::Mug);  // passive, no button
    std::vector<std::string> enabled;
    for (int i = 0; i < kBattleAbilityCount; ++i) {
        if (canChooseAbility(hero, static_cast<BattleAbility>(i))) {
            enabled.emplace_back(ABILITY_BUTTONS[static_cast<std::size_t>(i)].label);
        }
    }
    EXPECT_EQ(enabled, (std::vector<std::string>{"Osmose", "Mimic..."}));
}

// Steal. The hero's skill power is 12, the goblin's 11 plus its Mag.

// Columns: the goblin's Mag, the roll, whether the steal goes ahead.
struct StealRollCase {
    const char* what;
    int opponentMag;
    int roll;
    bool goesAhead;
};

class StealRoll : public BattleTest, public ::testing::WithParamInterface<StealRollCase> {};

// The rows fit a steal that goes ahead only when the roll is above 50 plus the hero's skill power
// less the goblin's: with Mag -9 the goblin has 2, the threshold is 50 + 10 = 60, and 59 fails.
// Either way the command uses the turn and the gauge drops to 0.
TEST_P(StealRoll, GoesAheadOnlyAboveTheThreshold) {
    const StealRollCase& c = GetParam();
    learn(hero, Ability::Steal);
    opponent.mag = c.opponentMag;
    // The goblin carries an item, so a failed roll cannot be confused with "Nothing to steal."
    opponent.inventory[0] = test::simpleItem(Category::Ore, "Gem");
    startReady();
    rolls({c.roll});
    EXPECT_EQ(battle->useAbility(BattleAbility::Steal), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), Lines{c.goesAhead ? "Stole an item!" : "Couldn't steal."});
    EXPECT_EQ(battle->heroGauge(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, StealRoll,
    ::testing::Values(StealRollCase{"EqualFailsAtFifty", 1, 50, false},
                      StealRollCase{"EqualGoesAheadAtFiftyOne", 1, 51, true},
                      // 49 more skill power: the threshold is 99, no roll gets past it.
                      StealRollCase{"MuchStrongerThiefAlwaysFails", -48, 99, false},
                      StealRollCase{"StrongerThiefFailsMore", -9, 59, false},
                      // 51 less: the threshold is -1, every roll gets past it.
                      StealRollCase{"MuchWeakerThiefAlwaysGoesAhead", 52, 0, true}),
    test::CaseName{});

// Columns: the goblin's inventory slots with an item, and the slot stolen from (-1: none).
struct StealOrderCase {
    const char* what;
    std::vector<int> filled;
    int stolen;
};

class StealOrder : public BattleTest, public ::testing::WithParamInterface<StealOrderCase> {};

// Each filled slot gets its own name, so the name in the hero's first slot tells which slot was
// emptied. The roll of 99 is scripted even when nothing is carried, so the steal takes its roll in
// that case too.
TEST_P(StealOrder, TakesTheLastItemFirst) {
    const StealOrderCase& c = GetParam();
    learn(hero, Ability::Steal);
    for (int slot : c.filled) {
        opponent.inventory[static_cast<std::size_t>(slot)] =
            test::simpleItem(Category::Scroll, "Scroll " + std::to_string(slot));
    }
    startReady();
    rolls({99});
    battle->steal();
    if (c.stolen < 0) {
        EXPECT_EQ(newLines(), Lines{"Nothing to steal."});
        return;
    }
    EXPECT_EQ(newLines(), Lines{"Stole an item!"});
    EXPECT_EQ(hero.inventory[0].name, "Scroll " + std::to_string(c.stolen));
    EXPECT_TRUE(opponent.inventory[static_cast<std::size_t>(c.stolen)].isEmpty());
}

// The stolen slot is the highest filled one in every row, not the first.
INSTANTIATE_TEST_SUITE_P(Battle, StealOrder,
                         ::testing::Values(StealOrderCase{"OnlyItem", {3}, 3},
                                           StealOrderCase{"HighestSlot", {2, 8}, 8},
                                           StealOrderCase{"LastSlot", {0, 9}, 9},
                                           StealOrderCase{"NothingCarried", {}, -1}),
                         test::CaseName{});

// Only the inventory is searched: a club in the goblin's right hand still gives "Nothing to
// steal." after the roll.
TEST_F(BattleTest, StealLeavesWornItemsAlone) {
    learn(hero, Ability::Steal);
    opponent.equipment[Slot::RightHand] = test::weapon("Club");
    startReady();
    rolls({99});
    battle->steal();
    EXPECT_EQ(newLines(), Lines{"Nothing to steal."});
}

// Every hero slot is filled, so the successful roll of 99 leaves the Map with the goblin. Mug then
// attacks all the same, taking a hit roll of 0 and one more roll, and its 10 damage leaves the
// goblin 30 of 40 hp.
TEST_F(BattleTest, AFullInventoryCannotCarryTheLootButMugAttacksAnyway) {
    learn(hero, Ability::Steal);
    learn(hero, Ability::Mug);
    for (Item& slot : hero.inventory) {
        slot = test::simpleItem(Category::Ore, "Rock");
    }
    opponent.inventory[4] = test::simpleItem(Category::Scroll, "Map");
    startReady();
    rolls({99, 0, 99});
    battle->steal();
    EXPECT_EQ(newLines(), (Lines{"Can't carry anymore.", "You attack.", "The attack dealt 10."}));
    EXPECT_EQ(opponent.inventory[4].name, "Map");
    EXPECT_EQ(opponent.hp, 30);
}

// Mug's hit roll of 49 is the first that misses against the hero's accuracy of 49, so the lines
// show that the attack is tried after a steal, not that it lands.
TEST_F(BattleTest, MugFollowsASuccessfulSteal) {
    learn(hero, Ability::Steal);
    learn(hero, Ability::Mug);
    opponent.inventory[4] = test::simpleItem(Category::Scroll, "Map");
    startReady();
    rolls({99, 49});
    battle->steal();
    EXPECT_EQ(newLines(), (Lines{"Stole an item!", "You attack.", "The attack missed."}));
}

// Columns: the roll and what the goblin carries; neither outcome takes a Mug roll.
struct NoMugCase {
    const char* what;
    int roll;
    bool carries;
    std::string line;
};

class NoMug : public BattleTest, public ::testing::WithParamInterface<NoMugCase> {};

// One roll is scripted and the goblin keeps all 40 hp, so neither a failed roll nor an empty
// inventory leads to a Mug attack.
TEST_P(NoMug, AfterAFailedSteal) {
    const NoMugCase& c = GetParam();
    learn(hero, Ability::Steal);
    learn(hero, Ability::Mug);
    if (c.carries) {
        opponent.inventory[0] = test::simpleItem(Category::Scroll, "Map");
    }
    startReady();
    rolls({c.roll});
    battle->steal();
    EXPECT_EQ(newLines(), Lines{c.line});
    EXPECT_EQ(opponent.hp, 40);
}

INSTANTIATE_TEST_SUITE_P(Battle, NoMug,
                         ::testing::Values(NoMugCase{"CouldNotSteal", 0, true, "Couldn't steal."},
                                           NoMugCase{"NothingToSteal", 99, false,
                                                     "Nothing to steal."}),
                         test::CaseName{});

// Sense writes no log line; it hands the goblin to the screen's showStatus, which the recording
// screen keeps by name.
TEST_F(BattleTest, SenseShowsTheOpponentAndUsesTheTurn) {
    learn(hero, Ability::Sense);
    startReady();
    EXPECT_EQ(battle->useAbility(BattleAbility::Sense), CommandResult::TurnUsed);
    EXPECT_EQ(screen.shown, Lines{"Goblin"});
    EXPECT_TRUE(newLines().empty());
    EXPECT_EQ(battle->heroGauge(), 0);
}

// Columns: the hero's Mag (skill power 12 + Mag), and the hp and mp Chakra restores out of a
// maximum of 200 hp and 50 mp.
struct ChakraCase {
    const char* what;
    int mag;
    int hpGain;
    int mpGain;
};

class Chakra : public BattleTest, public ::testing::WithParamInterface<ChakraCase> {};

// The rows fit a share of 15 % plus a third of the skill power, capped at 40 %, taken of each
// maximum and rounded down: Mag 62 gives power 74, 15 + 24 = 39 %, so 78 of 200 hp and 19 of 50 mp
// (19.5 rounded down).
TEST_P(Chakra, RestoresAShareOfTheMaximaAndEndsConcentration) {
    const ChakraCase& c = GetParam();
    learn(hero, Ability::Chakra);
    hero.mag = c.mag;
    hero.maxHp = 200;
    hero.hp = 1;
    hero.maxMp = 50;
    hero.mp = 0;
    startReady();
    // Set while the battle runs; Chakra must take away Concentrate and leave Haste.
    hero.enchantments = Enchantment::Concentrate | Enchantment::Haste;
    battle->chakra();
    EXPECT_EQ(newLines(), Lines{"You focus on yourself."});
    EXPECT_EQ(hero.hp, 1 + c.hpGain);
    EXPECT_EQ(hero.mp, c.mpGain);
    EXPECT_EQ(hero.enchantments, Enchantment::Haste);
}

INSTANTIATE_TEST_SUITE_P(Battle, Chakra,
                         ::testing::Values(ChakraCase{"NoSkillPower", -12, 30, 7},  // 15 %
                                           ChakraCase{"SkillPower30", 18, 50, 12},  // 25 %
                                           ChakraCase{"SkillPower74", 62, 78, 19},  // 39 %
                                           ChakraCase{"CappedAt75", 63, 80, 20},    // 40 %
                                           ChakraCase{"StaysCapped", 500, 80, 20}),
                         test::CaseName{});

// Hp rises from 49 only to 50 and full mp gains nothing: each gain is cut at its maximum.
TEST_F(BattleTest, ChakraStopsAtTheMaxima) {
    learn(hero, Ability::Chakra);
    hero.hp = 49;
    hero.maxMp = 10;
    hero.mp = 10;
    startReady();
    battle->chakra();
    EXPECT_EQ(hero.hp, 50);
    EXPECT_EQ(hero.mp, 10);
}

TEST_F(BattleTest, ConcentrateRaisesAccuracy) {
    learn(hero, Ability::Concentrate);
    startReady();
    battle->concentrate();
    EXPECT_EQ(newLines(), Lines{"You focus on your enemy."});
    EXPECT_EQ(hero.enchantments, Enchantment::Concentrate);
    EXPECT_EQ(hero.accuracy(), 73);  // 49 x 3 / 2
}

// Columns: the hero's Mag (skill power 12 + Mag against 11), the goblin's maximum and current mp,
// and the mp that pass to the hero (maximum 30, from 0).
struct OsmoseCase {
    const char* what;
    int mag;
    int opponentMaxMp;
    int opponentMp;
    int drained;
    int heroMp;
};

class Osmose : public BattleTest, public ::testing::WithParamInterface<OsmoseCase> {};

// The rows fit a share of the goblin's maximum mp equal to the hero's lead in skill power, kept
// between 1 % and 100 %, then raised to at least 1 mp and cut to what the goblin holds: Mag 9
// gives 21 against 11, and 10 % of 90 is 9. The goblin loses all that is drained even when the
// hero's 30 mp cannot take it.
TEST_P(Osmose, DrainsAShareOfTheOpponentsMaximum) {
    const OsmoseCase& c = GetParam();
    learn(hero, Ability::Osmose);
    hero.mag = c.mag;
    hero.maxMp = 30;
    hero.mp = 0;
    opponent.maxMp = c.opponentMaxMp;
    opponent.mp = c.opponentMp;
    startReady();
    battle->osmose();
    EXPECT_EQ(newLines(), Lines{"You absorb your enemy's magic."});
    EXPECT_EQ(opponent.mp, c.opponentMp - c.drained);
    EXPECT_EQ(hero.mp, c.heroMp);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, Osmose,
    ::testing::Values(OsmoseCase{"TenPercent", 9, 90, 90, 9, 9},
                      OsmoseCase{"AtLeastOnePercent", -20, 90, 90, 1, 1},
                      OsmoseCase{"AtLeastOneMp", 0, 50, 50, 1, 1},  // 1 % of 50 is 0
                      OsmoseCase{"AtMostAHundredPercent", 500, 20, 20, 20, 20},
                      OsmoseCase{"NoMoreThanTheOpponentHas", 49, 100, 6, 6, 6},
                      OsmoseCase{"NothingFromNothing", 49, 100, 0, 0, 0},
                      OsmoseCase{"WhatDoesNotFitIsLost", 500, 100, 100, 100, 30}),
    test::CaseName{});

// The goblin knows only skill 3, and the eight scripted rolls skip 3; all eight must be used, so
// Study makes eight tries before it gives up, and the hero learns nothing.
TEST_F(BattleTest, StudyTriesEightTimes) {
    learn(hero, Ability::Study);
    opponent.mimicSkills[3] = 1;
    startReady();
    rolls({0, 1, 2, 4, 5, 6, 7, 8});
    EXPECT_EQ(battle->study(), CommandResult::TurnUsed);
    EXPECT_EQ(newLines(), (Lines{"You study the Goblin.", "You didn't see anything."}));
    EXPECT_EQ(hero.mimicSkills, (std::array<std::uint8_t, kMimicSkillCount>{}));
}

// The second roll, 28, picks skill 12 and ends the study, so the goblin's skill 5 is never reached
// and only two rolls are used.
TEST_F(BattleTest, StudyStopsAtTheFirstSkillSeen) {
    learn(hero, Ability::Study);
    opponent.mimicSkills[12] = 1;
    opponent.mimicSkills[5] = 1;
    startReady();
    rolls({0, 16 + 12});  // remainders 0, then 12
    battle->study();
    EXPECT_EQ(newLines(), (Lines{"You study the Goblin.", "You saw something interesting."}));
    EXPECT_TRUE(hero.hasMimicSkill(12));
    EXPECT_FALSE(hero.hasMimicSkill(5));
}

}  // namespace
}  // namespace korvo
