// Time: the clocks of one world. All values are read the same all through a frame, except
// deltaTime, which inside a fixed step is the fixed step.
#pragma once

namespace engine {

struct Time {
    static constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step
    static constexpr float kMaxFrame = 0.1f;    // a longer real frame counts as this long

    float deltaTime = 0;          // scaled seconds of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real seconds of this frame, capped
    double time = 0;              // scaled game clock, seconds since the world started
    double unscaledTime = 0;      // real clock
    float timeScale = 1;          // 0 freezes game time, fixed steps and game-time waits
    float fixedDeltaTime = kFixedStep;
    long frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

}  // namespace engine
