#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "Fighters.h"
#include "Random.h"
#include "TestItems.h"
#include "battle/BattleSide.h"
#include "model/ItemDatabase.h"

namespace korvo {
namespace {

using test::fighter;

TEST(BattleSide, CreationClearsTheOwnEnchantmentsButNotTheWornOnes) {
    Character hero = fighter("Hero", 20);
    hero.enchantments = Enchantment::All;
    hero.equipment[Slot::Armor] = test::armor("Mail");
    hero.equipment[Slot::Armor].enchantments = Enchantment::Regen;
    ScriptedRandom random;
    const ItemDatabase items;
    const BattleSide side(hero, items, random);
    EXPECT_EQ(hero.enchantments, 0);
    EXPECT_EQ(hero.effectiveEnchantments(Enchantment::All), Enchantment::Regen);
    EXPECT_FALSE(side.parrying());
}

TEST(BattleSide, ReleaseClearsTheBattleOnlyAilmentsAndEveryEnchantment) {
    Character hero = fighter("Hero", 20);
    ScriptedRandom random;
    const ItemDatabase items;
    BattleSide side(hero, items, random);
    hero.ailments = Ailment::All;
    hero.enchantments = Enchantment::All;
    side.release();
    // Sleep, Ailment5, Blind, Stun, Ailment10 and Slow go; Poison, Curse, Bind, Silence, Venom,
    // Illness, Toad, Death, Undead and Stone stay.
    EXPECT_EQ(hero.ailments, 0xF28F);
    EXPECT_EQ(hero.enchantments, 0);
}

TEST(BattleSide, DefeatedAtNoHpOrByDeath) {
    Character hero = fighter("Hero", 20);
    ScriptedRandom random;
    const ItemDatabase items;
    const BattleSide side(hero, items, random);
    hero.hp = 1;
    EXPECT_FALSE(side.isDefeated());
    hero.ailments = Ailment::Death;
    EXPECT_TRUE(side.isDefeated());
    hero.ailments = 0;
    hero.hp = 0;
    EXPECT_TRUE(side.isDefeated());
}

TEST(BattleSide, DamageStopsAtZeroHp) {
    Character hero = fighter("Hero", 20);
    ScriptedRandom random;
    const ItemDatabase items;
    BattleSide side(hero, items, random);
    side.takeDamage(7);
    EXPECT_EQ(hero.hp, 13);
    side.takeDamage(14);
    EXPECT_EQ(hero.hp, 0);
}

// --- Building a weapon attack ---

Item bow() {
    Item launcher = test::launcher(1, 2, 4);  // two dice of 4
    launcher.elements = Element::Wind;
    launcher.ailments = Ailment::Blind;
    return launcher;
}

Item arrows(int count) {
    Item stack = test::ammunition(7, count, 2, 5);  // the arrows' own 5 is not rolled
    stack.elements = Element::Fire;
    stack.ailments = Ailment::Poison;
    return stack;
}

// Columns: right hand, left hand, rolls (dice, then the hit roll), the attack built, and the
// pieces of ammunition left in the right hand (-1: none was there).
struct AttackCase {
    const char* what;
    Item right;
    Item left;
    std::vector<int> rolls;
    AttackResult expected;
    int piecesLeft;
};

class PrepareAttack : public ::testing::TestWithParam<AttackCase> {};

TEST_P(PrepareAttack, RollsTheDiceThenTheHit) {
    const AttackCase& c = GetParam();
    Character hero = fighter("Hero", 20);  // Pow 10, accuracy 49
    hero.equipment[Slot::RightHand] = c.right;
    hero.equipment[Slot::LeftHand] = c.left;
    ScriptedRandom random(c.rolls);
    const ItemDatabase items;
    BattleSide side(hero, items, random);

    EXPECT_EQ(side.prepareAttack(), c.expected);
    EXPECT_EQ(random.remaining(), 0u);
    const Item& right = hero.equipment[Slot::RightHand];
    if (c.piecesLeft >= 0) {
        EXPECT_EQ(right.sides, c.piecesLeft);
    }
}

const Item kSword = [] {
    Item sword = test::weapon("Sword", 0, 2, 6);
    sword.elements = Element::Holy;
    sword.ailments = Ailment::Curse;
    return sword;
}();

INSTANTIATE_TEST_SUITE_P(
    BattleSide, PrepareAttack,
    ::testing::Values(
        AttackCase{"EmptyHandHitsWithPow", Item{}, Item{}, {48}, {.damage = 10}, -1},
        AttackCase{"EmptyHandMisses", Item{}, Item{}, {49}, {.missed = true}, -1},
        // 10 Pow + 2 dice, each 1 to 6: 2 + (5 + 0).
        AttackCase{"WeaponAddsItsDice",
                   kSword,
                   Item{},
                   {5, 6, 0},
                   {.elements = Element::Holy, .effects = Ailment::Curse, .damage = 17},
                   -1},
        AttackCase{"WeaponMissesWithoutElementsOrEffects",
                   kSword,
                   Item{},
                   {5, 6, 99},
                   {.missed = true},
                   -1},
        // Mended: a die without sides is not rolled, so only the hit roll is made.
        AttackCase{"DiceWithoutSidesAreNotRolled",
                   test::weapon("Stick", 0, 3, 0),
                   Item{},
                   {0},
                   {.damage = 13},
                   -1},
        // A shot: 10 Pow + the bow's 2 dice of 4 (3 + 1, plus 2); both items' bits.
        AttackCase{"ShotRollsTheLaunchersDice",
                   arrows(5),
                   bow(),
                   {3, 1, 0},
                   {.elements = Element::Fire | Element::Wind,
                    .effects = Ailment::Poison | Ailment::Blind,
                    .damage = 16},
                   4},
        AttackCase{"MissedShotStillCostsAPiece", arrows(5), bow(), {0, 0, 49}, {.missed = true}, 4},
        AttackCase{"LastPieceEmptiesTheHand",
                   arrows(1),
                   bow(),
                   {0, 0, 0},
                   {.elements = Element::Fire | Element::Wind,
                    .effects = Ailment::Poison | Ailment::Blind,
                    .damage = 12},
                   0}),
    test::CaseName{});

TEST(BattleSide, AfterTheLastArrowTheBowIsABareHand) {
    Character hero = fighter("Hero", 20);
    hero.equipment[Slot::RightHand] = arrows(1);
    hero.equipment[Slot::LeftHand] = bow();
    ScriptedRandom random({0, 0, 0, 0});
    const ItemDatabase items;
    BattleSide side(hero, items, random);
    side.prepareAttack();
    EXPECT_TRUE(hero.equipment[Slot::RightHand].isEmpty());
    // The bow alone is no shot; the empty right hand gives a blow of Pow only.
    EXPECT_EQ(side.prepareAttack(), (AttackResult{.damage = 10}));
    EXPECT_EQ(random.remaining(), 0u);
}

// --- What one weapon attack can deal ---

// Columns: Pow, right hand, left hand, the least and the most one attack deals.
struct DamageCase {
    const char* what;
    int pow;
    Item right;
    Item left;
    DamageRange expected;
};

class AttackDamage : public ::testing::TestWithParam<DamageCase> {};

// The range is what the attack itself builds: with every die at its lowest and at its highest.
TEST_P(AttackDamage, IsWhatTheAttackBuildsWithTheLowestAndHighestDice) {
    const DamageCase& c = GetParam();
    Character hero = fighter("Hero", 20);
    hero.pow = c.pow;
    hero.equipment[Slot::RightHand] = c.right;
    hero.equipment[Slot::LeftHand] = c.left;
    EXPECT_EQ(attackDamage(hero), c.expected);

    const bool shot = c.right.isRange() && c.left.isRange();
    const Item& rolled = shot ? c.left : c.right;
    const int dice = rolled.sides >= 1 ? std::max(rolled.dice, 0) : 0;
    for (const auto& [face, damage] : {std::pair{0, c.expected.least},
                                       std::pair{std::max(rolled.sides - 1, 0), c.expected.most}}) {
        Character attacker = hero;
        std::vector<int> rolls(static_cast<std::size_t>(dice), face);
        rolls.push_back(0);  // the hit roll
        ScriptedRandom random(rolls);
        const ItemDatabase items;
        BattleSide side(attacker, items, random);
        EXPECT_EQ(side.prepareAttack().damage, damage) << "dice at " << face;
        EXPECT_EQ(random.remaining(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BattleSide, AttackDamage,
    ::testing::Values(
        // A new hero's bare hands deal nothing, though the status screen reads "Damage 1-1".
        DamageCase{"BareHandsDealPowOnly", 0, Item{}, Item{}, {0, 0}},
        // Pow 20 and one die of 8: 21 to 28; the status screen says 8-16 (Pow / 5 + 1, plus).
        DamageCase{
            "WeaponAddsPowAndItsDice", 20, test::weapon("Longsword", 1, 1, 8, 2), Item{}, {21, 28}},
        DamageCase{"TwoDiceOfSix", 10, kSword, Item{}, {12, 22}},
        DamageCase{"ShotRollsTheLaunchersDice", 10, arrows(5), bow(), {12, 18}},
        DamageCase{"ABowAloneIsABlowWithItsDice", 10, bow(), Item{}, {12, 18}},
        DamageCase{
            "DiceWithoutSidesCountOnce", 10, test::weapon("Stick", 0, 3, 0), Item{}, {13, 13}},
        DamageCase{
            "NegativeDiceRollNothing", 10, test::weapon("Cursed", 0, -2, 6), Item{}, {8, 8}}),
    test::CaseName{});

}  // namespace
}  // namespace korvo
