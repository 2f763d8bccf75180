// What the picked level pays and how winning it opens the next one: the group of a level,
// the open level of a location, and the answers for locations and levels that do not exist.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

using Project::Core::StaticData::Services::GameplayStaticData;
using Project::Core::StaticData::Services::LevelGroupData;
using testsupport::BattleFixture;

namespace {

// Follows a level from being picked to being paid and won. SetCurrentLevel comes first, since the
// reward getters, IsLastOpenLevel and SuccessLevel all answer for the level it picked. Rewards
// come from the static data that the fixture fills with two locations of four groups, while the
// open level comes from the saved progress, which has entries for six locations. The two sources
// are independent, so a location can be open without having any rewards.
class LevelProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two locations; group g of location l pays 100 l + 10 g coins, g + 1 tickets and
        // 1000 + g gas.
        GameplayStaticData data;
        data.locations.resize(2);
        for (int l = 0; l < 2; ++l)
            for (int g = 0; g < 4; ++g)
                data.locations[static_cast<std::size_t>(l)].levelGroups.push_back(
                    {"bg", 100 * l + 10 * g, g + 1, 1000 + g});
        f.staticData().SetGameplay(data);
    }
    // Searches by Id, so it still works after a test reorders the entries. -1 means no entry,
    // which differs from the 0 of a location not yet won.
    int unlock(int id) {
        for (const auto& e : f.progress().Locations())
            if (e.Id == id) return e.UnlockLevelId;
        return -1;
    }
    BattleFixture f;
};

TEST_F(LevelProgressTest, RewardsComeFromTheGroupOfTheLevel) {
    struct Case {
        int location, level, coins, tickets, gas;
    };
    // A group covers ten levels. Level 19 of location 1 is in group 19 / 10 = 1, which pays 100 +
    // 10 = 110 coins, 2 tickets and 1001 gas.
    const Case cases[] = {
        {0, 0, 0, 1, 1000}, {0, 9, 0, 1, 1000}, {0, 10, 10, 2, 1001}, {1, 19, 110, 2, 1001}, {1, 39, 130, 4, 1003}};
    for (const Case& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location) + " level " + std::to_string(c.level));
        f.progress().SetCurrentLevel(c.location, c.level);
        EXPECT_EQ(f.progress().GetLevelCoins(), c.coins);
        EXPECT_EQ(f.progress().GetLevelTickets(), c.tickets);
        EXPECT_EQ(f.progress().GetLevelGas(), c.gas);
    }
    EXPECT_TRUE(f.errors().empty());
}

TEST_F(LevelProgressTest, LevelsOutsideTheDataPayNothingAndAreLogged) {
    // Each pair is one step outside: two locations end at 1, and four groups of ten levels end at
    // 39.
    const std::pair<int, int> outside[] = {{2, 0}, {-1, 0}, {0, 40}, {0, -1}};
    for (auto [location, level] : outside) {
        SCOPED_TRACE("location " + std::to_string(location) + " level " + std::to_string(level));
        f.progress().SetCurrentLevel(location, level);
        EXPECT_EQ(f.progress().GetLevelCoins(), 0);
        EXPECT_EQ(f.progress().GetLevelTickets(), 0);
        EXPECT_EQ(f.progress().GetLevelGas(), 0);
        // Three lines for three getters. The count is the same in each pass, so lines from the
        // pass before are not in it.
        EXPECT_EQ(f.errors().size(), 3u);
    }
}

TEST_F(LevelProgressTest, WithoutTheDataServiceEveryRewardIsZero) {
    f.world().destroy(f.staticData().gameObject());
    f.frames(1);
    f.progress().SetCurrentLevel(0, 0);
    EXPECT_EQ(f.progress().GetLevelCoins(), 0);
    EXPECT_FALSE(f.errors().empty());
}

TEST_F(LevelProgressTest, WinningTheOpenLevelOpensTheNextOneOfThatLocationOnly) {
    for (int id = 0; id < 6; ++id) {
        f.progress().SetCurrentLevel(id, 0);
        EXPECT_TRUE(f.progress().IsLastOpenLevel()) << id;
    }
    f.progress().SetCurrentLevel(2, 0);
    f.progress().SuccessLevel();
    for (int id = 0; id < 6; ++id) EXPECT_EQ(unlock(id), id == 2 ? 1 : 0) << id;

    // Level 0 again is a replay; level 1 is the open one now.
    EXPECT_FALSE(f.progress().IsLastOpenLevel());
    f.progress().SetCurrentLevel(2, 1);
    EXPECT_TRUE(f.progress().IsLastOpenLevel());
    // A level beyond the open one is not the last open level either; only the exact match counts.
    f.progress().SetCurrentLevel(2, 5);
    EXPECT_FALSE(f.progress().IsLastOpenLevel());
    EXPECT_TRUE(f.errors().empty());
}

TEST_F(LevelProgressTest, TheEntryIsFoundByItsIdNotItsPlace) {
    auto& locations = f.progress().Locations();
    // Puts the entry with Id 5 at index 0, so a lookup by index would reach the wrong entry.
    // locations is a reference, so this reorders the progress itself.
    std::reverse(locations.begin(), locations.end());
    locations[0].UnlockLevelId = 7;  // the entry with Id 5
    f.progress().SetCurrentLevel(5, 7);
    EXPECT_TRUE(f.progress().IsLastOpenLevel());
    f.progress().SuccessLevel();
    EXPECT_EQ(unlock(5), 8);
    EXPECT_EQ(unlock(0), 0);
}

TEST_F(LevelProgressTest, ALocationWithoutAnEntryIsNeverOpenAndIsNotChanged) {
    // A copy, unlike the reference in the test above; otherwise the last check would compare the
    // list with itself.
    const auto before = f.progress().Locations();
    for (int location : {6, -1}) {
        f.progress().SetCurrentLevel(location, 0);
        EXPECT_FALSE(f.progress().IsLastOpenLevel());
        f.progress().SuccessLevel();
        EXPECT_EQ(f.errors().size(), 2u);
    }
    EXPECT_EQ(f.progress().Locations(), before);
}

}  // namespace
