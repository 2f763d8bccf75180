// FightField: a fight of the real game set up for measuring frames: the game booted as the
// executable does (FightRun), the town 0 fight's scene loaded with the new game's record, its
// director stopped, and `enemies` walkers of the town's kinds made from the game's own
// templates, queued along the four lanes beyond the right edge so that they stream in and
// crowd the barricade. The walkers are made too tough to fall, so their number stays; with
// `barricadeUp` the barricade cannot break, else it is gone from the start and the walkers
// go for the avatar (who cannot die here). No bot plays; nothing is drawn.
#pragma once

#include <climits>
#include <memory>

#include "balance/FightRun.h"
#include "engine/core/World.h"
#include "game/battle/Barricada.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"
#include "game/battle/zommbi.h"
#include "scenes/SceneRegistry.h"

namespace bench {

class FightField {
public:
    static constexpr float kFrame = 1.f / 60.f;

    bool setUp(int enemies, bool barricadeUp) {
        if (!run_.boot()) return false;
        engine::World& w = run_.world();
        balance::townFight("bench", 0, 0).shape(*balance::ProcessingProgress::Single);
        w.random().seed(7);
        w.loadSceneNow(scenes::kBattle);
        w.step(kFrame);
        engine::GameObject* spawn = w.find("spawn");
        spawner* director = spawn ? spawn->getComponent<spawner>() : nullptr;
        engine::GameObject* avatar = w.find("player");
        engine::GameObject* barricade = w.find("barrikada");
        if (!director || !avatar || !barricade) return false;
        director->setEnabled(false);
        if (auto* pm = avatar->getComponent<PlayerManager>()) pm->setEnabled(false);
        if (barricadeUp) {
            if (auto* b = barricade->getComponent<Barricada>()) b->health = INT_MAX / 2;
        } else {
            w.destroy(barricade);
        }
        const engine::Vec2 at = spawn->transform().position2();
        int made = 0;
        for (int i = 0; i < enemies; ++i) {
            const engine::TemplatePtr& t = director->prefzomby[static_cast<size_t>(i % 3 == 2 ? 5 : i % 3)];
            if (!t) continue;
            // Spread along the queue so that they arrive over about ten seconds.
            const float behind = w.random().range(0.f, 12.f);
            w.instantiate(t, {at.x + behind, at.y, 0});
            ++made;
        }
        w.step(kFrame);
        for (zommbi* z : w.findObjectsOfType<zommbi>()) z->HP = 1e9f;
        return made == enemies;
    }

    // Plays `seconds` of the fight in frames of 1/60 s.
    void play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) run_.world().step(kFrame);
    }
    void frame() { run_.world().step(kFrame); }
    engine::World& world() { return run_.world(); }

private:
    balance::FightRun run_;
};

}  // namespace bench
