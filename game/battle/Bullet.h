// Bullet: a projectile. A flying one (fly set) moves straight along its own x axis at
// `speed` and is spent on the first enemy it touches or on a scene boundary tagged
// "endzone"; a beam (fly clear) stays where it is and hurts every enemy that enters it.
// Each hit shows one of two hit effects, chosen at random, and optionally an explosion.
// The shooter (a weapon or a survivor) sets `damage` right after placing the projectile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

class Bullet : public engine::Component {
public:
    // Hit effects A and B (either may be null: no effect).
    engine::TemplatePtr animator;
    engine::TemplatePtr animator2;
    // World units per second.
    float speed = 20;
    // The projectile's body; the object's own Rigidbody2D when left empty.
    engine::Ref<engine::Rigidbody2D> rb;
    float damage = 150;
    bool fly = true;
    bool explosion = false;
    engine::TemplatePtr explosionanim;

    void Start() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;

private:
    void Place(const engine::TemplatePtr& effect);
};
