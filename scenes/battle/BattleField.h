// BattleField: the world objects of a fight, as both battle scenes share them: the camera,
// the background (fitted to the screen), the lanes ("1.1".."4.2"), the battle spots
// ("0_0".."3_4") with the traps of the plan ("traps"), the wandering decor, the "endzone"
// edges, the barricade ("barrikada"), the avatar ("player") with its eleven weapons, the
// yard's crates ("yard_cover", in front of the avatar when it stands behind them), the
// four squad members ("survivor0".."survivor3", inactive) and the director ("spawn").
// Weapons, barricade and enemies carry their fight sounds.
// The interface (BattleHud) is wired to these parts afterwards.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

class Barricada;
class Traps;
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
    Traps* traps = nullptr;
    std::array<engine::GameObject*, 4> squad{};
};

class BattleField {
public:
    static FieldParts build(engine::World& world, bool firstFight);

    static constexpr int kBackgroundOrder = -100;
    static constexpr int kBarricadeOrder = 1;
    static constexpr int kAvatarOrder = 6;
    static constexpr int kWeaponOrder = 7;
    // The squad draws over the barricade's planks it stands behind, its guns over itself.
    static constexpr int kSquadOrder = 6;
    // The yard's crates ("yard_cover") stand on this point: the avatar's top row is behind them.
    static constexpr float kYardCoverX = -7.76f;
    static constexpr engine::Vec2 kYardCoverBase{kYardCoverX, 1.0f};
    // The background sprite's height before SpriteScaler's fit: the view height over the
    // scaler's 1.75 view heights, so that the fitted picture is exactly the view.
    static constexpr float kFittedBackgroundHeight = 1 / 1.75f;

    // The shot sound family of a weapon number (FightSounds::shotFor).
    static const char* shotFamily(int weaponNumber);
};

}  // namespace scenes::battle
