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

}  // namespace
