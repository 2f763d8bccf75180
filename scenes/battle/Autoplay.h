// Autoplay: the built-in player the automation turns on with "autoplay on". It plays through
// the same inputs a player uses: the movement stick (its override) and a finger of its own on
// the aim stick, plus the R and space keys. Every frame it
//   - picks a target: the live enemy that will reach the barricade soonest (those already
//     striking it first, the hardest hitters among them, walkers held by a trap last, and
//     with a flamethrower in hand those within its reach first), keeping its target unless
//     another is clearly more urgent;
//   - walks along the barricade, standing at the back of the yard where the weapon's arc
//     covers the most ground, until the target lies well inside the weapon's 20-degree arc;
//   - leads the target by its walk and the flight time of the shot;
//   - presses the aim stick only when the shot would land and the weapon is ready, and lets
//     go right after (so a shell-by-shell weapon loads between shots);
//   - reloads when the magazine is low and nothing is close, and switches to the other
//     weapon when the one in hand has run dry, or, while the barricade is struck, when the
//     one in hand must wait and the other can fire at once, or when a flamethrower in hand
//     reaches no enemy in sight (its puffs burn out) and the other weapon has cartridges; the
//     flamethrower comes back once an enemy is well within its reach.
// "autoplay novice" plays the same way within a person's limits (NoviceHand): it sees only
// enemies on screen and notices them late, aims its finger at where the target is with a
// landing error it corrects, fires in bursts, moves its thumb on the real movement stick,
// reloads only an empty magazine or after a lull, and switches weapons when the one in hand
// has no cartridges left, or for the flamethrower's reach as the expert does, a moment after
// it saw the need (its notice time and half a second more). It reads nothing the screen does not show (no hit points,
// no speeds, no blows): the balance of the early fights is measured with it. It survives scene loads and idles while no
// fight is on screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "scenes/battle/NoviceHand.h"

namespace engine {
class GameObject;
class Joystick;
class World;
enum class AutoplayMode;
}  // namespace engine

class PlayerManager;
class Weapon;
class zommbi;

namespace scenes {

class AutoplayBot : public engine::Component {
public:
    static constexpr int kPointerId = 7;       // a finger of its own, beside the player's
    static constexpr int kThumbPointerId = 8;  // the novice's thumb on the movement stick

    // Plays with a person's limits (settings from the world, see NoviceHand), or without.
    void setNovice(bool novice);
    bool isNovice() const { return novice_ != nullptr; }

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
    // The novice's finger goes down where it lands (not at the stick's centre).
    void pressAt(engine::Vec2 screen);
    void release();
    void moveThumb(engine::Joystick& joy, engine::Vec2 axes);
    void liftThumb();
    void pressKey(const char* key);
    // The live enemies whose bodies are on screen (left of the margin where shots cannot
    // reach them yet).
    std::vector<engine::GameObject*> enemiesOnScreen();
    // The loadout's weapon that is not in hand, or null.
    static Weapon* otherWeapon(PlayerManager& player, const Weapon& inHand);
    void switchWeapon(float cooldown);
    engine::GameObject* chooseTarget(PlayerManager& player, Weapon* weapon, engine::Vec2 gunAt,
                                     const std::vector<engine::GameObject*>& seen);
    Aim aimAt(const engine::GameObject& enemy, Weapon& weapon, engine::Vec2 gunAt) const;
    bool ready(const Weapon& weapon) const;
    // True in the frame a shot of the weapon in hand is seen.
    bool watchShots(Weapon& weapon);
    void manageWeapons(PlayerManager& player, Weapon* weapon, engine::Vec2 gunAt,
                       const std::vector<engine::GameObject*>& seen, bool somethingNear, bool underAttack);
    // A flame in hand that reaches none of the enemies `seen` gives way to the other weapon
    // (`otherReady`: it has cartridges) when that one reaches; the flame put away so comes
    // back once a target is well within its reach. Both respect the switch cooldown.
    bool wantsSwitchForReach(const Weapon* weapon, const Weapon* other, bool otherReady, engine::Vec2 gunAt,
                             const std::vector<engine::GameObject*>& seen) const;
    // Presses the switch when wantsSwitchForReach; true when it did.
    bool switchForReach(const Weapon* weapon, const Weapon* other, bool otherReady, engine::Vec2 gunAt,
                        const std::vector<engine::GameObject*>& seen);
    // Seconds before the weapon can fire again, as far as the bot has seen.
    float secondsUntilReady(const Weapon& weapon) const;

    void playNovice(PlayerManager& player, engine::GameObject& avatar, Weapon* weapon, engine::Vec2 gunAt, bool shot);
    engine::GameObject* chooseNoticed(const std::vector<engine::GameObject*>& noticed) const;
    void manageNoviceWeapons(PlayerManager& player, Weapon* weapon, engine::Vec2 gunAt,
                             const std::vector<engine::GameObject*>& noticed, float dt);

    bool holding_ = false;
    int heldFrames_ = 0;  // frames since the aim finger went down
    engine::Vec2 aimPoint_;
    float switchCooldown_ = 0;
    float keyCooldown_ = 0;
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::GameObject> fight_;  // the avatar of the fight being played
    // The weapon put away because no enemy in sight lay within its reach; null once in hand.
    engine::Ref<engine::GameObject> putAway_;
    float reachWish_ = 0;  // seconds the novice has wanted to switch for reach
    std::array<WeaponMemory, 11> memory_{};
    std::unique_ptr<NoviceHand> novice_;  // null: the expert
    bool thumbDown_ = false;
    engine::Vec2 thumbAt_;
};

struct Autoplay {
    // Turns the bot on (expert or novice) or off; returns the line the script prints.
    static std::string set(engine::World& world, engine::AutoplayMode mode);
};

}  // namespace scenes
