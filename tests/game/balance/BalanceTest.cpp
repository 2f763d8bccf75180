// How fights of the real game turn out over 20 seeds, played by the built-in bot as an
// expert and as a novice (a person's reaction, aim and hands: what balance is measured
// with). The first fight (weapons 6 and 7, barricade 175) is the lesson that opens the game:
// a novice wins it nearly always, mostly with a third of the barricade still standing. The
// first level of town 0 with a new game's gear (the basic weapon, barricade 50, a mine a
// lane) is won by a novice most of the time and by the expert nearly always; town 5 with
// that same gear is lost more often than won even by the expert.
//
// BALANCE_LOG=1 in the environment prints a line for every fight (its end, the barricade
// left, the enemies standing); a failing threshold prints them anyway.
//
// Each scenario plays its 20 fights in one test: a fight takes a few seconds in the sanitizer
// build, so the per-scenario tests are the units that run in parallel, and no fight runs twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "balance/FightRun.h"
#include "game/battle/Barricada.h"

namespace {

using balance::FightResult;
using balance::FightRun;
using balance::Outcome;
using engine::AutoplayMode;

constexpr int kSeeds = 20;
// The first fight's barricade, and the part of it that a comfortable win keeps.
constexpr int kFirstFightBarricade = Barricada::kFirstFightHealth;

struct Tally {
    int won = 0, lost = 0, undecided = 0;
    int wonAboveThird = 0;  // won with more than a third of the first fight's barricade
    std::string log;        // one line a fight, shown when a threshold fails
};

Tally playAll(const balance::Scenario& scenario, AutoplayMode player = AutoplayMode::On) {
    Tally t;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        FightRun run;
        if (!run.boot()) {
            ADD_FAILURE() << "the game did not boot";
            return t;
        }
        const FightResult r = run.play(scenario, static_cast<uint64_t>(seed), false, 1, player);
        (r.outcome == Outcome::Won ? t.won : r.outcome == Outcome::Lost ? t.lost : t.undecided)++;
        if (r.outcome == Outcome::Won && r.barricade * 3 > kFirstFightBarricade) ++t.wonAboveThird;
        t.log += "seed " + std::to_string(seed) + ": " + balance::toString(r.outcome) + " after " +
                 std::to_string(static_cast<int>(r.seconds)) + " s, barricade " + std::to_string(r.barricade) + ", " +
                 std::to_string(r.liveEnemies) + " enemies standing\n";
    }
    if (std::getenv("BALANCE_LOG")) std::printf("%s", t.log.c_str());
    // Every fight ends one way or the other well inside the cap.
    EXPECT_EQ(t.undecided, 0) << t.log;
    std::printf("%s (%s): %d won, %d lost of %d\n", scenario.name, player == AutoplayMode::Novice ? "novice" : "expert",
                t.won, t.lost, kSeeds);
    return t;
}

TEST(Balance, FirstFightIsWonNearlyAlways) {
    const Tally t = playAll(balance::firstFight());
    EXPECT_GE(t.won, 19) << t.log;
}

TEST(Balance, NoviceWinsTheFirstFightWithBarricadeToSpare) {
    const Tally t = playAll(balance::firstFight(), AutoplayMode::Novice);
    EXPECT_GE(t.won, 18) << t.log;
    EXPECT_GT(t.wonAboveThird, kSeeds / 2) << t.log;
}

TEST(Balance, TownZeroFirstLevelIsWonNearlyAlways) {
    const Tally t = playAll(balance::townFight("Town0Level1", 0, 0));
    EXPECT_GE(t.won, 18) << t.log;
}

TEST(Balance, NoviceWinsTownZeroFirstLevelMostly) {
    const Tally t = playAll(balance::townFight("Town0Level1", 0, 0), AutoplayMode::Novice);
    EXPECT_GE(t.won, 14) << t.log;
}

TEST(Balance, TownFiveWithoutUpgradesIsLostMostly) {
    const Tally t = playAll(balance::townFight("Town5", 5, 0));
    EXPECT_GT(t.lost, kSeeds / 2) << t.log;
}

// Not a check: the table of win rates for the first level of every town, expert and novice,
// with a new game's gear. Run it with --gtest_also_run_disabled_tests when tuning.
TEST(Balance, DISABLED_WinTableOfTheFirstLevels) {
    std::printf("%-14s %8s %8s\n", "fight", "expert", "novice");
    auto row = [](const balance::Scenario& s) {
        const Tally expert = playAll(s, AutoplayMode::On);
        const Tally novice = playAll(s, AutoplayMode::Novice);
        std::printf("%-14s %5d/%d %5d/%d\n", s.name, expert.won, kSeeds, novice.won, kSeeds);
    };
    row(balance::firstFight());
    for (int town = 0; town < 6; ++town) {
        const std::string name = "Town" + std::to_string(town) + "Level1";
        row(balance::townFight(name.c_str(), town, 0));
    }
}

}  // namespace
