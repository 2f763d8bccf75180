// BattleArt: registers every picture of the fight (enemies, barricade, avatar, weapons,
// projectiles, effects, icons, backgrounds) with the image library. Registering is cheap: the
// pictures are generators, each drawn the first time something shows it. Safe to call more
// than once; the scenes that show battle art call it before they build.
#pragma once

namespace scenes::art {

class BattleArt {
public:
    static void registerAll();
};

}  // namespace scenes::art
