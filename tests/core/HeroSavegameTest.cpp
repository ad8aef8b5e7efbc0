/*
 * Tests how HeroSavegame deals with a hero's savegame in a game folder, where the file is the
 * hero's name plus ".plr". A load that finds unreadable bytes reports Corrupt and names a free
 * place beside the savegame for the damaged bytes. Nothing is moved until a later save by the same
 * hero succeeds. The cases cover numbered kept copies, a gap in the numbers, a savegame reached
 * through a symlink, every kept name being taken, a missing folder and loading a different hero in
 * between. Each test works in its own TempFolder, and loadHero reads a saved hero back without the
 * HeroSavegame instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CaseName.h"
#include "TempFolder.h"
#include "data/HeroSavegame.h"

namespace korvo {
namespace {

using test::TempFolder;

// Bytes that a load reports as Corrupt in every test here.
const std::string kDamaged = "not a savegame";

// Turns text into Bytes so it can be compared with what folder.read returns.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A hero with only a name; the name alone picks the file, so "Ann" means Ann.plr.
Character named(std::string name) {
    Character hero;
    hero.name = std::move(name);
    return hero;
}

// Columns: the files standing beside Ann.plr before, where the damaged savegame goes.
struct KeptAsideCase {
    const char* what;
    // Files written beside Ann.plr before the load, each holding its own name, so that any
    // overwrite shows afterwards.
    std::vector<std::string> standing;
    // The lowest name not in `standing`: with .damaged and .damaged.3 present, .damaged.2 is
    // chosen.
    const char* keptAs;
};

class KeptAside : public ::testing::TestWithParam<KeptAsideCase> {};

TEST_P(KeptAside, BeforeTheFirstSaveNeverOverAnotherFile) {
    const KeptAsideCase& c = GetParam();
    TempFolder folder;
    folder.write("Ann.plr", kDamaged);
    for (const std::string& name : c.standing) {
        // The file's contents are its own name, which the check after the save compares against.
        folder.write(name, name);
    }
    HeroSavegame savegames(folder.path());
    Character hero = named("Ann");

    // The corrupt load is what chooses the kept name, so damagedKeptAs is already set before any
    // save.
    ASSERT_EQ(savegames.load(hero), LoadResult::Corrupt);
    EXPECT_EQ(savegames.damagedKeptAs(), folder / c.keptAs);
    // No bytes stand at the kept name yet: only the save moves the damaged savegame.
    EXPECT_EQ(folder.read(c.keptAs).size(), 0u);  // nothing moved before the save

    hero.money = 77;
    ASSERT_EQ(savegames.save(hero), SaveResult::Saved);
    // The save moved the damaged bytes to the name that the load announced, and none of the
    // standing files was touched.
    EXPECT_EQ(folder.read(c.keptAs), bytesOf(kDamaged));
    for (const std::string& name : c.standing) {
        EXPECT_EQ(folder.read(name), bytesOf(name)) << name;
    }
    Character loaded = named("Ann");
    // loadHero reads the folder on its own, which proves that the new Ann.plr is the good save and
    // not the damaged file.
    ASSERT_EQ(loadHero(loaded, folder.path()), LoadResult::Loaded);
    EXPECT_EQ(loaded.money, 77);

    // The next save replaces the good savegame as usual and keeps nothing more aside.
    ASSERT_EQ(savegames.save(hero), SaveResult::Saved);
    // Only Ann.plr and one kept copy are added to the standing files; in OneKeptBefore that is 1 +
    // 2 = 3 entries, and a second kept copy would make 4.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              static_cast<long>(c.standing.size()) + 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(HeroSavegame, KeptAside, ::testing::Values(
    KeptAsideCase{"Free",            {},                                          "Ann.plr.damaged"},
    KeptAsideCase{"OneKeptBefore",   {"Ann.plr.damaged"},                         "Ann.plr.damaged.2"},
    KeptAsideCase{"TwoKeptBefore",   {"Ann.plr.damaged", "Ann.plr.damaged.2"},    "Ann.plr.damaged.3"},
    KeptAsideCase{"AGapIsFilled",    {"Ann.plr.damaged", "Ann.plr.damaged.3"},    "Ann.plr.damaged.2"}),
    test::CaseName{});
// clang-format on

TEST(HeroSavegame, AReadableOrMissingSavegameIsNeverKeptAside) {
    TempFolder folder;
    HeroSavegame savegames(folder.path());
    Character ann = named("Ann");
    // A missing file is Missing, not Corrupt, so nothing is marked to be kept aside.
    EXPECT_EQ(savegames.load(ann), LoadResult::Missing);
    EXPECT_FALSE(savegames.exists("Ann"));
    ASSERT_EQ(savegames.save(ann), SaveResult::Saved);
    EXPECT_TRUE(savegames.exists("Ann"));
    Character again = named("Ann");
    EXPECT_EQ(savegames.load(again), LoadResult::Loaded);
    // An empty path means that no damaged savegame is waiting to be moved.
    EXPECT_EQ(savegames.damagedKeptAs(), std::filesystem::path());
    ASSERT_EQ(savegames.save(again), SaveResult::Saved);
    // Saving after a good load replaces Ann.plr and keeps no copy.
    EXPECT_FALSE(std::filesystem::exists(folder / "Ann.plr.damaged"));
}

// After Ann's corrupt load, the load of Bo makes the next save Bo's, so Ann's damaged file stays
// where it is and no copy is kept.
TEST(HeroSavegame, AnotherHeroLoadedSinceIsSavedWithoutMovingAnything) {
    TempFolder folder;
    folder.write("Ann.plr", kDamaged);
    HeroSavegame savegames(folder.path());
    Character ann = named("Ann");
    ASSERT_EQ(savegames.load(ann), LoadResult::Corrupt);
    Character bo = named("Bo");
    ASSERT_EQ(savegames.load(bo), LoadResult::Missing);
    ASSERT_EQ(savegames.save(bo), SaveResult::Saved);
    EXPECT_EQ(folder.read("Ann.plr"), bytesOf(kDamaged));
    EXPECT_FALSE(std::filesystem::exists(folder / "Ann.plr.damaged"));
}

TEST(HeroSavegame, ADamagedSavegameGoneBeforeTheSaveIsNoHindrance) {
    TempFolder folder;
    folder.write("Ann.plr", kDamaged);
    HeroSavegame savegames(folder.path());
    Character ann = named("Ann");
    ASSERT_EQ(savegames.load(ann), LoadResult::Corrupt);
    // The damaged file disappears between the load and the save; the save must still succeed even
    // though there is nothing to move.
    std::filesystem::remove(folder / "Ann.plr");
    EXPECT_EQ(savegames.save(ann), SaveResult::Saved);
}

// The player keeps the hero's savegames elsewhere and links them into the game folder: the
// link stays, as on every save; the damaged bytes are kept beside the link and the new save
// goes where the link leads.
TEST(HeroSavegame, ALinkToADamagedSavegameStaysALink) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "mine");
    folder.write("mine/Ann.plr", kDamaged);
    // The link target is relative, so it resolves from the folder holding the link, to
    // mine/Ann.plr.
    std::filesystem::create_symlink(std::filesystem::path("mine") / "Ann.plr", folder / "Ann.plr");
    HeroSavegame savegames(folder.path());
    Character ann = named("Ann");
    ASSERT_EQ(savegames.load(ann), LoadResult::Corrupt);
    ann.money = 99;
    // On failure, whyNotSaved is streamed so the test output shows the reason.
    ASSERT_EQ(savegames.save(ann), SaveResult::Saved) << savegames.whyNotSaved();

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Ann.plr"));
    EXPECT_EQ(folder.read("Ann.plr.damaged"), bytesOf(kDamaged));
    // The kept copy is a plain file holding the damaged bytes; the link itself is not moved.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "Ann.plr.damaged"));
    EXPECT_EQ(savegames.damagedKeptAs(), folder / "Ann.plr.damaged");
    Character loaded = named("Ann");
    // The new save is read from mine, where the link points.
    ASSERT_EQ(loadHero(loaded, folder / "mine"), LoadResult::Loaded);
    EXPECT_EQ(loaded.money, 99);
}

TEST(HeroSavegame, WithEveryKeptNameTakenNoneIsNamedAndTheSaveSaysWhy) {
    TempFolder folder;
    folder.write("Ann.plr", kDamaged);
    // The first kept copy has its own contents so the test can check that it is never overwritten.
    folder.write("Ann.plr.damaged", std::string_view("kept 1"));
    // Together with Ann.plr.damaged this fills .2 up to kMostKeptCopies, every name that the
    // messages below list.
    for (int number = 2; number <= kMostKeptCopies; ++number) {
        folder.write("Ann.plr.damaged." + std::to_string(number), std::string_view("kept"));
    }
    HeroSavegame savegames(folder.path());
    Character ann = named("Ann");
    ASSERT_EQ(savegames.load(ann), LoadResult::Corrupt);
    // No name is free, so no kept path is offered and the text instead says that the hero cannot
    // be saved.
    EXPECT_EQ(savegames.damagedKeptAs(), std::filesystem::path());
    EXPECT_EQ(savegames.damagedText(),
              "A new hero starts. The damaged savegame Ann.plr cannot be kept aside "
              "(Ann.plr.damaged to Ann.plr.damaged.1000 are all taken), so this hero cannot be "
              "saved until one of them is moved away.");

    // The save fails rather than overwrite a kept copy, and it leaves both Ann.plr and
    // Ann.plr.damaged as they were.
    EXPECT_EQ(savegames.save(ann), SaveResult::Failed);
    EXPECT_EQ(savegames.whyNotSaved(),
              "The damaged savegame Ann.plr cannot be kept aside: Ann.plr.damaged to "
              "Ann.plr.damaged.1000 are all taken.");
    EXPECT_EQ(folder.read("Ann.plr"), bytesOf(kDamaged));
    EXPECT_EQ(folder.read("Ann.plr.damaged"), bytesOf("kept 1"));

    // Once one is moved away, the next save keeps the damaged savegame there.
    std::filesystem::remove(folder / "Ann.plr.damaged.500");
    ASSERT_EQ(savegames.save(ann), SaveResult::Saved) << savegames.whyNotSaved();
    EXPECT_EQ(folder.read("Ann.plr.damaged.500"), bytesOf(kDamaged));
}

TEST(HeroSavegame, AFailedWriteSaysWhy) {
    TempFolder folder;
    // The folder "gone" is never created, so writing Ann.plr fails.
    HeroSavegame savegames(folder / "gone");
    EXPECT_EQ(savegames.save(named("Ann")), SaveResult::Failed);
    EXPECT_EQ(savegames.whyNotSaved(), "Ann.plr cannot be written: its folder does not exist.");
}

// Given the kept path, the text tells the player where the damaged savegame will go.
TEST(HeroSavegame, TheTextSaysWhereTheDamagedSavegameIsKept) {
    EXPECT_EQ(damagedSavegameText("/games/korvo/Ann.plr.damaged"),
              "A new hero starts. The damaged savegame will be kept as "
              "/games/korvo/Ann.plr.damaged.");
}

}  // namespace
}  // namespace korvo
