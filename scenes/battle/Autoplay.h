// Autoplay: the built-in player the automation turns on with "autoplay on". It plays through
// the same inputs a player uses: it holds the movement stick to follow the target's lane
// along the barricade, keeps a finger on the aim stick over the nearest live enemy (so the
// weapon turns and fires), reloads between waves and switches weapons when one runs dry.
// It survives scene loads and idles while no fight is on screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

class AutoplayBot : public engine::Component {
public:
    static constexpr int kPointerId = 7;  // a finger of its own, beside the player's

    void Update() override;
    void OnDisable() override;
    void stop();

private:
    void release();
    bool holding_ = false;
    engine::Vec2 aimPoint_;
    float switchCooldown_ = 0;
};

struct Autoplay {
    // Turns the bot on or off; returns the line the script prints.
    static std::string set(engine::World& world, bool on);
};

}  // namespace scenes
