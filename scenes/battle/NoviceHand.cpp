/*
 * Passes the built-in player's wishes through timers and random errors before they become input.
 * The enemies on screen go into look, noticed reads the times it stored, and passTime is told
 * whether one was noticed; land, finger, trigger and thumb shape the controls. No clock runs here:
 * time moves only by the `dt` and `now` handed in, so a method that takes `dt` belongs in the
 * frame once.
 */
#include "scenes/battle/NoviceHand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"

namespace scenes {

namespace {

std::string shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// The setting `name` as a number within [lo, hi]; `fallback` when unset or unusable.
float number(const engine::World& world, const char* name, float fallback, float lo, float hi) {
    const std::string text = world.setting(name);
    if (text.empty()) return fallback;
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "0.3s" is refused rather than read as 0.3. NaN
    // compares false with both bounds, so only isfinite stops it.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < lo || value > hi) {
        engine::Log::error(std::string("novice player: setting ") + name + "=" + text + " is not a number from " +
                           shown(lo) + " to " + shown(hi) + "; keeping " + shown(fallback));
        return fallback;
    }
    return value;
}

}  // namespace

NoviceHand::Settings NoviceHand::fromWorld(const engine::World& world) {
    Settings s;
    s.noticeSeconds = number(world, kSettingNotice, s.noticeSeconds, 0, 5);
    s.aimError = number(world, kSettingAimError, s.aimError, 0, 0.5f);
    s.aimCorrectSeconds = number(world, kSettingAimCorrect, s.aimCorrectSeconds, 0, 5);
    // The cast drops a fraction, so 3.9 gives 3; the lower bound of 1 keeps a burst from being
    // empty.
    s.burstShots = static_cast<int>(number(world, kSettingBurstShots, static_cast<float>(s.burstShots), 1, 100));
    s.burstPauseSeconds = number(world, kSettingBurstPause, s.burstPauseSeconds, 0, 5);
    s.lullSeconds = number(world, kSettingLull, s.lullSeconds, 0, 60);
    s.thumbSeconds = number(world, kSettingThumb, s.thumbSeconds, 0, 5);
    s.thumbReach = number(world, kSettingThumbReach, s.thumbReach, 0.1f, 1);
    return s;
}

void NoviceHand::look(const std::vector<engine::GameObject*>& onScreen, double now) {
    // Dropping an enemy that left the screen discards its start time, so on its return the
    // noticing delay begins anew.
    std::erase_if(seen_, [&](const Seen& s) {
        const engine::GameObject* e = s.enemy.get();
        return !e || std::find(onScreen.begin(), onScreen.end(), e) == onScreen.end();
    });
    for (engine::GameObject* e : onScreen) {
        const bool known = std::any_of(seen_.begin(), seen_.end(), [e](const Seen& s) { return s.enemy.get() == e; });
        if (!known) seen_.push_back({e, now});
    }
}

bool NoviceHand::noticed(const engine::GameObject* enemy, double now) const {
    for (const Seen& s : seen_)
        if (s.enemy.get() == enemy) return now - s.since >= static_cast<double>(settings_.noticeSeconds);
    return false;
}

void NoviceHand::passTime(float dt, bool anyNoticed) {
    lull_ = anyNoticed ? 0 : lull_ + dt;
}

void NoviceHand::land() {
    const float angle = random_.range(0.f, 360.f) * engine::kDegToRad;
    // At least half the error: a finger never lands dead on.
    const float size = random_.range(0.5f, 1.f) * settings_.aimError * engine::CameraView::kScreenHeight;
    error_ = {std::cos(angle) * size, std::sin(angle) * size};
    sinceLanding_ = 0;
}

engine::Vec2 NoviceHand::finger(engine::Vec2 target, float dt) {
    sinceLanding_ += dt;
    // The error shrinks linearly: with 0.2 s to correct, 0.05 s after landing leaves 0.75 of it.
    // Zero seconds means no error at all and avoids a division by zero.
    const float left =
        settings_.aimCorrectSeconds > 0 ? std::max(0.f, 1 - sinceLanding_ / settings_.aimCorrectSeconds) : 0.f;
    return target + error_ * left;
}

bool NoviceHand::trigger(bool wantsToFire, bool shot, float dt) {
    // The pause runs down whether or not there is a target, and the frame that ends it still holds
    // fire.
    if (pauseLeft_ > 0) {
        pauseLeft_ -= dt;
        return false;
    }
    if (!wantsToFire) {
        // Letting go ends the burst, so the next one starts with its full count.
        burstLeft_ = 0;
        return false;
    }
    if (burstLeft_ <= 0) burstLeft_ = settings_.burstShots;
    if (shot && --burstLeft_ <= 0) {
        // A little longer or shorter each time, as a person's pauses are.
        pauseLeft_ = settings_.burstPauseSeconds * random_.range(0.7f, 1.3f);
        return false;
    }
    return true;
}

engine::Vec2 NoviceHand::thumb(engine::Vec2 wanted, float dt) {
    if (wanted.length() > settings_.thumbReach) wanted = wanted.normalized() * settings_.thumbReach;
    // At 0.3 s, a frame of 0.03 s moves the thumb by at most 0.1. With zero seconds the step of 2
    // spans the stick from edge to edge, so the thumb arrives at once.
    const float step = settings_.thumbSeconds > 0 ? dt / settings_.thumbSeconds : 2.f;
    thumb_ = engine::Vec2::moveTowards(thumb_, wanted, step);
    return thumb_;
}

// random_ is not reseeded, so the next fight continues the same random sequence.
void NoviceHand::reset() {
    seen_.clear();
    lull_ = 0;
    error_ = {};
    sinceLanding_ = 0;
    burstLeft_ = 0;
    pauseLeft_ = 0;
    thumb_ = {};
}

}  // namespace scenes
