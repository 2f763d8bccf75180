// The progress service's start-up, loads, saves and reset against a real store file.
#include <gtest/gtest.h>

#include "game/core/progress/ProgressStoreCodec.h"
#include "support/BootFixture.h"

using Corvane::Core::Progress::ProgressData;
using Project::Core::Localization::StringTableService;
using testsupport::BootFixture;

namespace {

// A first launch must leave each of these keys in the store, and the first test checks presence
// only, not values. ProgressStoreCodecTest.cpp holds the same keys with their values, so a new
// stored field belongs in both lists: this one would not notice an extra key, while the map
// comparison there would.
const char* const kNewGameKeys[] = {"EnemyTown0",
                                    "descriptionTown0",
                                    "NameTown0",
                                    "TownPeople0",
                                    "Country",
                                    "ChoseWeapon",
                                    "Ferst_launch",
                                    "Tickets",
                                    "Gas",
                                    "Location",
                                    "BarricadHp",
                                    "Money",
                                    "People",
                                    "Traps",
                                    "Weapon",
                                    "Town_search_data_0",
                                    "Town_search_data_1",
                                    "Town_search_data_2",
                                    "Town_search_data_3",
                                    "Town_search_data_4",
                                    "Town_search_data_5",
                                    "Traps_position",
                                    "People_position",
                                    "UpgradeWeapon",
                                    "upgrade_barricade",
                                    "b1",
                                    "b2",
                                    "b3",
                                    "b4",
                                    "b5",
                                    "b6",
                                    "b7",
                                    "b8",
                                    "b9",
                                    "b10",
                                    "tutorialProgress",
                                    "locationsProgress"};

TEST(ProcessingProgress, FirstLaunchWritesNewGameValuesAndShowsTheLanguageChoice) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    for (const char* key : kNewGameKeys) EXPECT_TRUE(f.store().has(key)) << key;
    // A first launch differs from a save in exactly these two entries. The language has not been
    // chosen yet and no record has been saved, so neither key may exist.
    EXPECT_FALSE(f.store().has("LocaleId"));
    EXPECT_FALSE(f.store().has("localProgress"));
    EXPECT_EQ(f.store().getString("tutorialProgress"), "[]");
    EXPECT_EQ(f.progress().Ferst_launch(), 1);
    EXPECT_EQ(f.progress().LocaleId(), 0);
    EXPECT_EQ(StringTableService::instance().selectedLocale(), 0);
    EXPECT_TRUE(f.progress().isLocal());
    EXPECT_TRUE(f.selectLanguage->activeSelf());
    EXPECT_TRUE(f.newGameButton->activeSelf());
    EXPECT_FALSE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.loading->activeSelf());
    auto* tutorial = Project::Meta::Tutorial::Services::TutorialHandler::Single.get();
    ASSERT_NE(tutorial, nullptr);
    // Raw pointers are compared rather than contents, because two separate empty sets would also
    // count as equal. With one shared set, a stage the handler adds is already in the record when
    // it is saved.
    EXPECT_EQ(tutorial->tutorialStages().get(), f.progress().TutorialStages().get())
        << "the handler and the record share one set";
}

TEST(ProcessingProgress, MenuStaysOnItsLoadingIndicatorUntilTheTablesAreReady) {
    BootFixture f;
    // A single frame without boot() leaves the load unfinished, which is the state this test
    // needs.
    f.frames(1);
    EXPECT_FALSE(f.progress().isLoaded());
    EXPECT_TRUE(f.loading->activeSelf());
    EXPECT_FALSE(f.newGameButton->activeSelf());
    f.progress().SaveProgressData();  // before a load: nothing happens
    EXPECT_FALSE(f.store().has("localProgress"));
}

TEST(ProcessingProgress, EveryFieldSurvivesASaveAndARelaunch) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    auto& p = f.progress();
    // The values differ from the new-game ones and include negative numbers, so a field that is
    // skipped on saving or loading shows up in the comparison below.
    p.Money() = 1234;
    p.Tickets() = -5;
    p.Ferst_launch() = 2;
    p.TownPeople0() = "5600/4300/-300/2700/1700/1300/";
    p.Town_search_data_3() = "0,4,7,";
    p.Traps_position() = "21003200004000020001";
    p.b7() = 77;
    p.LocaleId() = 1;
    p.TutorialStages()->add(2);
    p.TutorialStages()->add(3);
    p.Locations()[2].UnlockLevelId = 5;
    p.SaveProgressData();
    // The record is copied because p belongs to the run that relaunch() ends, and the service is
    // fetched again afterwards. The copy still shares its stage set with the original, so the set
    // must not be changed from here on.
    const ProgressData saved = p.data();

    f.relaunch();
    ASSERT_TRUE(f.boot());
    EXPECT_EQ(f.store().getString("localProgress"), "yes");
    // The comparison also covers ads, which is not stored. It holds here because the test leaves
    // ads at its default.
    EXPECT_TRUE(ProgressData::sameContent(f.progress().data(), saved));
    EXPECT_EQ(f.store().getString("tutorialProgress"), "[2,3]");
    EXPECT_EQ(StringTableService::instance().selectedLocale(), 1) << "the saved language is applied";
    // The saved Ferst_launch of 2 brings up the continue button, where a value of 1 brings up the
    // language choice.
    EXPECT_TRUE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.selectLanguage->activeSelf());
}

TEST(ProcessingProgress, MissingJsonEntriesAreFilledWithNewGameValues) {
    struct Case {
        const char* missing;
    };
    for (const Case c : {Case{"tutorialProgress"}, Case{"locationsProgress"}}) {
        SCOPED_TRACE(c.missing);
        BootFixture f;
        ASSERT_TRUE(f.boot());
        // The save puts the localProgress marker in place, so the next boot has a saved record to
        // read. One JSON entry is then taken out of that record.
        f.progress().SaveProgressData();
        f.store().erase(c.missing);
        f.store().flush();
        f.relaunch();
        ASSERT_TRUE(f.boot());
        // readRecord leaves a field absent when its entry is missing, so a set that exists here
        // was filled in by the service after reading.
        ASSERT_TRUE(f.progress().TutorialStages());
        EXPECT_TRUE(f.progress().TutorialStages()->empty());
        // The size must be fatal on mismatch, since the loop below indexes six items without a
        // bounds check.
        ASSERT_EQ(f.progress().Locations().size(), 6u);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.progress().Locations()[static_cast<size_t>(i)].Id, i);
    }
}

TEST(ProcessingProgress, ADeliveredRecordNeverReplacesTheStoredOne) {
    for (const char* delivered : {"{\"Money\":999}", ""}) {
        SCOPED_TRACE(delivered);
        BootFixture f;
        ASSERT_TRUE(f.boot());
        f.progress().Money() = 77;
        f.progress().SaveProgressData();
        // The whole store is copied after the save, so a delivery that touches any key is noticed,
        // not just one that changes Money.
        const auto before = f.store().entries();
        Corvane::Core::Publish::PublishHandler::Single->LoadData(delivered);
        EXPECT_EQ(f.progress().Money(), 77);
        EXPECT_EQ(f.store().entries(), before) << "the stored entries stay untouched";
    }
}

TEST(ProcessingProgress, TwoSavesInARowWriteIdenticalValues) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.progress().SaveProgressData();
    const auto first = f.store().entries();
    // Nothing changes between the two saves, so a difference would mean that saving itself alters
    // the record or adds to the store.
    f.progress().SaveProgressData();
    EXPECT_EQ(f.store().entries(), first);
}

TEST(ProcessingProgress, ResetKeepsTheLanguageAndLeavesNoSavedRecord) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.progress().LocaleId() = 1;
    f.progress().Money() = 500;
    f.progress().Ferst_launch() = 2;
    f.progress().SaveProgressData();
    f.progress().ResetData();
    // The language is the one changed value that survives the reset. Money goes from 500 back to 0
    // and Ferst_launch from 2 back to 1.
    EXPECT_EQ(f.progress().LocaleId(), 1);
    EXPECT_EQ(f.progress().Money(), 0);
    EXPECT_EQ(f.progress().Ferst_launch(), 1);

    f.relaunch();
    ASSERT_TRUE(f.boot());
    EXPECT_FALSE(f.store().has("localProgress")) << "the erase is durable without a flush";
    // The kept language lived in memory only. No save followed the reset, so the next launch finds
    // no stored language and falls back to 0.
    EXPECT_EQ(f.progress().LocaleId(), 0);
}

TEST(ProcessingProgress, MenuAfterResetIsTheFirstLaunchMenu) {
    BootFixture f;
    // The marker and a Ferst_launch of 2 are enough of a record for the menu to offer continuing.
    // The remaining entries are left for the load to deal with.
    f.store().setString("localProgress", "yes");
    f.store().setInt("Ferst_launch", 2);
    f.store().flush();
    ASSERT_TRUE(f.boot());
    ASSERT_TRUE(f.continueButton->activeSelf());
    ASSERT_FALSE(f.selectLanguage->activeSelf());

    // The reset confirmation's two handlers, in the order its control calls them.
    f.progress().ResetData();
    // ResetData has to come first: NewGame sets the buttons from the record as it stands, and by
    // now Ferst_launch is 1 again.
    f.progress().NewGame();
    EXPECT_TRUE(f.selectLanguage->activeSelf());
    EXPECT_FALSE(f.continueButton->activeSelf()) << "the old record's continue button is left over";
    EXPECT_TRUE(f.newGameButton->activeSelf());
    EXPECT_FALSE(f.loading->activeSelf());

    // A save and a later reset of a first-launch record turn the menu round the other way.
    f.progress().Ferst_launch() = 2;
    // There is no save between the assignment and this call, so the menu has to follow the record
    // in memory.
    f.progress().NewGame();
    EXPECT_TRUE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.selectLanguage->activeSelf());
}

TEST(ProcessingProgress, SaveAfterResetWritesTheKeptLanguageAndNewGameValues) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.progress().LocaleId() = 1;
    f.progress().Money() = 500;
    f.progress().SaveProgressData();
    f.progress().ResetData();
    f.progress().SaveProgressData();
    // The reset kept language 1 in memory and this second save writes it back, next to a Money
    // entry that has dropped from 500 to 0.
    EXPECT_EQ(f.store().getInt("LocaleId"), 1);
    EXPECT_EQ(f.store().getInt("Money"), 0);
    EXPECT_EQ(f.store().getString("Weapon"), "1/0/0/0/0/0/0/0/0/0/0/");
}

TEST(ProcessingProgress, AnUnavailableSavedLanguageSelectsLanguageZero) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.progress().Money() = 42;
    f.progress().SaveProgressData();
    // The bad language is written over a properly saved record, so Money can show that the
    // correction touches nothing else.
    f.store().setInt("LocaleId", 57);
    f.store().flush();
    f.relaunch();
    ASSERT_TRUE(f.boot());
    EXPECT_EQ(f.progress().LocaleId(), 0);
    // The record and the string tables must fall back together, otherwise the next save would
    // store a language that is not the one on screen.
    EXPECT_EQ(StringTableService::instance().selectedLocale(), 0);
    EXPECT_EQ(f.progress().Money(), 42) << "no other field is disturbed";
}

TEST(ProcessingProgress, ChoosingALanguageSavesItAndTheMarker) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    // The test never calls SaveProgressData, so UpdateLocale has to store the language and the
    // marker by itself.
    Project::Core::Localization::LocalizationService::Single().UpdateLocale(1, true);
    EXPECT_EQ(f.store().getInt("LocaleId"), 1);
    EXPECT_EQ(f.store().getString("localProgress"), "yes");
    f.relaunch();
    ASSERT_TRUE(f.boot());
    EXPECT_EQ(f.progress().LocaleId(), 1);
}

}  // namespace
