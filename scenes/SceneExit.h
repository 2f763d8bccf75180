// SceneExit: the ways on from a stand-in scene, so a player is never stuck on a screen that
// is not built yet: load another scene, or start the open level of the current town.
#pragma once

#include "engine/core/Component.h"

namespace scenes {

class SceneExit : public engine::Component {
public:
    void Load(int buildIndex);
    // Opens the battle scene on the level LevelChoice picks (saved first).
    void Fight();
};

}  // namespace scenes
