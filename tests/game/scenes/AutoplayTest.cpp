// The built-in player with a flamethrower: walkers held by bear traps at the far end of every
// lane stand beyond the flame's reach for good. Both players (the expert and the novice) must
// take out the other weapon of the loadout for them, and the flamethrower again for the
// walkers that come close, so that the fight ends in a victory, seed after seed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "balance/FightRun.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Weapon.h"

namespace {

using balance::FightRun;
using balance::Outcome;
using engine::AutoplayMode;

constexpr int kFlamethrower = 8;
constexpr int kFlameCartridges = 300;
constexpr int kSeeds = 10;

struct Case {
    const char* name;
    AutoplayMode player;
    int second;            // the loadout's second weapon (0: the basic one)
    int secondCartridges;  // its saved cartridges (the basic weapon has its own)
    bool flameNeeded;      // the second weapon alone lets walkers come within the flame's reach
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FlameOutOfReach : public testing::TestWithParam<Case> {};

balance::Scenario heldFarAway(const Case& c) {
    return {"FlameHeldFar", scenes::kBattle, [c](balance::ProcessingProgress& p) {
                balance::ProgressData& d = p.data();
                d.Ferst_launch = 2;
                d.Location = 0;
                p.SetCurrentLevel(0, 0);
                d.ChoseWeapon = std::to_string(kFlamethrower) + "/" + std::to_string(c.second) + "/";
                *d.cartridges(kFlamethrower) = kFlameCartridges;
                if (int32_t* stored = d.cartridges(c.second)) *stored = c.secondCartridges;
                // A bear trap at the far end of every lane, no other trap, nobody in the squad.
                d.Traps_position = "00004000040000400004";
                d.People_position = "0000";
            }};
}

TEST_P(FlameOutOfReach, TheOtherWeaponFinishesTheHeldWalkersAndTheFlameTheNearOnes) {
    const Case& c = GetParam();
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FightRun run;
        ASSERT_TRUE(run.boot());
        const balance::FightResult r = run.play(heldFarAway(c), static_cast<uint64_t>(seed), false, 1, c.player);
        EXPECT_EQ(r.outcome, Outcome::Won)
            << balance::toString(r.outcome) << " after " << r.seconds << " s, " << r.liveEnemies << " enemies standing";
        engine::GameObject* avatar = run.world().find("player");
        ASSERT_NE(avatar, nullptr);
        if (!c.flameNeeded) continue;
        const auto* player = avatar->getComponent<PlayerManager>();
        ASSERT_NE(player, nullptr);
        ASSERT_GT(player->allWeapons.size(), static_cast<size_t>(kFlamethrower));
        const Weapon* flame = player->allWeapons[kFlamethrower]->getComponent<Weapon>();
        ASSERT_NE(flame, nullptr);
        // Walkers first show far beyond the flame's reach: a flame shot means it was taken
        // out again for the near ones.
        EXPECT_LT(flame->allammo, kFlameCartridges) << "the flamethrower never fired";
    }
}

INSTANTIATE_TEST_SUITE_P(Loadouts, FlameOutOfReach,
                         testing::Values(Case{"ExpertWithTheBasicWeapon", AutoplayMode::On, 0, 0, true},
                                         Case{"NoviceWithTheBasicWeapon", AutoplayMode::Novice, 0, 0, true},
                                         Case{"ExpertWithThePumpShotgun", AutoplayMode::On, 6, 60, false},
                                         Case{"NoviceWithThePumpShotgun", AutoplayMode::Novice, 6, 60, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
