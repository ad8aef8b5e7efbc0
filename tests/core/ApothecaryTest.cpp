#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Prompt.h"
#include "TestItems.h"
#include "town/Apothecary.h"

namespace korvo {
namespace {

// A hero with skill power 5 (Pow 2, Spd 2, Mag 1).
Character patient() {
    Character hero;
    hero.pow = 2;
    hero.mag = 1;
    return hero;
}

TEST(Apothecary, HealHpScalesWithWhatIsMissingAndSkillPower) {
    Character hero = patient();
    hero.maxHp = 8;
    hero.hp = 1;
    EXPECT_EQ(curePrice(hero, Cure::HealHp), 8);  // (7 x 5) / 4
    hero.hp = 8;
    EXPECT_EQ(curePrice(hero, Cure::HealHp), 0);
}

TEST(Apothecary, HealMpScalesWithMag) {
    Character hero;
    hero.maxMp = 10;
    hero.mag = 3;
    EXPECT_EQ(curePrice(hero, Cure::HealMp), 20);  // (10 x 4) / 2
}

// Columns: ailments, the price of each service for skill power 5.
struct AilmentCase {
    AilmentSet ailments;
    std::array<int, kCures> prices;
};

class CurePrices : public ::testing::TestWithParam<AilmentCase> {};

TEST_P(CurePrices, WeighEachAilment) {
    Character hero = patient();
    hero.ailments = GetParam().ailments;
    std::array<int, kCures> prices{};
    for (int cure = 0; cure < kCures; ++cure) {
        prices[static_cast<std::size_t>(cure)] = curePrice(hero, Cure(cure));
    }
    EXPECT_EQ(prices, GetParam().prices);
}

INSTANTIATE_TEST_SUITE_P(
    Apothecary, CurePrices,
    ::testing::Values(
        AilmentCase{0, {0, 0, 0, 0, 0}},
        AilmentCase{Ailment::Poison | Ailment::Venom | Ailment::Illness, {0, 0, 60, 0, 0}},
        AilmentCase{Ailment::Poison, {0, 0, 15, 0, 0}},
        AilmentCase{Ailment::Curse | Ailment::Bind | Ailment::Silence, {0, 0, 0, 35, 0}},
        AilmentCase{Ailment::Toad | Ailment::Undead, {0, 0, 0, 0, 60}},
        AilmentCase{Ailment::Toad, {0, 0, 0, 0, 35}},
        AilmentCase{Ailment::Sleep | Ailment::Blind | Ailment::Slow, {0, 0, 0, 0, 0}}));

TEST(Apothecary, ZeroSkillPowerMakesAllButHealMpFree) {
    Character hero;
    hero.spd = 0;
    hero.hp = 1;
    hero.mp = 0;
    hero.maxMp = 4;
    hero.ailments = Ailment::All;
    for (Cure cure : {Cure::HealHp, Cure::CureToxins, Cure::LiftAilments, Cure::Transform}) {
        EXPECT_EQ(curePrice(hero, cure), 0);
    }
    EXPECT_EQ(curePrice(hero, Cure::HealMp), 2);
}

TEST(Apothecary, NegativePricesCountAsZero) {
    Character hero = patient();
    hero.maxHp = 20;
    hero.hp = 40;  // left over from an HpUp armour just taken off
    ScriptedPrompt prompt;
    EXPECT_EQ(curePrice(hero, Cure::HealHp), 0);
    buyCure(hero, Cure::HealHp, prompt);
    EXPECT_EQ(hero.money, 50);
    EXPECT_EQ(hero.hp, 20);

    hero.pow = -10;  // skill power -7
    hero.ailments = Ailment::Toad;
    EXPECT_EQ(curePrice(hero, Cure::Transform), 0);
}

// Columns: the service, what is said when the healthy patient buys it. A free click that mends
// nothing says so and takes nothing.
struct NothingCase {
    Cure cure;
    const char* said;
};

class NothingToMend : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NothingToMend, SaysWhyAndTakesNothing) {
    Character hero = patient();  // HP 5/5, MP 0/0, no ailment but Sleep
    hero.ailments = Ailment::Sleep;
    const Character before = hero;
    ScriptedPrompt prompt;
    const TownAnswer answer = buyCure(hero, GetParam().cure, prompt);
    EXPECT_EQ(answer.refusal, TownRefusal::NothingToMend);
    EXPECT_EQ(answer.text, GetParam().said);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{GetParam().said});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_EQ(hero, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Apothecary, NothingToMend, ::testing::Values(
    NothingCase{Cure::HealHp,       "Your HP is already full."},
    NothingCase{Cure::HealMp,       "Your MP is already full."},
    NothingCase{Cure::CureToxins,   "You have no poison, venom or illness to cure."},
    NothingCase{Cure::LiftAilments, "You have no curse, bind or silence to lift."},
    NothingCase{Cure::Transform,    "You are neither a toad nor undead."}));
// clang-format on

TEST(Apothecary, AFreeCureOfWhatTheHeroHasStillCures) {
    Character hero;  // skill power 0: curing is free
    hero.spd = 0;
    hero.ailments = Ailment::Toad;
    ScriptedPrompt prompt;
    buyCure(hero, Cure::Transform, prompt);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(hero.ailments, 0u);
}

TEST(Apothecary, ExactlyEnoughMoneyBuysTheCure) {
    Character hero = patient();
    hero.ailments = Ailment::Curse | Ailment::Sleep | Ailment::Poison;
    hero.money = 10;
    ScriptedPrompt prompt;
    EXPECT_EQ(buyCure(hero, Cure::LiftAilments, prompt).amount, 10);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(hero.money, 0);
    EXPECT_EQ(hero.ailments, Ailment::Sleep | Ailment::Poison);
}

TEST(Apothecary, TooLittleMoneyIsRefused) {
    Character hero = patient();
    hero.ailments = Ailment::Poison;
    hero.money = 14;
    const Character before = hero;
    ScriptedPrompt prompt;
    const TownAnswer answer = buyCure(hero, Cure::CureToxins, prompt);
    EXPECT_EQ(answer.refusal, TownRefusal::NotEnoughMoney);
    EXPECT_EQ(answer.text, "You don't have enough money.");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"You don't have enough money."});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_EQ(hero, before);
}

TEST(Apothecary, HealingFillsUpToTheEffectiveMaxima) {
    Character hero = patient();
    hero.maxHp = 10;
    hero.hp = 2;
    hero.maxMp = 3;
    hero.addEnchantments(Enchantment::HpUp);
    hero.money = 1000;
    ScriptedPrompt prompt;
    buyCure(hero, Cure::HealHp, prompt);
    buyCure(hero, Cure::HealMp, prompt);
    EXPECT_EQ(hero.hp, 20);
    EXPECT_EQ(hero.mp, 3);
    EXPECT_EQ(hero.money, 1000 - (18 * 5) / 4 - (3 * 2) / 2);
}

// "Heal HP" offered from the screen, which offers what the money buys when it falls short.
// Columns: skill power, HP of 31 and money before, the answer to the offer, the boxes (text and
// the line under it), then the HP, the money and the refusal after.
struct HealCase {
    const char* name;
    int skill, hp, money;
    std::vector<Answer> answers;
    std::vector<std::pair<std::string, std::string>> boxes;
    int hpAfter, moneyAfter;
    TownRefusal refusal;
};

class HealWhenShort : public ::testing::TestWithParam<HealCase> {};

// A hero of skill power `skill` with `hp` of 31 HP and `money`.
Character hurt(int skill, int hp, int money) {
    Character hero;
    hero.pow = skill - 2;  // Spd 2, Mag 0
    hero.maxHp = 31;
    hero.hp = hp;
    hero.money = money;
    return hero;
}

TEST_P(HealWhenShort, OffersWhatTheMoneyBuys) {
    const HealCase& c = GetParam();
    Character hero = hurt(c.skill, c.hp, c.money);
    ScriptedPrompt prompt(c.answers);
    const TownAnswer answer = buyCure(hero, Cure::HealHp, prompt, WhenShort::OfferWhatMoneyBuys);
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const ScriptedPrompt::Shown& box : prompt.shown()) {
        boxes.emplace_back(box.text, box.detail);
        EXPECT_EQ(box.preset, std::nullopt);  // Enter takes Yes
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(hero.hp, c.hpAfter);
    EXPECT_EQ(hero.money, c.moneyAfter);
    EXPECT_EQ(answer.refusal, c.refusal);
    EXPECT_EQ(answer.isDone() ? answer.amount : 0, c.money - c.moneyAfter);
    EXPECT_EQ(prompt.answersLeft(), 0u);
}

const std::string kShort = "You don't have enough money.";
// clang-format off
INSTANTIATE_TEST_SUITE_P(Apothecary, HealWhenShort, ::testing::Values(
    // A full heal costs (30 x 50) / 4 = 375: the game's own purchase, nothing asked.
    HealCase{"Affordable", 50, 1, 375, {}, {}, 31, 0, TownRefusal::None},
    // 20 HP cost (20 x 50) / 4 = 250, 21 would cost 262.
    HealCase{"Short", 50, 1, 252, {Answer::Yes},
             {{kShort, "Heal 20 of the 30 HP you lack for 250?"}}, 21, 2, TownRefusal::None},
    HealCase{"ShortDeclined", 50, 1, 252, {Answer::No},
             {{kShort, "Heal 20 of the 30 HP you lack for 250?"}}, 1, 252, TownRefusal::Declined},
    // 7 HP at 1.5 each come to 10.5, truncated to 10 as the full heal's price is.
    HealCase{"TruncatedForThePlayer", 6, 1, 10, {Answer::Yes},
             {{kShort, "Heal 7 of the 30 HP you lack for 10?"}}, 8, 0, TownRefusal::None},
    // 1 HP costs 12: 5 still buys one.
    HealCase{"LessThanOneHpCosts", 50, 1, 5, {Answer::Yes},
             {{kShort, "Heal 1 of the 30 HP you lack for 5?"}}, 2, 0, TownRefusal::None},
    HealCase{"NeverMoreThanFull", 50, 30, 5, {Answer::Yes},
             {{kShort, "Heal 1 of the 1 HP you lack for 5?"}}, 31, 0, TownRefusal::None},
    HealCase{"NoMoney", 50, 1, 0, {}, {{kShort, ""}}, 1, 0, TownRefusal::NotEnoughMoney},
    HealCase{"FullHp", 50, 31, 0, {}, {{"Your HP is already full.", ""}}, 31, 0,
             TownRefusal::NothingToMend}),
    [](const ::testing::TestParamInfo<HealCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST(Apothecary, WithoutTheOfferShortMoneyIsOnlyRefused) {
    Character hero = hurt(50, 1, 252);
    ScriptedPrompt prompt;
    EXPECT_EQ(buyCure(hero, Cure::HealHp, prompt).refusal, TownRefusal::NotEnoughMoney);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kShort});
    EXPECT_EQ(hero.hp, 1);
    EXPECT_EQ(hero.money, 252);
}

TEST(Apothecary, OtherServicesOfferNothingWhenShort) {
    Character hero = patient();
    hero.ailments = Ailment::Poison;
    hero.money = 14;
    ScriptedPrompt prompt;
    EXPECT_EQ(buyCure(hero, Cure::CureToxins, prompt, WhenShort::OfferWhatMoneyBuys).refusal,
              TownRefusal::NotEnoughMoney);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kShort});
}

}  // namespace
}  // namespace korvo
