// A crowd in a real fight: walkers of every kind stacked on one spot of a lane make pairs only
// with what they meet (the lane's shapes), never with each other, so the pairs, the trigger
// calls and the physics work grow with the number of walkers and not with its square.
#include <gtest/gtest.h>

#include "balance/FightRun.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/spawner.h"
#include "game/battle/zommbi.h"
#include "scenes/battle/BattleLayout.h"

namespace {

// Touching pairs after `walkers` enemies (kinds in turn) stand stacked at `spot`.
int pairsOfAStack(int walkers, engine::Vec2 spot) {
    balance::FightRun run;
    if (!run.boot()) return -1;
    engine::World& w = run.world();
    balance::townFight("crowd", 0, 0).shape(*balance::ProcessingProgress::Single);
    w.loadSceneNow(scenes::kBattle);
    w.step(balance::FightRun::kFrame);
    spawner* director = w.find("spawn")->getComponent<spawner>();
    director->setEnabled(false);
    for (int i = 0; i < walkers; ++i) {
        const engine::TemplatePtr& t = director->prefzomby[static_cast<size_t>(i % 9)];
        if (t) w.instantiate(t, {spot, 0});
    }
    w.step(balance::FightRun::kFrame);
    // Held on the spot (they would walk off to their lanes), for two more steps.
    for (int s = 0; s < 2; ++s) {
        for (zommbi* z : w.findObjectsOfType<zommbi>()) {
            z->walk = false;
            z->transform().setPosition({spot, 0});
        }
        w.step(engine::Time::kFixedStep);
    }
    return w.physics().touchingPairCount();
}

TEST(FightCrowd, StackedWalkersPairOnlyWithTheLane) {
    struct Case {
        const char* where;
        engine::Vec2 spot;
    };
    using L = scenes::battle::BattleLayout;
    const Case cases[] = {
        {"mid-lane, nothing there", {3, L::kLaneY[1] + 0.5f}},
        {"at the barricade", {L::kLaneEndX, L::kLaneY[2] + 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const int alone = pairsOfAStack(9, c.spot);
        const int crowd = pairsOfAStack(90, c.spot);
        ASSERT_GE(alone, 0) << "the fight could not be set up";
        EXPECT_EQ(crowd, 10 * alone) << "ten times the walkers, ten times the pairs";
    }
}

}  // namespace
