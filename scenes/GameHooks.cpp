#include "scenes/GameHooks.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/progress/ProcessingProgress.h"
#include "scenes/battle/Autoplay.h"
#include "scenes/campaign/CampaignPlayer.h"

namespace scenes {

GameHooks gameHooks() {
    GameHooks hooks;
    hooks.startScene = [](engine::World& world, int index) {
        // Boot as a player would (services up, string tables read, record loaded), then open
        // the scene asked for instead of waiting on the start menu.
        using Corvane::Core::Progress::ProcessingProgress;
        for (int i = 0; i < 600; ++i) {
            ProcessingProgress* p = ProcessingProgress::Single.get();
            if (p && p->isLoaded()) break;
            world.step(1.f / 60.f);
        }
        ProcessingProgress* p = ProcessingProgress::Single.get();
        if (!p || !p->isLoaded()) engine::Log::error("the saved record did not load; opening the scene anyway");
        world.loadSceneNow(index);
    };
    hooks.autoplay = [](engine::World& world, engine::AutoplayMode mode) { return Autoplay::set(world, mode); };
    hooks.campaign = [](engine::ScriptHands& hands, int fights, engine::AutoplayMode fighter) {
        return CampaignPlayer(hands, fighter).play(fights);
    };
    return hooks;
}

}  // namespace scenes
