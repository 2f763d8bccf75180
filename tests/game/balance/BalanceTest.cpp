// How fights of the real game turn out when the built-in bot plays them, over 20 seeds:
// the first fight (weapons 6 and 7, barricade 175) is won nearly always, the first level of
// town 0 with a new game's gear (the basic weapon, barricade 50) is won more often than
// lost, and town 5 with that same gear is lost more often than won.
//
// Each scenario plays its 20 fights in one test: a fight takes a few seconds in the sanitizer
// build, so the per-scenario tests are the units that run in parallel, and no fight runs twice.
#include <gtest/gtest.h>

#include <string>

#include "balance/FightRun.h"

namespace {

using balance::FightResult;
using balance::FightRun;
using balance::Outcome;

constexpr int kSeeds = 20;

struct Tally {
    int won = 0, lost = 0, undecided = 0;
    std::string log;  // one line a fight, shown when a threshold fails
};

Tally playAll(const balance::Scenario& scenario) {
    Tally t;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        FightRun run;
        if (!run.boot()) {
            ADD_FAILURE() << "the game did not boot";
            return t;
        }
        const FightResult r = run.play(scenario, static_cast<uint64_t>(seed));
        (r.outcome == Outcome::Won ? t.won : r.outcome == Outcome::Lost ? t.lost : t.undecided)++;
        t.log += "seed " + std::to_string(seed) + ": " + balance::toString(r.outcome) + " after " +
                 std::to_string(static_cast<int>(r.seconds)) + " s, barricade " + std::to_string(r.barricade) + ", " +
                 std::to_string(r.liveEnemies) + " enemies standing\n";
    }
    // Every fight ends one way or the other well inside the cap.
    EXPECT_EQ(t.undecided, 0) << t.log;
    std::printf("%s: %d won, %d lost of %d\n", scenario.name, t.won, t.lost, kSeeds);
    return t;
}

TEST(Balance, FirstFightIsWonNearlyAlways) {
    const Tally t = playAll(balance::firstFight());
    EXPECT_GE(t.won, 18) << t.log;
}

TEST(Balance, TownZeroFirstLevelIsWonMostly) {
    const Tally t = playAll(balance::townFight("Town0Level1", 0, 0));
    EXPECT_GT(t.won, kSeeds / 2) << t.log;
}

TEST(Balance, TownFiveWithoutUpgradesIsLostMostly) {
    const Tally t = playAll(balance::townFight("Town5", 5, 0));
    EXPECT_GT(t.lost, kSeeds / 2) << t.log;
}

}  // namespace
