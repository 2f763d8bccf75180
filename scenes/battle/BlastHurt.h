// BlastHurt: the blast of a grenade or a rocket. For a moment after it appears, every live
// enemy that its trigger shape touches takes `damage` once; the shape then switches off, so
// the smoke that lingers hurts no one.
#pragma once

#include <unordered_set>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace scenes::battle {

class BlastHurt : public engine::Component {
public:
    float damage = 40;
    float window = 0.12f;  // seconds the blast hurts

    void Update() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;
    void OnTriggerStay2D(engine::GameObject& other) override { OnTriggerEnter2D(other); }

private:
    float age_ = 0;
    std::unordered_set<const engine::GameObject*> hit_;
};

}  // namespace scenes::battle
