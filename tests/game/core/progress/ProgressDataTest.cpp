// The saved record: its new-game shape, its comparison operators (TimeGame alone, over
// records that may be absent), the content comparison used to check saves, and the
// insertion-ordered stage set.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/progress/ProgressData.h"
#include "game/core/progress/ProgressStoreCodec.h"
#include "game/core/progress/SlashList.h"
#include "game/core/progress/StageSet.h"

using namespace Corvane::Core::Progress;

namespace {

TEST(ProgressDataNewGame, ListsHoldTheItemCountsTheirReadersExpect) {
    const ProgressData record = newGameRecord();
    const struct {
        // The count is the number of items that end in a slash. The new-game ChoseWeapon, "0/0/",
        // therefore holds 2 items, not 3 with an empty one at the end.
        const char* field;
        // The references point into the local record, which therefore has to outlive this table.
        const std::string& text;
        size_t items;
    } lists[] = {
        {"EnemyTown0", record.EnemyTown0, 6},   {"descriptionTown0", record.descriptionTown0, 6},
        {"NameTown0", record.NameTown0, 6},     {"TownPeople0", record.TownPeople0, 6},
        {"ChoseWeapon", record.ChoseWeapon, 2}, {"Traps", record.Traps, 4},
        {"Weapon", record.Weapon, 11},          {"UpgradeWeapon", record.UpgradeWeapon, 11},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(Helpers::readSlashItems(list.text).size(), list.items) << list.field;
        EXPECT_EQ(list.text.back(), '/') << list.field;
    }
    // The item count cannot tell whether the text inside an item changed, so the total length is
    // pinned as well. The two position strings below have no slashes and are checked by length
    // alone.
    EXPECT_EQ(record.descriptionTown0.size(), 212u);
    EXPECT_EQ(record.Traps_position.size(), 20u);
    EXPECT_EQ(record.People_position.size(), 4u);
    EXPECT_EQ(Helpers::readSlashInts(record.Weapon), (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProgressDataNewGame, HasAnEmptyStageSetAndSixLockedLocations) {
    const ProgressData record = newGameRecord();
    ASSERT_NE(record.tutorialStages, nullptr);
    EXPECT_TRUE(record.tutorialStages->empty());
    ASSERT_TRUE(record.locations.has_value());
    ASSERT_EQ(record.locations->size(), 6u);
    for (int32_t i = 0; i < 6; ++i) {
        // Each location's Id equals its place in the list, and an UnlockLevelId of 0 is the locked
        // state.
        EXPECT_EQ((*record.locations)[i], (ProgressLocationData{i, 0}));
    }
    // Each new game gets its own set: the tutorial handler of one must not see another's.
    EXPECT_NE(newGameRecord().tutorialStages, record.tutorialStages);
}

// A plain record and a new-game record are different things. Only newGameRecord() supplies the set
// and the list, while nonzero numbers such as 50 and 1 come from the struct itself.
TEST(ProgressDataNewGame, DefaultConstructedRecordLeavesSetAndListAbsent) {
    const ProgressData record;
    EXPECT_EQ(record.tutorialStages, nullptr);
    EXPECT_FALSE(record.locations.has_value());
    EXPECT_EQ(record.BarricadHp, 50);
    EXPECT_EQ(record.Ferst_launch, 1);
}

// One row per pair: absent records are written as nullopt, present ones by TimeGame.
struct CompareCase {
    std::optional<int32_t> a;
    std::optional<int32_t> b;
    bool equal;
    bool less;
    // This has its own column because it is not simply less or equal: two absent records are
    // equal, yet lessOrEqual is false for them.
    bool lessOrEqual;
};

class ProgressDataCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ProgressDataCompare, LooksAtTimeGameAlone) {
    const CompareCase& c = GetParam();
    std::optional<ProgressData> a;
    std::optional<ProgressData> b;
    if (c.a) {
        a = newGameRecord();
        a->TimeGame = *c.a;
    }
    if (c.b) {
        b = newGameRecord();
        b->TimeGame = *c.b;
        b->Money = 12345;  // other fields never take part
    }
    // The operators take pointers, with null standing for an absent record. The optionals own the
    // records and must stay alive through the checks.
    const ProgressData* pa = a ? &*a : nullptr;
    const ProgressData* pb = b ? &*b : nullptr;
    EXPECT_EQ(ProgressData::equal(pa, pb), c.equal);
    EXPECT_EQ(ProgressData::notEqual(pa, pb), !c.equal);
    // Both orderings are false as soon as one side is absent. An absent record is therefore not
    // treated as one with TimeGame 0, which would be lessOrEqual to another 0.
    EXPECT_EQ(ProgressData::less(pa, pb), c.less);
    EXPECT_EQ(ProgressData::lessOrEqual(pa, pb), c.lessOrEqual);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressDataCompare,
                         ::testing::Values(CompareCase{std::nullopt, std::nullopt, true, false, false},
                                           CompareCase{std::nullopt, 0, false, false, false},
                                           CompareCase{0, std::nullopt, false, false, false},
                                           // two records built by the system: equal, and neither is less
                                           CompareCase{0, 0, true, false, true}, CompareCase{1, 2, false, true, true},
                                           CompareCase{2, 1, false, false, false}));

TEST(ProgressDataCompare, SameRecordOnBothSidesIsEqual) {
    const ProgressData record = newGameRecord();
    EXPECT_TRUE(ProgressData::equal(&record, &record));
    EXPECT_FALSE(ProgressData::less(&record, &record));
}

TEST(ProgressDataSameContent, NoticesEveryKindOfDifference) {
    const ProgressData base = newGameRecord();
    auto differs = [&base](auto change) {
        ProgressData other = base;
        // Copying a record copies only the pointer to its stage set. Without a fresh set, add(1)
        // below would change base as well and the difference would vanish.
        other.tutorialStages = std::make_shared<StageSet>(*base.tutorialStages);
        change(other);
        return !ProgressData::sameContent(base, other);
    };
    // The unchanged copy has its own set object, so this also shows that sets are compared by
    // content and not by address.
    EXPECT_FALSE(differs([](ProgressData&) {}));
    EXPECT_TRUE(differs([](ProgressData& d) { d.b10 = 1; }));
    EXPECT_TRUE(differs([](ProgressData& d) { d.Town_search_data_5 = "1,"; }));
    // This field is never stored, yet it takes part in the comparison. Tests that compare a loaded
    // record with a saved one have to allow for that.
    EXPECT_TRUE(differs([](ProgressData& d) { d.ads = true; }));
    EXPECT_TRUE(differs([](ProgressData& d) { d.tutorialStages->add(1); }));
    // The base set is empty, so this and the last two cases keep an absent value apart from an
    // empty one.
    EXPECT_TRUE(differs([](ProgressData& d) { d.tutorialStages = nullptr; }));
    EXPECT_TRUE(differs([](ProgressData& d) { (*d.locations)[3].UnlockLevelId = 2; }));
    EXPECT_TRUE(differs([](ProgressData& d) { d.locations = std::vector<ProgressLocationData>{}; }));
    EXPECT_TRUE(differs([](ProgressData& d) { d.locations.reset(); }));
}

TEST(ProgressDataFieldsByNumber, MapWeaponAndTownNumbersToTheirFields) {
    ProgressData record;
    // The result is the address of the field, so callers can write through it. Weapons run from 1
    // to 10 and towns from 0 to 5; other numbers give null, which callers must check before use.
    EXPECT_EQ(record.cartridges(1), &record.b1);
    EXPECT_EQ(record.cartridges(5), &record.b5);
    EXPECT_EQ(record.cartridges(10), &record.b10);
    EXPECT_EQ(record.cartridges(0), nullptr);  // the basic weapon has no stored cartridges
    EXPECT_EQ(record.cartridges(11), nullptr);
    EXPECT_EQ(record.townSearchData(0), &record.Town_search_data_0);
    EXPECT_EQ(record.townSearchData(3), &record.Town_search_data_3);
    EXPECT_EQ(record.townSearchData(5), &record.Town_search_data_5);
    EXPECT_EQ(record.townSearchData(-1), nullptr);
    EXPECT_EQ(record.townSearchData(6), nullptr);
}

TEST(StageSetTest, KeepsFirstInsertionOrderAndCollapsesRepeats) {
    StageSet stages;
    EXPECT_TRUE(stages.add(3));
    EXPECT_TRUE(stages.add(1));
    // The return value tells whether the set changed. A repeated 3 is refused and keeps its first
    // place, so the order stays 3, 1, 2.
    EXPECT_FALSE(stages.add(3));
    EXPECT_TRUE(stages.add(2));
    EXPECT_EQ(stages.values(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(stages.contains(1));
    EXPECT_FALSE(stages.contains(4));

    EXPECT_TRUE(stages.remove(1));
    EXPECT_FALSE(stages.remove(1));
    // Removing from the middle closes the gap without reordering the rest.
    EXPECT_EQ(stages.values(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ((StageSet{2, 2, 3, 3}).values(), (std::vector<int32_t>{2, 3}));
}

TEST(StageSetTest, EqualityIgnoresOrder) {
    // Order is kept but does not count for equality, so a test that cares about order has to
    // compare values() instead.
    EXPECT_EQ((StageSet{1, 3}), (StageSet{3, 1}));
    EXPECT_FALSE((StageSet{1, 3}) == (StageSet{1}));
    // The sizes match here, so comparing sizes alone would not be enough.
    EXPECT_FALSE((StageSet{1, 3}) == (StageSet{1, 4}));
    EXPECT_EQ(StageSet{}, StageSet{});
}

}  // namespace
