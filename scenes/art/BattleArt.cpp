#include "scenes/art/BattleArt.h"

#include <mutex>

#include "scenes/art/BarricadeArt.h"
#include "scenes/art/EnemyArt.h"

namespace scenes::art {

void BattleArt::registerAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        EnemyArt::registerImages();
        BarricadeArt::registerImages();
    });
}

}  // namespace scenes::art
