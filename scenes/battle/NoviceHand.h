// NoviceHand: the limits of a person's eyes and hands that "autoplay novice" puts on the
// built-in player, so that a fight it wins is a fight a new player can win. It knows only
// what the screen shows and acts only through the controls a person touches:
//   - eyes: an enemy counts as seen once its body has been on screen for `noticeSeconds`;
//   - aim finger: it goes down on the aim stick where the target is (never ahead of it),
//     off by up to `aimError` of the screen's height in a random direction, and slides onto
//     the target over `aimCorrectSeconds`; every new press or new target lands off again;
//   - trigger: it holds for a burst of `burstShots` shots, then lifts for `burstPauseSeconds`;
//   - thumb: on the movement stick (a real finger on it) the deflection changes at most from
//     rest to full in `thumbSeconds`, and never beyond `thumbReach`;
//   - reloads: only a magazine that ran empty (the weapon does it) or after `lullSeconds`
//     without a seen enemy; the weapon switch when the one in hand has no cartridges, or
//     (a moment after noticing) when a flamethrower in hand reaches no enemy in sight, and
//     back to it once one comes within its reach.
// Every setting can be changed for a run with --set (or the save folder's settings.txt);
// the names are the kSetting... constants below, the defaults those of Settings.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

class NoviceHand {
public:
    struct Settings {
        float noticeSeconds = 0.35f;      // from an enemy on screen to the player noticing it
        float aimError = 0.04f;           // landing error of the aim finger, part of the screen's height
        float aimCorrectSeconds = 0.2f;   // time to slide the finger from its landing onto the target
        int burstShots = 3;               // shots per burst of the trigger finger
        float burstPauseSeconds = 0.35f;  // the finger lifted between two bursts
        float lullSeconds = 1.5f;         // no enemy seen this long: a partly spent magazine is reloaded
        float thumbSeconds = 0.3f;        // the thumb's swing from rest to full deflection
        float thumbReach = 0.9f;          // the largest deflection the thumb holds
    };
    static constexpr const char* kSettingNotice = "novice_notice_seconds";
    static constexpr const char* kSettingAimError = "novice_aim_error";
    static constexpr const char* kSettingAimCorrect = "novice_aim_correct_seconds";
    static constexpr const char* kSettingBurstShots = "novice_burst_shots";
    static constexpr const char* kSettingBurstPause = "novice_burst_pause_seconds";
    static constexpr const char* kSettingLull = "novice_lull_seconds";
    static constexpr const char* kSettingThumb = "novice_thumb_seconds";
    static constexpr const char* kSettingThumbReach = "novice_thumb_reach";

    // The defaults, changed by the world's settings of the names above (a value that is not
    // a number, or lies outside the setting's sane range, is logged and the default kept).
    static Settings fromWorld(const engine::World& world);

    NoviceHand(Settings s, uint64_t seed) : settings_(s), random_(seed) {}
    const Settings& settings() const { return settings_; }

    // Eyes. Called once a frame with every live enemy whose body is on screen now; forgets
    // the ones gone. True for an enemy seen for at least noticeSeconds (by game time `now`).
    void look(const std::vector<engine::GameObject*>& onScreen, double now);
    bool noticed(const engine::GameObject* enemy, double now) const;
    // Seconds since the last noticed enemy left the screen or fell; 0 while one is seen.
    float lull() const { return lull_; }
    void passTime(float dt, bool anyNoticed);

    // Aim finger. land(): a new press, or a new target under the held finger, lands off the
    // target. finger(): where the finger is this frame (`dt` after the last call) while the
    // target stands at `target`, both in reference pixels.
    void land();
    engine::Vec2 finger(engine::Vec2 target, float dt);

    // Trigger finger: whether to hold now; `shot` is true in the frame a shot was seen.
    bool trigger(bool wantsToFire, bool shot, float dt);

    // Thumb: the deflection it reaches this frame when it wants `wanted`.
    engine::Vec2 thumb(engine::Vec2 wanted, float dt);

    void reset();

private:
    struct Seen {
        engine::Ref<engine::GameObject> enemy;
        double since = 0;
    };

    Settings settings_;
    engine::Random random_;
    std::vector<Seen> seen_;
    float lull_ = 0;
    engine::Vec2 error_;      // the finger's offset from the target at landing, reference pixels
    float sinceLanding_ = 0;  // seconds since the finger last landed
    int burstLeft_ = 0;       // shots left in the running burst, 0 between bursts
    float pauseLeft_ = 0;     // seconds the trigger finger stays lifted
    engine::Vec2 thumb_;
};

}  // namespace scenes
