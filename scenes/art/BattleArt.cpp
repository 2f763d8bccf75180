#include "scenes/art/BattleArt.h"

#include "engine/render/ImageLibrary.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/EnemyArt.h"
#include "scenes/art/PeopleArt.h"
#include "scenes/art/WeaponArt.h"

namespace scenes::art {

void BattleArt::registerAll() {
    // The library may have been reset since (tests do): register again whenever our names
    // are missing, which costs nothing as every picture is drawn on first use.
    if (engine::ImageLibrary::has("enemy_0") && engine::ImageLibrary::has(BackgroundArt::kFirstFight)) return;
    EnemyArt::registerImages();
    BarricadeArt::registerImages();
    PeopleArt::registerImages();
    WeaponArt::registerImages();
    EffectArt::registerImages();
    BackgroundArt::registerImages();
}

}  // namespace scenes::art
