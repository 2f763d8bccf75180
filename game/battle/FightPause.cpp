#include "game/battle/FightPause.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"

namespace {

bool shown(const engine::Ref<engine::GameObject>& o) {
    const engine::GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

}  // namespace

bool FightPause::fightOver() const {
    const PlayerManager* p = player.get();
    const spawner* d = director.get();
    return (p && (p->death || shown(p->panel_lose))) || (d && (d->timer || shown(d->panel_win)));
}

void FightPause::Pause() {
    if (paused_ || fightOver()) return;
    paused_ = true;
    world().setTimeScale(0);
    if (engine::GameObject* p = panel.get()) {
        if (auto* stacked = p->getComponent<engine::Panel>())
            stacked->open();
        else
            p->setActive(true);
    }
    engine::Log::info("Fight paused");
}

void FightPause::Resume() {
    if (!paused_) return;
    paused_ = false;
    world().setTimeScale(1);
    // Hidden directly: closing through the panel would come back here.
    if (engine::GameObject* p = panel.get(); p && p->activeSelf()) p->setActive(false);
    engine::Log::info("Fight resumed");
}

void FightPause::Leave() {
    paused_ = false;
    world().setTimeScale(1);
}

void FightPause::LateUpdate() {
    if (paused_ && world().time().timeScale != 0) world().setTimeScale(0);
}

void FightPause::OnApplicationPause(bool isPaused) {
    // Coming back leaves the fight paused: the player resumes when ready.
    if (isPaused) Pause();
}

void FightPause::OnDestroy() {
    // The scene goes while paused (a load from elsewhere): the next one must not start frozen.
    if (paused_) world().setTimeScale(1);
}
