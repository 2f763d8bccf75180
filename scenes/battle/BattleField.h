// BattleField: the world objects of a fight, as both battle scenes share them: the camera,
// the background, the lanes ("1.1".."4.2"), the battle spots ("0_0".."3_4"), the "endzone"
// edges, the barricade ("barrikada"), the avatar ("player") with its eleven weapons, the
// four squad members ("survivor_0".."survivor_3", inactive) and the director ("spawn").
// The interface (BattleHud) is wired to these parts afterwards.
#pragma once

#include <array>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

class Barricada;
class PlayerManager;
class Weapon;
class spawner;

namespace scenes::battle {

struct FieldParts {
    spawner* director = nullptr;
    PlayerManager* player = nullptr;
    Barricada* barricade = nullptr;
    std::vector<Weapon*> weapons;  // by weapon number
    engine::SpriteRenderer* background = nullptr;
    std::array<engine::GameObject*, 4> squad{};
};

class BattleField {
public:
    static FieldParts build(engine::World& world, bool firstFight);

    static constexpr int kBackgroundOrder = -100;
    static constexpr int kBarricadeOrder = 1;
    static constexpr int kAvatarOrder = 6;
    static constexpr int kWeaponOrder = 7;
};

}  // namespace scenes::battle
