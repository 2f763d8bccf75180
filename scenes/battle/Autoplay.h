// Autoplay: the built-in player the automation turns on with "autoplay on". It plays through
// the same inputs a player uses: the movement stick (its override) and a finger of its own on
// the aim stick, plus the R and space keys. Every frame it
//   - picks a target: the live enemy that will reach the barricade soonest (those already
//     striking it first, the hardest hitters among them), keeping its target unless another
//     is clearly more urgent;
//   - walks along the barricade, standing at the back of the yard where the weapon's arc
//     covers the most ground, until the target lies well inside the weapon's 20-degree arc;
//   - leads the target by its walk and the flight time of the shot;
//   - presses the aim stick only when the shot would land and the weapon is ready, and lets
//     go right after (so a shell-by-shell weapon loads between shots);
//   - reloads when the magazine is low and nothing is close, and switches to the other
//     weapon when the one in hand has run dry, or, while the barricade is struck, when the
//     one in hand must wait and the other can fire at once.
// It survives scene loads and idles while no fight is on screen.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class PlayerManager;
class Weapon;
class zommbi;

namespace scenes {

class AutoplayBot : public engine::Component {
public:
    static constexpr int kPointerId = 7;  // a finger of its own, beside the player's

    void Update() override;
    void OnDisable() override;
    void stop();

private:
    // What the bot knows about one weapon number from watching it.
    struct WeaponMemory {
        float shotSpeed = 0;  // flight speed of its shots, 0 until one was seen
        int lastAmmo = -1;
        double lastShot = -1e9;  // game time of the last shot seen
    };
    struct Aim {
        engine::Vec2 point;  // where to point the weapon (led)
        float angle = 0;     // degrees from straight ahead, unclamped
        float miss = 0;      // how far the clamped shot passes from the point
        float distance = 0;
    };

    void press(engine::Vec2 screen);
    void release();
    void pressKey(const char* key);
    engine::GameObject* chooseTarget(PlayerManager& player, Weapon* weapon, engine::Vec2 gunAt);
    Aim aimAt(const engine::GameObject& enemy, Weapon& weapon, engine::Vec2 gunAt) const;
    bool ready(const Weapon& weapon) const;
    void watchShots(Weapon& weapon);
    void manageWeapons(PlayerManager& player, Weapon* weapon, bool fieldEmpty, bool somethingNear, bool underAttack);
    // Seconds before the weapon can fire again, as far as the bot has seen.
    float secondsUntilReady(const Weapon& weapon) const;

    bool holding_ = false;
    engine::Vec2 aimPoint_;
    float switchCooldown_ = 0;
    float keyCooldown_ = 0;
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::GameObject> fight_;  // the avatar of the fight being played
    std::array<WeaponMemory, 11> memory_{};
};

struct Autoplay {
    // Turns the bot on or off; returns the line the script prints.
    static std::string set(engine::World& world, bool on);
};

}  // namespace scenes
