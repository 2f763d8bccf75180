// The same seed and the same inputs give the same fight: two runs of the first fight with
// seed 5, played by the bot and left through the panel that ends them, have the enemies in
// the same places half a minute in, end at the same moment and save the same record.
#include <gtest/gtest.h>

#include "balance/FightRun.h"

namespace {

using balance::FightResult;
using balance::FightRun;

FightResult playFirstFight(uint64_t seed) {
    FightRun run;
    EXPECT_TRUE(run.boot());
    return run.play(balance::firstFight(), seed, /*leave=*/true);
}

TEST(Determinism, SameSeedPlaysTheSameFirstFight) {
    const FightResult a = playFirstFight(5);
    const FightResult b = playFirstFight(5);
    ASSERT_NE(a.outcome, balance::Outcome::Undecided);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.barricade, b.barricade);
    EXPECT_EQ(a.liveEnemies, b.liveEnemies);
    EXPECT_EQ(a.positionsHash, b.positionsHash);
    EXPECT_GT(a.midFightEnemies, 3) << "the mid-fight look must see a crowded field";
    EXPECT_EQ(a.midFightHash, b.midFightHash);
    EXPECT_FALSE(a.store.empty());
    EXPECT_EQ(a.store, b.store);
}

// The fight's 2x control runs the frames of 1x faster: the same seed gives the same fight
// and the same saved record, in the first fight and in a town's.
TEST(Determinism, DoubleSpeedSavesWhatNormalSpeedSaves) {
    const balance::Scenario scenarios[] = {balance::firstFight(), balance::townFight("Town0", 0, 0)};
    for (const balance::Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        FightResult at[2];
        for (int speed : {1, 2}) {
            FightRun run;
            ASSERT_TRUE(run.boot());
            at[speed - 1] = run.play(s, 11, /*leave=*/true, speed);
        }
        ASSERT_NE(at[0].outcome, balance::Outcome::Undecided);
        ASSERT_EQ(at[1].speed, 2) << "the speed control took";
        EXPECT_EQ(at[0].outcome, at[1].outcome);
        EXPECT_EQ(at[0].barricade, at[1].barricade);
        EXPECT_EQ(at[0].midFightHash, at[1].midFightHash) << "the field half a minute in";
        EXPECT_FALSE(at[0].store.empty());
        EXPECT_EQ(at[0].store, at[1].store);
    }
}

}  // namespace
