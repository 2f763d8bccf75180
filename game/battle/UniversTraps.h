// UniversTraps: the trigger behaviour of one trap; four flags choose the kind, and each
// template sets exactly one:
//   vzriv  gas balloon: goes off when a projectile (tag "bullet") touches it; enemies pass
//          over it. The projectile flies on.
//   trap   bear trap: holds the first enemy that steps on it where it stands for the rest of
//          its life; the sprung trap stays on the field, renamed kSprungName, and holds no
//          other enemy.
//   zvezda star: the enemy that steps on it vanishes half a second later, without falling
//          and without paying the director.
//   mine   mine: goes off under the first enemy; its blast (an Uron_lovuski on `anim`) does
//          the damage.
// Only an enemy whose feet (its position) stand within kStepReach of the trap's ground steps
// on it: the body of a tall one on the next lane may overlap the trap's shape without that.
// A trap goes off once. Going off plays `sound` and shows `anim`; the balloon, the star and
// the mine remove their object (with the effect) kRemoveDelay seconds later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}  // namespace engine

class UniversTraps : public engine::Component {
public:
    // The trap's own sound, taken at set-up.
    engine::Ref<engine::AudioSource> sound;

private:
    // Armed; cleared when the trap goes off.
    bool onetime = false;

public:
    bool zvezda = false;
    bool mine = false;
    bool vzriv = false;
    bool trap = false;
    // The effect (blast, flash or closed jaws), inactive until the trap goes off.
    engine::Ref<engine::GameObject> anim;
    // The part of the bear trap that is removed when it springs (the open jaws).
    engine::Ref<engine::GameObject> part_trap;

    // Name of a sprung bear trap's object.
    static constexpr const char* kSprungName = "skelvorn";
    // Seconds from going off to the removal of a balloon, star or mine.
    static constexpr float kRemoveDelay = 0.5f;
    // World units between an enemy's feet and the trap's ground that still count as stepping on it.
    static constexpr float kStepReach = 0.5f;

    // Arms the trap when it is placed: a contact may come in the physics step before Start.
    void Awake() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;

    bool IsArmed() const { return onetime; }

private:
    // Plays the sound, disarms and shows the effect.
    void GoOff();
    engine::Routine RemoveRoutine();
};
