// zommbi: one walking enemy. The director places a copy of an enemy template at its own
// spot; the enemy picks one of the four lanes, walks to the lane's first and second point,
// strikes the barricade while it touches it, and once the barricade is gone walks straight
// at the avatar. Bullets and trap effects hurt it through Takedamage; every hit flashes the
// sprite red; below zero hit points it falls (tag "dead"), pays the director and waits for
// the end of its fall animation, which calls StartIzcheznovenie to remove it.
//
// Template values (run, walkSpeed, HP, damag, damagetime, flashDuration) are the fields'
// values when the template builds the enemy; Start turns HP and damag into the fight's
// strength for the current town.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Animator;
class BoxCollider2D;
}  // namespace engine

class Barricada;

class zommbi : public engine::Component {
public:
    // Tint of a flash; set to opaque red when the enemy starts, whatever the template holds.
    engine::Color flashColor = engine::Color::red();
    float flashDuration = 0.1f;

private:
    engine::Color originalColor{};

public:
    bool run = false;
    // Location + 30 x Country, set at start; handed to the director at death.
    int cost = 0;
    bool dead = false;

private:
    int i = 0;  // lane point being walked to: 0, 1, or 2 when the lane is done

public:
    bool walk = true;
    float walkSpeed = 1;
    std::array<engine::Ref<engine::GameObject>, 2> point{};

private:
    engine::Ref<engine::GameObject> player;
    int line = 0;  // 1-4

public:
    // Time left until the next blow on the barricade; the template's value is the delay of
    // the first blow after the first touch.
    float damagetime = 1.5f;

private:
    bool attack = false;

public:
    engine::Ref<Barricada> bar;
    float HP = 100;

private:
    engine::Ref<engine::BoxCollider2D> colliderz;

public:
    int damag = 3;

private:
    int Location = 0;
    int Country = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

public:
    // Seconds between two blows once striking.
    static constexpr float kBlowInterval = 1.5f;
    // Length of the fade before a removed enemy goes.
    static constexpr float kVanishDelay = 0.5f;
    // Name of the one-shot fall clip; its end (the Animator's onClipEnd) starts the removal.
    static constexpr const char* kFallClip = "death";
    // How long the fall lasts for an enemy without that clip.
    static constexpr float kFallClipLength = 0.6f;
    // Latest removal of a fallen enemy whose fall clip never reports its end.
    static constexpr float kFallSafety = 3.f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;

    // Subtracts hit points, flashes, and makes the enemy fall once HP is below zero.
    void Takedamage(float damage);
    // Starts striking the barricade in `bar`.
    void Attaka();
    // Removes the enemy kVanishDelay seconds from now (the fall clip's end, the star trap).
    void StartIzcheznovenie();

    // Read-only views of the private state, for the scene's debug view and tests.
    int Line() const { return line; }
    int PointIndex() const { return i; }
    bool IsAttacking() const { return attack; }

private:
    engine::Routine FlashCoroutine();
    engine::Routine ChangSceneCorutin();
    engine::Routine FallClipFallback(float seconds);
    void SetFlag(const char* name, bool value);

    bool vanishing_ = false;
};
