// korvo-sim career: the policies' choices, a whole career with known rolls, reloads and a stuck
// career, and careers that do not depend on how many run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Career.h"
#include "CareerReport.h"
#include "Choices.h"
#include "Jobs.h"
#include "JsonReaders.h"
#include "KorvoJson.h"
#include "Policy.h"
#include "Program.h"
#include "TempFolder.h"
#include "TestItems.h"
#include "Town.h"
#include "battle/BattleScreen.h"
#include "data/ItemFile.h"
#include "data/OpponentDatabase.h"
#include "town/Apothecary.h"
#include "town/Shop.h"

namespace korvo {
namespace {

using sim::Climb;

// A generator that always rolls the same value. With 40 every blow hits and nothing evades, the
// draw is always the group's first entry, an ore is 41 in size, and an opponent never acts
// (40 % 3 is not 0); with 42 an opponent acts and attacks whenever its gauge is full.
class SteadyRandom final : public Random {
public:
    explicit SteadyRandom(int value) : value_(value) {}
    int rand() override { return value_; }

private:
    int value_;
};

// The shop: a Kitchen Knife (entry 1) on the Equipment page and an Herb Poultice (entry 3) first
// on the Healing page; every other stock entry lies past the database and stands empty.
std::vector<Item> townItems() {
    std::vector<Item> items(4);
    items[1] = Item{.dice = 1,
                    .sides = 3,
                    .plus = 1,
                    .value = 20,
                    .category = Category::Weapon,
                    .name = "Kitchen Knife"};
    items[2] = Item{.value = 0, .category = Category::Nothing};
    items[3] = Item{.dice = 4, .value = 6, .category = Category::Medicine, .name = "Herb Poultice"};
    return items;
}

// Fifteen rats that cannot hurt anyone (bare paws, Pow 0) and fall to one blow, each carrying
// a tin nugget whose size is rolled on every visit.
std::vector<Character> harmlessRats() {
    Character rat;
    rat.name = "Rat";
    rat.hp = rat.maxHp = 1;
    rat.spd = 1;
    rat.points = 10;
    rat.inventory[0] = Item{.dice = 1, .sides = 1, .category = Category::Ore, .name = "Tin"};
    return std::vector<Character>(15, rat);
}

// Fifteen bears the new hero cannot beat.
std::vector<Character> deadlyBears() {
    Character bear;
    bear.name = "Bear";
    bear.hp = bear.maxHp = 500;
    bear.pow = 60;
    bear.spd = 9;
    return std::vector<Character>(15, bear);
}

Item heroKnife() {
    return townItems()[1];
}

// ---- The policies' choices ----

// Columns: base HP, Pow, Spd; the step taken next. HP and Pow go first at their own prices; Spd
// only when three of its steps cost less than the cheaper of the two.
TEST(CareerPolicies, FighterTrainsHpAndPowFirstThenSpd) {
    struct Case {
        int hp, pow, spd;
        Statistic next;
    };
    // clang-format off
    const Case cases[] = {
        {5,  0, 2, Statistic::Hp},   // HP 5 costs 0
        {6,  0, 2, Statistic::Hp},   // HP 1 ties Pow 1: HP first
        {7,  0, 2, Statistic::Pow},  // HP 3 against Pow 1
        {8,  2, 2, Statistic::Spd},  // HP 6, Pow 9, Spd 1 (weighed 3)
        {8,  2, 3, Statistic::Hp},   // Spd 4 weighs 12
        {20, 9, 3, Statistic::Spd},  // Spd 4 weighs 12 against Pow 100
        {20, 9, 7, Statistic::Pow},  // HP 120, Pow 100, Spd 36 weighs 108
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = c.hp;
        hero.pow = c.pow;
        hero.spd = c.spd;
        EXPECT_EQ(sim::nextFighterStep(hero), c.next) << c.hp << " " << c.pow << " " << c.spd;
    }
}

Climb climbOf(const std::vector<std::pair<int, int>>& winsAndFights) {
    Climb climb;
    for (std::size_t group = 0; group < winsAndFights.size(); ++group) {
        const auto [wins, fights] = winsAndFights[group];
        for (int i = 0; i < fights; ++i) {
            climb.record(static_cast<int>(group), i < fights - wins ? false : true);
        }
    }
    return climb;
}

// Columns: the policy, wins and fights per group (latest 20 counted), the fight number, the
// group chosen. The Robots and on, who draw from every entry, come before the Warriors, who
// draw only from the strongest.
TEST(CareerPolicies, ClimbToTheHardestGroupWonOftenEnough) {
    struct Case {
        const char* policy;
        std::vector<std::pair<int, int>> results;
        int battle;
        int group;
    };
    // clang-format off
    const Case cases[] = {
        {"plain",   {},                        0, 0},  // a new hero starts with the Ruffians
        {"plain",   {{19, 19}},               19, 0},  // 20 fights before a rate counts
        {"plain",   {{12, 20}},               20, 0},  // 60 %: the Fighters are tried...
        {"plain",   {{12, 20}},               21, 1},  // ...every second fight at first
        {"plain",   {{11, 20}},               21, 0},  // 55 % is not enough
        {"careful", {{12, 20}},               20, 0},  // the careful try at 60 %...
        {"careful", {{12, 20}},               21, 1},
        {"careful", {{11, 20}},               21, 0},
        {"careful", {{16, 20}, {12, 20}},     23, 0},  // ...but move up only at 80 %
        {"careful", {{16, 20}, {12, 20}},     24, 1},
        {"careful", {{16, 20}, {16, 20}},     22, 1},
        {"careful", {{16, 20}, {16, 20}},     21, 2},
        {"plain",   {{20, 20}, {5, 20}},      23, 0},  // a group lost is tried every fifth fight
        {"plain",   {{20, 20}, {5, 20}},      24, 1},
        {"plain",   {{20, 20}, {12, 30}},     21, 2},  // the latest 20: 12 won, so on
        {"plain",   {{20, 20}, {20, 20}, {20, 20}},          21, 4},  // after the Beasts, the
        {"plain",   {{20, 20}, {20, 20}, {20, 20}, {}, {20, 20}}, 21, 3},  // Robots, then the
        {"plain",   {{20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}}, 7, 3},  // Warriors
        {"reckless", {},                       0, 0},  // the reckless start low too,
        {"reckless", {{10, 20}},              20, 1},  // but won half the time is beaten:
        {"reckless", {{10, 20}},              23, 1},  // the next group, every fight,
        {"reckless", {{9, 20}},               21, 0},
        {"reckless", {{20, 20}, {2, 20}},     24, 1},  // never back to a beaten one
        {"reckless", {{20, 20}, {10, 20}, {10, 20}, {}, {10, 20}}, 21, 3},
        {"reckless", {{20, 20}, {20, 20}, {20, 20}, {10, 20}, {10, 20}}, 21, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto policy = sim::findPolicy(c.policy)->make();
        EXPECT_EQ(policy->chooseGroup(climbOf(c.results), c.battle), c.group)
            << c.policy << " at fight " << c.battle;
    }
}

// Spoils: an upgrade of what is worn first, else the most valuable item to sell.
TEST(CareerPolicies, SpoilsTakeAnUpgradeElseTheDearestItem) {
    const ItemDatabase database(townItems());
    Character hero;
    hero.equipment[Slot::RightHand] = heroKnife();
    Character opponent;
    opponent.equipment[Slot::RightHand] = test::weapon("Twig", 0, 1, 2);  // worse, worth 30
    opponent.inventory[0] = Item{.value = 50, .category = Category::Scroll, .name = "Scroll"};
    opponent.inventory[1] =
        Item{.value = 5, .category = Category::Armor, .subtype = 1, .name = "Rag"};
    const auto plain = sim::findPolicy("plain")->make();
    // clang-format off
    struct Case { const char* what; Item extra; int slot; };
    const Case cases[] = {
        {"nothing better: the dearest",   Item{},                          5},
        {"a better weapon",               test::weapon("Axe", 0, 2, 6),    7},
    };
    // clang-format on
    for (const Case& c : cases) {
        Character beaten = opponent;
        beaten.inventory[2] = c.extra;
        EXPECT_EQ(plain->chooseSpoils(hero, beaten, database), c.slot) << c.what;
    }
    opponent.inventory[1].dice = 3;  // now a real armour: worth more than the scroll to him
    EXPECT_EQ(plain->chooseSpoils(hero, opponent, database), 6);
}

// What the hero presses when his turn comes. Columns: the policy, hp of 30, whether he carries a
// poultice; whether he drinks it, parries or attacks (the opponent's hp tells).
TEST(CareerPolicies, InBattleDrinkBelowAThirdAndTheCarefulDrinkOrParryBelowHalf) {
    const ItemDatabase database(townItems());
    struct Case {
        const char* policy;
        int hp;
        bool poultice;
        bool drinks, parries;
    };
    // clang-format off
    const Case cases[] = {
        {"plain",       9, true,  true,  false},  // below a third: the poultice
        {"plain",       9, false, false, false},  // nothing to drink: attack
        {"plain",      10, true,  false, false},  // a third is not below it
        {"careful",     9, true,  true,  false},
        {"careful",    14, true,  true,  false},  // below half: drink...
        {"careful",    14, false, false, true},   // ...or parry when there is nothing
        {"careful",    15, true,  false, false},
        {"careful",    15, false, false, false},
        {"spellcaster", 9, true,  true,  false},
        {"attacker",    9, true,  false, false},  // the attacker only attacks
        {"caster",      9, true,  true,  false},  // no Magic yet: as plain
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = 30;
        hero.hp = c.hp;
        hero.spd = 9;
        hero.equipment[Slot::RightHand] = heroKnife();
        if (c.poultice) {
            hero.inventory[0] = townItems()[3];
        }
        Character rat = harmlessRats()[0];
        rat.hp = rat.maxHp = 50;
        SteadyRandom random(40);
        ScriptedPrompt prompt({}, Unscripted::DefaultButton);
        HeadlessScreen screen;
        Battle battle(hero, rat, database, random, prompt, screen);
        while (!battle.isEnabled(Command::Attack)) {
            battle.tick();
        }
        sim::findPolicy(c.policy)->make()->act(battle);
        const std::string what = std::string(c.policy) + " at " + std::to_string(c.hp);
        EXPECT_EQ(battle.hero().inventory[0].isEmpty(), !c.poultice || c.drinks) << what;
        EXPECT_EQ(battle.heroSide().parrying(), c.parries) << what;
        EXPECT_EQ(battle.opponent().hp < 50, !c.drinks && !c.parries) << what;
    }
}

// Each player's habits in town, read from its events: over 30 battles of a new hero against
// harmless rats, or in one visit of a hero with 1 HP of 30 and too little money for the
// apothecary's full heal. Columns: the policy, whether hurt; beginnings some line must have, and
// beginnings no line may have.
TEST(CareerPolicies, EachPlayerKeepsItsHabitsInTown) {
    struct Case {
        const char* policy;
        bool hurt;
        std::vector<std::string> some, none;
    };
    // clang-format off
    const Case cases[] = {
        {"plain",    true,  {"buy Herb Poultice", "use Herb Poultice"}, {"Heal HP"}},
        {"thrifty",  true,  {"Heal HP for 10"},   {"use Herb Poultice"}},  // all the money buys
        {"plain",    false, {"buy Kitchen Knife", "learn Use Shield"},  {"learn Magic"}},
        {"hoarder",  false, {"sell Tin", "train Pow", "buy Herb Poultice"},
                            {"buy Kitchen Knife", "use Kitchen Knife", "learn"}},
        {"caster",   false, {"learn Magic", "learn Fireball", "train Mag", "train MP"},
                            {"train HP", "train Pow", "train Spd"}},
    };
    // clang-format on
    const ItemDatabase database(townItems());
    for (const Case& c : cases) {
        std::vector<std::string> events;
        const auto policy = sim::findPolicy(c.policy)->make();
        if (c.hurt) {
            Character hero;
            hero.maxHp = 30;
            hero.hp = 1;
            hero.money = 10;
            ASSERT_GT(curePrice(hero, Cure::HealHp), hero.money);
            sim::Town town(hero, database, &events);
            policy->prepare(town);
        } else {
            SteadyRandom random(40);
            sim::playCareer(*policy, harmlessRats(), database, {.battles = 30, .events = &events},
                            random);
        }
        const auto has = [&](const std::string& start) {
            return std::any_of(events.begin(), events.end(),
                               [&](const std::string& line) { return line.starts_with(start); });
        };
        for (const std::string& start : c.some) {
            EXPECT_TRUE(has(start)) << c.policy << ": " << start;
        }
        for (const std::string& start : c.none) {
            EXPECT_FALSE(has(start)) << c.policy << ": " << start;
        }
    }
}

// A battle against a rat of `ratHp` that waits for the hero's first turn.
struct FirstTurn {
    FirstTurn(const Character& fighter, int ratHp) : hero(fighter), rat(harmlessRats()[0]) {
        rat.hp = rat.maxHp = ratHp;
        battle.emplace(hero, rat, items, random, prompt, screen);
        while (!battle->isEnabled(Command::Attack)) {
            battle->tick();
        }
    }
    Character hero;
    Character rat;
    const ItemDatabase items{townItems()};
    SteadyRandom random{40};
    ScriptedPrompt prompt{{}, Unscripted::DefaultButton};
    HeadlessScreen screen;
    std::optional<Battle> battle;
};

// The careful carry a cure for blindness and take it when blinded, unless hurt below half.
// Columns: the policy, hp of 30, blind; whether the drops are taken.
TEST(CareerPolicies, TheCarefulCureBlindnessInBattle) {
    struct Case {
        const char* policy;
        int hp;
        bool blind, cured;
    };
    // clang-format off
    const Case cases[] = {
        {"careful", 30, true,  true},
        {"careful", 30, false, false},  // nothing to cure: attack
        {"careful", 14, true,  false},  // below half the poultice comes first
        {"plain",   30, true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = 30;
        hero.hp = c.hp;
        hero.spd = 9;
        hero.ailments = c.blind ? Ailment::Blind : 0;
        hero.equipment[Slot::RightHand] = heroKnife();
        hero.inventory[0] = Item{.ailments = Ailment::Blind,
                                 .value = 10,
                                 .category = Category::Medicine,
                                 .name = "Eyebright Drops"};
        hero.inventory[1] = townItems()[3];
        FirstTurn turn(hero, 50);
        sim::findPolicy(c.policy)->make()->act(*turn.battle);
        const std::string what = std::string(c.policy) + " at " + std::to_string(c.hp);
        EXPECT_EQ(turn.battle->hero().inventory[0].isEmpty(), c.cured) << what;
        EXPECT_EQ(turn.battle->hero().hasAilment(Ailment::Blind), c.blind && !c.cured) << what;
    }
}

// The caster casts the strongest spell its MP allows at every turn, whatever the opponent; with
// too little MP for any, it drinks MP medicine, else attacks. Columns: MP, whether it
// carries the tea; the MP left after the turn, whether the tea is drunk.
TEST(CareerPolicies, TheCasterCastsAtEveryTurn) {
    struct Case {
        int mp;
        bool tea;
        int mpLeft;
        bool drinks;
    };
    // clang-format off
    const Case cases[] = {
        {12, true, 0, false},  // the Meteor: the Fireblast's dice, doubled
        {8, true,  4, false},  // the Fireblast, even at a rat one Fireball would fell
        {3, true,  2, false},  // the Fireball
        {0, true,  6, true},   // the tea: 4 MP, half again without Chemist
        {0, false, 0, false},  // an attack
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = hero.hp = 30;
        hero.spd = 9;
        hero.mag = 10;
        hero.equipment[Slot::RightHand] = heroKnife();
        hero.maxMp = 12;
        hero.mp = c.mp;
        hero.abilities[static_cast<std::size_t>(Ability::Magic)] = 1;
        hero.spells[0][0] = hero.spells[1][0] = hero.spells[1][7] = 1;
        if (c.tea) {
            hero.inventory[0] =
                Item{.sides = 4, .value = 10, .category = Category::Medicine, .name = "Mana Tea"};
        }
        FirstTurn turn(hero, 20);
        sim::findPolicy("caster")->make()->act(*turn.battle);
        const Battle& battle = *turn.battle;
        EXPECT_EQ(battle.hero().mp, c.mpLeft) << c.mp;
        EXPECT_EQ(battle.hero().inventory[0].isEmpty(), !c.tea || c.drinks) << c.mp;
        EXPECT_EQ(battle.opponent().hp < 20, !c.drinks) << c.mp;
    }
}

// The spellcaster casts the strongest fire spell whose casts, with the MP left, could finish the
// opponent, else the one that does the most with all the MP. Mag 10: a Fireball (1 MP) does 44
// on average, a Fireblast (4 MP) 86. Columns: MP, the rat's hp; the MP left after the turn.
TEST(CareerPolicies, TheSpellcasterMakesTheMostOfItsMp) {
    struct Case {
        int mp, ratHp, mpLeft;
    };
    // clang-format off
    const Case cases[] = {
        {8, 500, 7},  // 8 Fireballs do 352, 2 Fireblasts 172: the Fireball
        {8, 150, 4},  // both could finish it: the Fireblast
        {3, 100, 2},  // too little MP for a Fireblast
        {0, 100, 0},  // no MP: an attack
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = hero.hp = 30;
        hero.spd = 9;
        hero.mag = 10;
        hero.maxMp = 12;
        hero.mp = c.mp;
        hero.abilities[static_cast<std::size_t>(Ability::Magic)] = 1;
        hero.spells[0][0] = hero.spells[1][0] = hero.spells[1][7] = 1;
        FirstTurn turn(hero, c.ratHp);
        sim::findPolicy("spellcaster")->make()->act(*turn.battle);
        EXPECT_EQ(turn.battle->hero().mp, c.mpLeft) << c.mp << " MP against " << c.ratHp;
    }
}

// A caster with Pow 0 takes up the shop's sling once its two dice beat the knife and sling and
// stones cost at most a fifth of his money, and keeps 40 stones in hand. Columns: money, the
// stones already in hand (0: the knife is worn); the stones in hand afterwards.
TEST(CareerPolicies, TheSpellcasterShootsWhenTheSlingBeatsHisWeapon) {
    std::vector<Item> items = townItems();
    items.resize(30);
    items[28] = Item{.dice = 2,
                     .sides = 4,
                     .value = 35,
                     .category = Category::Range,
                     .subtype = 0,
                     .name = "Shepherd's Sling"};
    items[29] = Item{.dice = 1,
                     .sides = 10,
                     .value = 1,
                     .category = Category::Range,
                     .subtype = Subtype::AmmunitionAfterLauncher,
                     .name = "Sling Stones"};
    const ItemDatabase database(items);
    struct Case {
        int money, stones, stonesAfter;
    };
    // clang-format off
    const Case cases[] = {
        {1000,  0, 40},  // sling and 4 stacks of 10
        {224,   0,  0},  // 45 is more than a fifth of it: the knife stays
        {1000, 35, 45},  // topped up a stack at a time
        {1000, 40, 40},
        {5,     5,  5},  // no money for more
    };
    // clang-format on
    for (const Case& c : cases) {
        Character hero;
        hero.maxHp = hero.hp = 30;
        hero.money = c.money;
        if (c.stones == 0) {
            hero.equipment[Slot::RightHand] = heroKnife();
        } else {
            hero.equipment[Slot::LeftHand] = database.entry(28);
            hero.equipment[Slot::RightHand] = database.entry(29);
            hero.equipment[Slot::RightHand].sides = c.stones;
        }
        sim::Town town(hero, database);
        sim::findPolicy("spellcaster")->make()->prepare(town);
        const Item& hand = hero.equipment[Slot::RightHand];
        EXPECT_EQ(hand.name == "Sling Stones" ? hand.sides : 0, c.stonesAfter) << c.money;
        EXPECT_EQ(hero.equipment[Slot::LeftHand].isLauncher(), c.stonesAfter > 0) << c.money;
    }
}

// The caster restores MP where it is cheaper per MP: at the apothecary ((Mag + 1) / 2 a point)
// or with the shop's MP medicine, whose price and strength come from the content (a tea of 8
// sides restores 12 MP without Chemist). Columns: Mag, the tea's price; whether he bought tea.
TEST(CareerPolicies, TheSpellcasterRestoresMpWhereTheContentMakesItCheaper) {
    struct Case {
        int mag, teaPrice;
        bool tea;
    };
    // clang-format off
    const Case cases[] = {
        {0, 10, false},  // 1 for 2 MP at the apothecary against 10 for 12
        {1, 10, true},   // 1 a point against 10 for 12
        {1, 12, false},  // 12 for 12: a tie goes to the apothecary
        {9, 40, true},   // 5 a point against 40 for 12
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<Item> items = townItems();
        items.resize(12);
        // The Healing page's fourth button.
        items[11] = Item{
            .sides = 8, .value = c.teaPrice, .category = Category::Medicine, .name = "Mana Tea"};
        const ItemDatabase database(items);
        Character hero;
        hero.maxHp = hero.hp = 30;
        hero.mag = c.mag;
        hero.maxMp = 12;
        hero.money = 1000;
        std::vector<std::string> events;
        sim::Town town(hero, database, &events);
        sim::findPolicy("spellcaster")->make()->prepare(town);
        EXPECT_EQ(std::count(events.begin(), events.end(),
                             "buy Mana Tea for " + std::to_string(c.teaPrice)),
                  c.tea ? 1 : 0)
            << c.mag << " " << c.teaPrice;
        EXPECT_EQ(hero.mp, 12) << c.mag << " " << c.teaPrice;
    }
}

// ---- The town's answers ----

// The town counts what the game's operations say they did. A free item refused for want of room
// is not bought (a career once asked for it for ever); an ability known already counts as
// learned, and is not noted again.
TEST(CareerTown, CountsOnlyWhatTheGameDid) {
    std::vector<Item> items = townItems();
    items[3].value = 0;  // a free Herb Poultice
    const ItemDatabase database(items);
    const sim::StockPlace poultice{ShopStock::Healing, 0};
    Character hero;
    Item letter = test::simpleItem(Category::Scroll, "Letter");
    letter.value = 0;
    hero.inventory.fill(letter);
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::Sense))] = 1;
    std::vector<std::string> events;
    sim::Town town(hero, database, &events);

    EXPECT_FALSE(town.buy(poultice));
    EXPECT_TRUE(town.learn(Ability::Sense));
    EXPECT_FALSE(town.learn(Ability::Chemist));  // 350 points of 40
    EXPECT_FALSE(town.sell(0));                  // a letter is worth nothing
    hero.inventory[4] = Item{};
    EXPECT_TRUE(town.buy(poultice));
    EXPECT_TRUE(town.use(4));

    EXPECT_EQ(events, (std::vector<std::string>{"buy Herb Poultice for 0", "use Herb Poultice"}));
    EXPECT_EQ(town.bought(), sim::StockEntries().set(3));
}

// The town counts what its actions took, as their answers say: the shop's price, the points of
// a step and of a lesson, the apothecary's price (for a partial heal, what the money bought). A
// sale, a refusal and a lesson known already take nothing.
TEST(CareerTown, CountsWhatItsActionsTook) {
    const ItemDatabase database(townItems());
    Character hero;  // 50 $, 40 points, HP 5
    hero.hp = 1;
    hero.abilities[static_cast<std::size_t>(abilityIndex(Ability::Sense))] = 1;
    sim::Town town(hero, database);

    EXPECT_TRUE(town.buy({ShopStock::Healing, 0}));  // 6 $
    EXPECT_TRUE(town.sell(0));
    EXPECT_TRUE(town.train(Statistic::Hp));  // 0 points
    EXPECT_TRUE(town.train(Statistic::Hp));  // 1 point
    EXPECT_TRUE(town.learn(Ability::Sense));
    EXPECT_TRUE(town.learn(Ability::Steal));  // 20 points
    EXPECT_FALSE(town.learn(Ability::Chemist));
    EXPECT_EQ(town.moneySpent(), 6);
    EXPECT_EQ(town.pointsSpent(), 21);

    hero.money = curePrice(hero, Cure::HealHp) - 1;
    EXPECT_FALSE(town.cure(Cure::HealHp));
    const PartialHeal offer = partialHealOffer(hero);
    ASSERT_GT(offer.price, 0);
    EXPECT_TRUE(town.cure(Cure::HealHp, WhenShort::OfferWhatMoneyBuys));
    EXPECT_EQ(town.moneySpent(), 6 + offer.price);
    EXPECT_EQ(town.pointsSpent(), 21);
}

// ---- Whole careers ----

// Every purchase, training and battle of three fights against harmless rats, each line checked
// against the game's prices: the knife (20 of 50 $), the herb poultices kept for battle (one
// while it costs at most a fifth of the money), the training steps by the points' prices, the
// spoils (the tin nugget, 1 x 41) sold at half.
TEST(Career, KnownRollsGiveAKnownCareer) {
    const ItemDatabase database(townItems());
    std::vector<std::string> events;
    SteadyRandom random(40);
    const auto plain = sim::findPolicy("plain")->make();
    const sim::CareerRecord record = sim::playCareer(*plain, harmlessRats(), database,
                                                     {.battles = 3, .events = &events}, random);
    const std::vector<std::string> expected = {
        "buy Kitchen Knife for 20",  // 50 -> 30 $
        "use Kitchen Knife",
        "buy Herb Poultice for 6",  // 6 x 5 <= 30; the second would need 30 of 24
        "train HP for 0",           // 40 points: HP 5 -> 6
        "train HP for 1",           // HP 6 -> 7 (ties Pow 0 -> 1)
        "train Pow for 1",          // HP 7 -> 8 would cost 3
        "train HP for 3",           // Pow 1 -> 2 costs 4; Spd 2 -> 3 weighs 3, no less
        "train Spd for 1",          // HP 8 -> 9 costs 6, Pow 4, Spd weighs 3
        "train Pow for 4",          // Spd 3 -> 4 weighs 12
        "train HP for 6",           // against Pow 2 -> 3 for 9
        "train Pow for 9",          // against HP 9 -> 10 for 10
        "train HP for 10",          // against Pow 16
        "train Spd for 4",          // HP 15, Pow 16, Spd weighs 12: 1 point left
        "battle 1: Ruffians, Rat, won",
        "sell Tin for 20",          // the nugget rolled 41: 44 $
        "buy Herb Poultice for 6",  // the second one now costs no more than a fifth
        "battle 2: Ruffians, Rat, won",
        "sell Tin for 20",
        "train HP for 15",  // 21 points
        "battle 3: Ruffians, Rat, won",
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(record.battles, 3);
    EXPECT_EQ(record.deaths[0], 0);
    EXPECT_EQ(record.bought, sim::StockEntries().set(1).set(3));
}

// A hero who cannot win falls every time, goes back to his save each time, and after 50
// reloads in a row the career is reported stuck; its battles not fought are sampled as it was
// last sampled.
TEST(Career, FallsReloadTheSaveUntilTheCareerIsStuck) {
    const ItemDatabase database(townItems());
    SteadyRandom random(42);
    const auto plain = sim::findPolicy("plain")->make();
    std::vector<sim::CareerSample> samples;
    const sim::CareerRecord record =
        sim::playCareer(*plain, deadlyBears(), database,
                        {.battles = 500,
                         .sampled =
                             [&](int i, const sim::CareerSample& sample) {
                                 EXPECT_EQ(i, static_cast<int>(samples.size()));
                                 samples.push_back(sample);
                             }},
                        random);
    ASSERT_EQ(samples.size(), 50u);
    EXPECT_EQ(samples[49], samples[4]);
    EXPECT_TRUE(record.stuck);
    EXPECT_EQ(record.battles, sim::kStuckReloads);
    EXPECT_EQ(record.deaths[0], sim::kStuckReloads);
    EXPECT_EQ(record.battlesLost[0], sim::kStuckReloads);
    EXPECT_EQ(record.reached[0][0], 0);
}

// The rats are always beaten: the running win rate reaches 50 % and 80 % with the 20th fight,
// and from then on every second fight tries the next group.
TEST(Career, MilestonesAndTheClimbFollowTheWins) {
    const ItemDatabase database(townItems());
    SteadyRandom random(40);
    const auto plain = sim::findPolicy("plain")->make();
    int samples = 0;
    const sim::CareerRecord record = sim::playCareer(
        *plain, harmlessRats(), database,
        {.battles = 30, .sampled = [&](int, const sim::CareerSample&) { ++samples; }}, random);
    EXPECT_EQ(record.reached[0][0], 20);
    EXPECT_EQ(record.reached[0][1], 20);
    EXPECT_EQ(record.fights[0], 25);
    EXPECT_EQ(record.fights[1], 5);
    EXPECT_EQ(samples, 3);
}

TEST(Career, CareersDoNotDependOnTheJobs) {
    const ItemDatabase database(townItems());
    std::vector<Character> opponents = harmlessRats();
    opponents[1].pow = 3;  // a rat that bites back
    opponents[1].hp = opponents[1].maxHp = 12;
    const sim::PolicyEntry& plain = *sim::findPolicy("plain");
    const auto alone = sim::playCareers(plain, opponents, database, 6, 40, 7, 1);
    const auto together = sim::playCareers(plain, opponents, database, 6, 40, 7, 3);
    EXPECT_EQ(alone, together);
    EXPECT_NE(alone.records[0], alone.records[1]);  // each career from its own seed
    EXPECT_NE(sim::runSeed(7, 0), sim::runSeed(8, 0));
}

// Content that korvo-data check passes and that is hostile to a player who carries medicine:
// Mana Tea and the Starlight Elixir are worthless scrolls and the Herb Poultice is free. A hero
// whose inventory is full of those scrolls (the shop will not buy them) cannot take the free
// poultice; each policy asks for it once in a visit, and every career ends.
TEST(Career, HostileContentEndsEveryPolicy) {
    const auto readJson = [](const std::string& path) {
        std::ifstream file(path);
        return json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    };
    const std::vector<Item> items = json::itemFileFromJson(
        readJson(std::string(KORVO_FIXTURES_DIR) + "/hostile/worthless-medicine-items.json"));
    const std::vector<Character> opponents =
        json::opponentFileFromJson(readJson(std::string(KORVO_CONTENT_DIR) + "/opponents.json"));
    test::TempFolder folder;
    folder.write("ITEM.DAT", writeItemFile(items));
    folder.write("OPP.DAT", writeOpponentFile(opponents));
    const test::Outcome check = test::runProgram(KORVO_DATA_PROGRAM, folder, {"check", "."});
    ASSERT_EQ(check.status, 0) << check.out << check.err;

    const ItemDatabase database(items);
    const auto scroll = std::find_if(items.begin(), items.end(),
                                     [](const Item& item) { return item.name == "Mana Tea"; });
    ASSERT_NE(scroll, items.end());
    for (const sim::PolicyEntry& entry : sim::policies()) {
        Character hero;
        hero.maxHp = hero.maxMp = 30;
        hero.hp = 1;
        hero.money = 1000;
        hero.ailments = Ailment::Poison | Ailment::Blind;
        hero.inventory.fill(*scroll);
        std::vector<std::string> events;
        sim::Town town(hero, database, &events);
        const auto policy = entry.make();
        policy->prepare(town);
        EXPECT_EQ(std::count(events.begin(), events.end(), "buy Herb Poultice for 0"), 0)
            << entry.name;
        EXPECT_LT(events.size(), 100u) << entry.name;

        GameRandom random(5);
        const sim::CareerRecord record =
            sim::playCareer(*policy, opponents, database, {.battles = 60}, random);
        EXPECT_GT(record.battles, 0) << entry.name;
    }
}

// ---- The report ----

// What the town took is summed over stretches of 100 battles, the last one shorter: careers of
// 250 battles give 1-100, 101-200 and 201-250, each the median over the careers. Career c
// spends c + 1 money and 100 times that in points every 10 battles; career 2 is stuck after
// battle 120 and takes nothing after its last sample.
TEST(CareerReport, SumsWhatEachStretchTook) {
    sim::CareerRuns runs;
    runs.samples = 25;
    runs.records.resize(3);
    runs.sampled.resize(75);
    for (int career = 0; career < 3; ++career) {
        for (int i = 0; i < runs.samples; ++i) {
            const int fought = career == 2 ? std::min(i, 11) : i;
            sim::CareerSample& sample = runs.sampled[static_cast<std::size_t>(i * 3 + career)];
            sample.moneySpent = (career + 1) * (fought + 1);
            sample.pointsSpent = 100 * sample.moneySpent;
        }
    }
    // Stretch by stretch: careers 0, 1 and 2 took 10, 20, 30; then 10, 20, 6; then 5, 10, 0.
    const sim::CareerSummary summary = sim::summarise("plain", 250, 1, runs);
    EXPECT_EQ(summary.stretchEnds, (std::vector<int>{100, 200, 250}));
    EXPECT_EQ(summary.medianMoneySpent, (std::vector<int>{20, 10, 5}));
    EXPECT_EQ(summary.medianPointsSpent, (std::vector<int>{2000, 1000, 500}));

    const json::Json report = sim::careerJson(summary);
    EXPECT_EQ(report["spent"][2],
              json::Json({{"from", 201}, {"to", 250}, {"money", 5}, {"points", 500}}));
    std::ostringstream table;
    sim::printCareerTable(summary, ItemDatabase(townItems()), table);
    EXPECT_NE(table.str().find("\n101-200       10            1000\n"), std::string::npos)
        << table.str();
}

// ---- The command ----

test::Outcome korvoSim(const test::TempFolder& folder, const std::vector<std::string>& args) {
    return test::runProgram(KORVO_SIM_PROGRAM, folder, args);
}

void writeGameFolder(const test::TempFolder& folder) {
    folder.write("ITEM.DAT", writeItemFile(townItems()));
    folder.write("OPP.DAT", writeOpponentFile(harmlessRats()));
}

TEST(KorvoSimCareer, PrintsTheSameForAnyNumberOfJobs) {
    test::TempFolder folder;
    writeGameFolder(folder);
    const std::vector<std::string> args = {"career", "--game-dir", ".",  "--careers",
                                           "5",      "--battles",  "40", "--json"};
    const test::Outcome one = korvoSim(folder, args);
    std::vector<std::string> withJobs = args;
    withJobs.insert(withJobs.end(), {"--jobs", "2"});
    const test::Outcome two = korvoSim(folder, withJobs);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    const json::Json report = json::Json::parse(one.out);
    EXPECT_EQ(report["careers"], 5);
    EXPECT_EQ(report["groups"][0]["winRate"]["80"]["median"], 20);
    EXPECT_EQ(report["groups"][3]["winRate"]["50"]["median"], nullptr);
    EXPECT_EQ(report["stuck"], 0);
}

TEST(KorvoSimCareer, PrintsATableForPeople) {
    test::TempFolder folder;
    writeGameFolder(folder);
    const test::Outcome run =
        korvoSim(folder, {"career", "--game-dir", ".", "--careers", "3", "--battles", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("policy: plain"), std::string::npos);
    EXPECT_NE(run.out.find("Ruffians  20 / 20 / 20"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("bought from the shop: Kitchen Knife, Herb Poultice"),
              std::string::npos);
}

#ifdef KORVO_SIM_HAS_PLOT
TEST(KorvoSimCareer, DrawsThePictureWithoutADisplay) {
    test::TempFolder folder;
    writeGameFolder(folder);
    // No display, and a platform that would need one: the picture is drawn offscreen anyway.
    const test::Outcome run = test::runProgram(
        "/usr/bin/env", folder,
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", KORVO_SIM_PROGRAM,
         "career", "--game-dir", ".", "--careers", "2", "--battles", "30", "--plot", "climb.svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Bytes svg = folder.read("climb.svg");
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Ruffians"), std::string::npos);
}
#endif

// Columns: the arguments; each is wrong usage (exit 2).
TEST(KorvoSimCareer, RefusesWrongUsage) {
    test::TempFolder folder;
    writeGameFolder(folder);
    const std::vector<std::vector<std::string>> cases = {
        {"career"},
        {"career", "--game-dir", ".", "--policy", "wanderer"},
        {"career", "--game-dir", ".", "--careers", "0"},
        {"career", "--game-dir", ".", "--jobs", "0"},
        {"career", "--game-dir", ".", "--battles"},
    };
    for (const auto& args : cases) {
        const test::Outcome run = korvoSim(folder, args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(korvoSim(folder, {"career", "--game-dir", "missing"}).status, 1);
}

}  // namespace
}  // namespace korvo
