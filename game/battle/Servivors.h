// Servivors: one squad member in a fight. Four of them stand behind the barricade, one per
// squad position, all inactive until the director brings out the manned ones. A survivor
// stands still and fires projectiles straight from its muzzle whenever a live enemy is in its
// trigger range, with a magazine it refills without limit (the reload only runs while an
// enemy is in range). When the barricade falls it gives up: it stops firing, puts its weapon
// away, runs off to the left and is removed 2.5 seconds later. Survivors cannot be hurt.
//
// The range is a trigger shape on the survivor's own object (the physics calls go to the
// components of the object that carries the shape).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class Servivors : public engine::Component {
private:
    // Seconds of a reload, copied from time_reload at set-up.
    float rr_time = 0;

public:
    // A reload is running.
    bool Reload = false;

private:
    // Earliest game time of the next shot.
    float nextShootTime = 0;
    engine::Ref<engine::AudioSource> vistrel;

public:
    // A live enemy is inside the range.
    bool shoot = false;
    // Damage handed to every projectile.
    int damage = 0;
    // The projectile; it needs a Bullet component to take `damage`.
    engine::TemplatePtr bullet;
    // The muzzle: the projectile appears at its position, turned as it is turned.
    engine::Ref<engine::GameObject> firepoint;
    // The weapon's animation: triggers "fire" and "reload".
    engine::Ref<engine::Animator> animator;
    // Reload countdown in seconds; its scene value is the reload time.
    float time_reload = 0;
    // Shots per second before the random pause of up to a second between two shots.
    float fireRate = 1;
    int magazin = 1;
    int ammo = 0;
    engine::Ref<engine::GameObject> barricade;
    // The survivor's own animation, taken at set-up: trigger "escape".
    engine::Ref<engine::Animator> anim;
    // The weapon's picture, hidden when the survivor flees.
    engine::Ref<engine::GameObject> weapon;
    bool escape = false;

    // Run speed of a fleeing survivor, units per second to its own left.
    static constexpr float kEscapeSpeed = 1.8f;
    // A fleeing survivor is removed this long after the barricade fell.
    static constexpr float kEscapeTime = 2.5f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;
    void OnTriggerStay2D(engine::GameObject& other) override;
    void OnTriggerExit2D(engine::GameObject& other) override;

    // Live enemies in range now (tests and the debug view).
    int EnemiesInRange() const;

private:
    void Fire();
    bool BarricadeStands() const;
    void NoteEnemy(engine::GameObject& other);
    // Forgets enemies that are gone, have fallen or are on their way out; clears `shoot`
    // when none is left.
    void ForgetGoneEnemies();
    engine::Routine EscapeRoutine();

    // The enemies whose contact with the range is open. A fallen enemy switches its shape
    // off and leaves the range tagged "dead", and a removed one may leave with no tag
    // check at all, so the range keeps its own list instead of trusting the exit's tag.
    std::vector<engine::Ref<engine::GameObject>> inRange_;
    bool escapeStarted_ = false;
};
