// The level a fight from the town opens: the open level of the player's town, its last level
// once all are won, nothing at all before the record is loaded; the choice is saved.
#include "game/world/LevelChoice.h"

#include <gtest/gtest.h>

#include "game/core/progress/ProcessingProgress.h"
#include "support/BootFixture.h"

namespace {

using testsupport::BootFixture;

TEST(LevelChoice, TheOpenLevelOfThePlayersTownWithinItsForty) {
    struct Case {
        int32_t town;
        int32_t unlocked;
        int32_t expected;
    };
    const Case cases[] = {{0, 0, 0}, {2, 7, 7}, {5, 39, 39}, {3, 40, 39}, {1, -4, 0}};
    for (const Case& c : cases) {
        BootFixture f;
        ASSERT_TRUE(f.boot());
        auto& p = f.progress();
        p.Location() = c.town;
        p.Locations()[static_cast<size_t>(c.town)].UnlockLevelId = c.unlocked;
        EXPECT_EQ(LevelChoice::openLevel(p), c.expected) << c.town << "/" << c.unlocked;
        ASSERT_TRUE(LevelChoice::chooseOpenLevel(p));
        EXPECT_EQ(p.CurrentLocation(), c.town);
        EXPECT_EQ(p.CurrentLevel(), c.expected);
    }
}

TEST(LevelChoice, ATownMissingFromTheRecordOpensItsFirstLevelAndTheChoiceIsSaved) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    auto& p = f.progress();
    p.Location() = 9;
    EXPECT_EQ(LevelChoice::openLevel(p), 0);
    p.Money() = 4321;  // an unsaved change goes out with the choice
    ASSERT_TRUE(LevelChoice::chooseOpenLevel(p));
    f.relaunch();
    ASSERT_TRUE(f.boot());
    EXPECT_EQ(f.progress().Money(), 4321);
}

}  // namespace
