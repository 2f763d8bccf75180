// GameHooks: the few ways the application reaches into the game from outside it: the
// command line's --scene and the script runner's autoplay. The app takes them from
// gameHooks() once at start-up.
#pragma once

#include <functional>
#include <string>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptHands.h"

namespace engine {
class World;
}

namespace scenes {

struct GameHooks {
    // --scene N: called once the boot scene has run its first frame (services up, record
    // loaded); opens scene `index` instead of waiting on the start menu.
    std::function<void(engine::World&, int index)> startScene;
    // autoplay on / novice / off: the built-in player for fights. Returns a line for the script's
    // output ("no fight is on screen"...); empty when there is nothing to say. May be empty
    // until the fight code provides it.
    std::function<std::string(engine::World&, engine::AutoplayMode mode)> autoplay;
    // autoplay campaign [FIGHTS] [novice|expert]: the campaign player, through the script's
    // hands only, its fights played by `fighter`. Returns why it could not go on, or "".
    std::function<std::string(engine::ScriptHands& hands, int fights, engine::AutoplayMode fighter)> campaign;
};

GameHooks gameHooks();

}  // namespace scenes
