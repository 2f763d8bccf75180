// The record's stored form in a real store file: the new-game entries, saves that come back
// whole after the file is reopened, and stored JSON that is missing, null or broken.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "game/core/progress/ProgressStoreCodec.h"

using namespace Corvane::Core::Progress;
using engine::KeyValueStore;
using Entries = std::map<std::string, KeyValueStore::Value>;

namespace {

// The text is compared character by character with what the writer produces. Id comes before
// UnlockLevelId and there is no whitespace, so a change to either in the writer fails the tests
// that use it.
const std::string kNewGameLocationsJson =
    R"([{"Id":0,"UnlockLevelId":0},{"Id":1,"UnlockLevelId":0},{"Id":2,"UnlockLevelId":0},)"
    R"({"Id":3,"UnlockLevelId":0},{"Id":4,"UnlockLevelId":0},{"Id":5,"UnlockLevelId":0}])";

// What a new game leaves in the store, key by key, before its first save.
Entries newGameEntries() {
    using V = KeyValueStore::Value;
    // The map is compared as a whole, so keys with empty text have to be listed too: an entry
    // holding an empty string is not the same as no entry. LocaleId and the marker are left out
    // because only a save writes them.
    return {
        {"EnemyTown0", V{std::string("0/0,1,5/0,1,5,6/0,1,2,5,6,7/0,1,2,3,4,5,6,7,8/3,4,7,8/")}},
        {"descriptionTown0", V{std::string("asdasdas asdas dasdqwdq w dqwdqw qw/retg ertt ertyer5t35srt /wer wer ewr "
                                           "werewrwe fsdf we/werewr cdsfdsfgerwt ertwer r23rrds f/werewf "
                                           "sfewrttsrgtergh ergerwargtfwreg we/wergt r ewgggh ergtwhg twreeh "
                                           "wtrhsdfghdsf/")}},
        {"NameTown0", V{std::string("Gacet/Oca/Ocury/Atenaby/Hem/Refort/")}},
        {"TownPeople0", V{std::string("5600/4300/1100/2700/1700/1300/")}},
        {"Country", V{0}},
        {"ChoseWeapon", V{std::string("0/0/")}},
        {"Ferst_launch", V{1}},
        {"Tickets", V{0}},
        {"Gas", V{0}},
        {"Location", V{0}},
        {"BarricadHp", V{50}},
        {"Money", V{0}},
        {"People", V{0}},
        {"Traps", V{std::string("0/0/0/0/")}},
        {"Weapon", V{std::string("1/0/0/0/0/0/0/0/0/0/0/")}},
        {"Town_search_data_0", V{std::string()}},
        {"Town_search_data_1", V{std::string()}},
        {"Town_search_data_2", V{std::string()}},
        {"Town_search_data_3", V{std::string()}},
        {"Town_search_data_4", V{std::string()}},
        {"Town_search_data_5", V{std::string()}},
        {"Traps_position", V{std::string("20000200002000020000")}},
        {"People_position", V{std::string("0000")}},
        {"UpgradeWeapon", V{std::string("0/0/0/0/0/0/0/0/0/0/0/")}},
        {"upgrade_barricade", V{1}},
        {"b1", V{0}},
        {"b2", V{0}},
        {"b3", V{0}},
        {"b4", V{0}},
        {"b5", V{0}},
        {"b6", V{0}},
        {"b7", V{0}},
        {"b8", V{0}},
        {"b9", V{0}},
        {"b10", V{0}},
        {"tutorialProgress", V{std::string("[]")}},
        {"locationsProgress", V{kNewGameLocationsJson}},
    };
}

// A record in which every stored field differs from its new-game value.
ProgressData playedRecord() {
    // A field left at its new-game value could hide a codec that skips it, because an absent
    // number reads as 0. A newly stored field should get a distinct value here too.
    ProgressData r = newGameRecord();
    r.LocaleId = 1;
    r.ads = true;     // memory only
    r.TimeGame = 77;  // memory only
    r.EnemyTown0 = "0,1/2/3/4,5/6/7,8/";
    r.descriptionTown0 = "a/b/c/d/e/f/";
    r.NameTown0 = "One/Two/Three/Four/Five/Six/";
    r.TownPeople0 = "5600/-300/1100/2700/1700/1300/";
    r.Country = 2;
    r.ChoseWeapon = "3/5/";
    r.Ferst_launch = 2;
    r.Tickets = 17;
    r.Gas = 40;
    r.Location = 4;
    r.BarricadHp = -5;
    r.Money = 123456;
    r.People = 3;
    r.Traps = "1/2/3/4/";
    r.Weapon = "1/0/0/1/0/1/0/0/0/0/1/";
    r.Town_search_data_0 = "0,";
    r.Town_search_data_1 = "1,2,";
    r.Town_search_data_2 = "2,5,0,3,";
    r.Town_search_data_3 = "3,";
    r.Town_search_data_4 = "4,";
    r.Town_search_data_5 = "5,9,";
    r.Traps_position = "12340000000000005555";
    r.People_position = "1010";
    r.UpgradeWeapon = "0/0/0/2/0/7/0/0/0/0/1/";
    r.upgrade_barricade = 6;
    int32_t cartridges = 11;
    // The weapons get 11 to 20 in turn, so b1 is 11 and b10 is 20, and two swapped keys would be
    // noticed. The loop must stay within 1 to 10, as cartridges() returns null outside that range.
    for (int32_t w = 1; w <= 10; ++w) *r.cartridges(w) = cartridges++;
    // The order is deliberately unsorted, so a codec that sorts the stages would be caught.
    r.tutorialStages = std::make_shared<StageSet>(StageSet{3, 1, 2});
    // There are four entries instead of six, and the Ids jump from 2 to 5. The list must come back
    // as it was, neither padded nor matched to positions.
    r.locations = std::vector<ProgressLocationData>{{0, 10}, {1, 3}, {2, 0}, {5, 1}};
    return r;
}

class ProgressStoreCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal. Each test gets its own directory and so its own
        // store file.
        char pattern[] = "/tmp/lastline-progress-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/save.db";
        store_ = std::make_unique<KeyValueStore>(path_);
        engine::Log::setEcho(false);
        // The log is shared by the whole process. Taking the pending lines here drops what earlier
        // tests logged, so errors() reports this test alone.
        engine::Log::takeNew();
    }
    void TearDown() override {
        // The store is closed before the directory holding its file is removed.
        store_.reset();
        engine::Log::setEcho(true);
        std::filesystem::remove_all(dir_);
    }
    // Closes the store and opens the same file again, as the next launch does.
    KeyValueStore& reopen() {
        // The old store must be closed before the file is opened again. Assigning the new one
        // directly would construct it while the old one still had the file open. References
        // obtained earlier from store() are invalid after this.
        store_.reset();
        store_ = std::make_unique<KeyValueStore>(path_);
        return *store_;
    }
    KeyValueStore& store() { return *store_; }
    // Error lines logged since the last call.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        // Taking the lines uses them up, including those of other levels that are filtered out
        // here. A test that needs the errors twice must keep the returned vector.
        for (const engine::LogLine& line : engine::Log::takeNew()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

private:
    std::string dir_;
    std::string path_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_F(ProgressStoreCodecTest, NewGameDefaultsAreEveryStoredFieldButLanguageAndMarker) {
    writeNewGameDefaults(store());
    // Comparing the whole map catches surplus keys as well as missing or wrong ones.
    EXPECT_EQ(store().entries(), newGameEntries());
    EXPECT_FALSE(store().has("LocaleId"));
    EXPECT_FALSE(store().has(kKeySaveLocalProgress));
}

TEST_F(ProgressStoreCodecTest, NewGameDefaultsAreNotFlushed) {
    writeNewGameDefaults(store());
    // The entries exist in the open store but are gone after reopening, so a caller that wants the
    // defaults on disk has to flush them itself.
    EXPECT_TRUE(reopen().entries().empty());
}

TEST_F(ProgressStoreCodecTest, SavingANewGameAddsLanguageMarkerAndCompactJson) {
    writeRecord(store(), newGameRecord());
    Entries expected = newGameEntries();
    expected["LocaleId"] = 0;
    // The key and its value are spelled out instead of using the constant, which pins the name as
    // it stands in the file. Renaming it would make existing saves look like no save at all.
    expected["localProgress"] = std::string("yes");
    EXPECT_EQ(store().entries(), expected);
    EXPECT_EQ(store().getString("tutorialProgress"), "[]");
    EXPECT_EQ(store().getString("locationsProgress"), kNewGameLocationsJson);
}

TEST_F(ProgressStoreCodecTest, EveryFieldSurvivesASaveAndTheNextLaunch) {
    const ProgressData saved = playedRecord();
    writeRecord(store(), saved);
    // The flush is asserted because reopening shows only what has reached the file.
    ASSERT_TRUE(store().flush());

    const ProgressData loaded = readRecord(reopen());
    // The two memory-only fields were set to nondefault values on purpose. They must come back as
    // their defaults, so the expected record is adjusted before comparing.
    ProgressData expected = saved;
    expected.ads = false;   // not stored
    expected.TimeGame = 0;  // not stored
    EXPECT_TRUE(ProgressData::sameContent(loaded, expected));
    EXPECT_EQ(loaded.Money, 123456);
    EXPECT_EQ(loaded.TownPeople0, "5600/-300/1100/2700/1700/1300/");
    EXPECT_EQ(loaded.b10, 20);
    ASSERT_NE(loaded.tutorialStages, nullptr);
    // The order is checked through values(), since set equality would also accept 1, 2, 3.
    EXPECT_EQ(loaded.tutorialStages->values(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(loaded.locations, saved.locations);
    EXPECT_EQ(store().getString("tutorialProgress"), "[3,1,2]");
    EXPECT_TRUE(errors().empty());
}

TEST_F(ProgressStoreCodecTest, StagesAreStoredInTheOrderTheyWereFinished) {
    ProgressData record = newGameRecord();
    record.tutorialStages->add(1);  // FirstGame
    record.tutorialStages->add(3);  // Traps
    writeRecord(store(), record);
    EXPECT_EQ(store().getString("tutorialProgress"), "[1,3]");
}

TEST_F(ProgressStoreCodecTest, TwoSavesInARowWriteIdenticalValues) {
    writeRecord(store(), playedRecord());
    const Entries first = store().entries();
    // The second save writes a record that has just been read from the store, so reading and
    // writing must be exact inverses down to the stored text.
    writeRecord(store(), readRecord(store()));
    EXPECT_EQ(store().entries(), first);
}

TEST_F(ProgressStoreCodecTest, AbsentSetAndListAreSavedAsNullAndReadBackAbsent) {
    ProgressData record = newGameRecord();
    record.tutorialStages = nullptr;
    record.locations.reset();
    writeRecord(store(), record);
    // The text null keeps an absent field distinct from an empty one, which is stored as [].
    // Reading it back is normal and logs no error.
    EXPECT_EQ(store().getString("tutorialProgress"), "null");
    EXPECT_EQ(store().getString("locationsProgress"), "null");
    const ProgressData loaded = readRecord(store());
    EXPECT_EQ(loaded.tutorialStages, nullptr);
    EXPECT_FALSE(loaded.locations.has_value());
    EXPECT_TRUE(errors().empty());
}

TEST_F(ProgressStoreCodecTest, AbsentKeysReadZeroOrEmptyAndLeaveJsonFieldsAbsent) {
    store().setString(kKeySaveLocalProgress, "yes");
    const ProgressData loaded = readRecord(store());
    // Absent numbers read as 0 and do not take the struct's own defaults, which are 50 for
    // BarricadHp and 1 for Ferst_launch. Supplying new-game values is not the reader's job.
    EXPECT_EQ(loaded.BarricadHp, 0);
    EXPECT_EQ(loaded.Ferst_launch, 0);
    EXPECT_EQ(loaded.Weapon, "");
    EXPECT_EQ(loaded.tutorialStages, nullptr);
    EXPECT_FALSE(loaded.locations.has_value());
    EXPECT_TRUE(errors().empty());
}

TEST_F(ProgressStoreCodecTest, LackingOneJsonEntryLeavesOnlyThatFieldAbsent) {
    writeRecord(store(), playedRecord());
    store().erase("tutorialProgress");
    ProgressData loaded = readRecord(store());
    EXPECT_EQ(loaded.tutorialStages, nullptr);
    EXPECT_TRUE(loaded.locations.has_value());

    // Writing the full record again restores the entry erased above, so just one is missing in
    // this half too.
    writeRecord(store(), playedRecord());
    store().erase("locationsProgress");
    loaded = readRecord(store());
    EXPECT_NE(loaded.tutorialStages, nullptr);
    EXPECT_FALSE(loaded.locations.has_value());
}

// Stored JSON text that yields no value: the field stays absent, and only text that is not
// an empty or null value is worth an error line.
struct AbsentJsonCase {
    std::string text;
    bool logged;
};

// The parameter interface is added on its own because the fixture already derives from Test. Using
// TestWithParam would bring in a second Test base.
class StoredJsonAbsent : public ProgressStoreCodecTest, public ::testing::WithParamInterface<AbsentJsonCase> {};

TEST_P(StoredJsonAbsent, LeavesBothFieldsAbsent) {
    writeRecord(store(), playedRecord());
    // Both entries get the same text, so one case exercises both readers, and a logged case must
    // give exactly two lines, tutorialProgress first.
    store().setString("tutorialProgress", GetParam().text);
    store().setString("locationsProgress", GetParam().text);
    const ProgressData loaded = readRecord(store());
    EXPECT_EQ(loaded.tutorialStages, nullptr);
    EXPECT_FALSE(loaded.locations.has_value());
    EXPECT_EQ(loaded.Money, 123456);  // the rest of the record is unharmed

    const std::vector<std::string> lines = errors();
    if (GetParam().logged) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("tutorialProgress"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("locationsProgress"), std::string::npos) << lines[1];
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

// Empty text and null, even with spaces around it, count as no value. Spaces alone do not and are
// logged. "[1] [2]" fails because text follows a complete value, while 5, {} and a quoted [] are
// valid JSON but not arrays.
INSTANTIATE_TEST_SUITE_P(Cases, StoredJsonAbsent,
                         ::testing::Values(AbsentJsonCase{"", false}, AbsentJsonCase{"null", false},
                                           AbsentJsonCase{" null ", false}, AbsentJsonCase{"[1,", true},
                                           AbsentJsonCase{"{", true}, AbsentJsonCase{"yes", true},
                                           AbsentJsonCase{"   ", true}, AbsentJsonCase{"[1] [2]", true},
                                           AbsentJsonCase{"5", true}, AbsentJsonCase{"{}", true},
                                           AbsentJsonCase{"\"[]\"", true}));

TEST_F(ProgressStoreCodecTest, StageItemsThatAreNotInt32AreSkipped) {
    store().setString("tutorialProgress", R"([1,"2",2.5,3,1,null,4294967296,-2147483648,[4]])");
    const ProgressData loaded = readRecord(store());
    ASSERT_NE(loaded.tutorialStages, nullptr);
    // Of the nine items, "2", 2.5, null, 4294967296 and [4] are skipped, which gives the 5 in the
    // log line. The second 1 is a valid item that merely collapses, so it is not counted. The last
    // value kept is the lowest int32, and 4294967296 is beyond the highest.
    EXPECT_EQ(loaded.tutorialStages->values(), (std::vector<int32_t>{1, 3, -2147483648}));
    const std::vector<std::string> lines = errors();
    // Skipped items are reported in one line with their count, not one line each.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("5 items"), std::string::npos) << lines[0];
}

TEST_F(ProgressStoreCodecTest, LocationObjectsReadMissingMembersAsZeroAndSkipNonObjects) {
    store().setString("locationsProgress", R"([{"Id":2},5,{"UnlockLevelId":4,"Extra":1},"x",)"
                                           R"({"UnlockLevelId":7,"Id":3},{"Id":"a","UnlockLevelId":3},{}])");
    const ProgressData loaded = readRecord(store());
    ASSERT_TRUE(loaded.locations.has_value());
    // The 5 and the "x" are dropped, and the other five items keep their order. {"Id":2} becomes
    // {2, 0}, and the object whose Id is "a" becomes {0, 3} because only the bad member is zeroed.
    // An empty object still counts as a location.
    EXPECT_EQ(*loaded.locations, (std::vector<ProgressLocationData>{{2, 0}, {0, 4}, {3, 7}, {0, 3}, {0, 0}}));
    const std::vector<std::string> lines = errors();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("2 items that are not objects"), std::string::npos) << lines[0];
    // Only the Id of the wrong type is counted. Members that are absent, or unknown ones such as
    // Extra, are accepted without a log line.
    EXPECT_NE(lines[1].find("1 members"), std::string::npos) << lines[1];
}

TEST_F(ProgressStoreCodecTest, EmptyArraysAreValuesNotAbsence) {
    store().setString("tutorialProgress", "[]");
    store().setString("locationsProgress", "[]");
    const ProgressData loaded = readRecord(store());
    // An empty array must not be mistaken for an absent field, or a player with no finished stages
    // would look like one whose entry was lost.
    ASSERT_NE(loaded.tutorialStages, nullptr);
    EXPECT_TRUE(loaded.tutorialStages->empty());
    ASSERT_TRUE(loaded.locations.has_value());
    EXPECT_TRUE(loaded.locations->empty());
}

TEST(ProgressJson, ReadersAndWritersAgree) {
    const StageSet stages{4, 2};
    EXPECT_EQ(tutorialStagesToJson(&stages), "[4,2]");
    // The repeated 4 collapses on reading, so the result matches the set written above.
    EXPECT_EQ(tutorialStagesFromJson("[4,2,4]")->values(), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(locationsToJson(createLocations()), kNewGameLocationsJson);
    EXPECT_EQ(locationsFromJson(kNewGameLocationsJson), createLocations());
    // Whitespace is fine on reading; writing is always compact.
    EXPECT_EQ(locationsFromJson(" [ { \"UnlockLevelId\" : 2 , \"Id\" : 1 } ] "),
              (std::vector<ProgressLocationData>{{1, 2}}));
}

}  // namespace
