// The two fight scenes: the first battle (build index 2: the fixed first fight, with the
// director's isFirstFight set and a hint on how to shoot) and the battle (build index 5).
// Both hold the same field and interface (BattleField, BattleHud).
#pragma once

namespace engine {
class World;
}

namespace scenes::battle {

void buildFirstBattleScene(engine::World& world);
void buildBattleScene(engine::World& world);

}  // namespace scenes::battle
