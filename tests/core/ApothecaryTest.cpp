#include <gtest/gtest.h>

#include <array>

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

}  // namespace
}  // namespace korvo
