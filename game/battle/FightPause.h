// FightPause: the pause of a fight. Pausing stops game time (time scale 0: no spawns, no
// walking, no shots, no game-time waits) and shows the pause panel; resuming hides it and
// lets time run again. The pause control of the HUD and Esc / the back key pause; the
// panel's resume control and Esc on the panel resume. When the application goes to the
// background (the window loses its focus or is minimised) the fight pauses by itself and
// stays paused when the application comes back, until the player resumes. A fight that is
// over (the victory or the defeat panel shows) has nothing to pause.
//
// While paused the time scale is held at 0: an ad that ends meanwhile sets it to 1, which
// must not start the fight behind the panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerManager;
class spawner;

class FightPause : public engine::Component {
public:
    static constexpr const char* kPauseBinding = "FightPause.Pause";
    static constexpr const char* kResumeBinding = "FightPause.Resume";
    static constexpr const char* kLeaveBinding = "FightPause.Leave";

    // Scene data: the pause panel (hidden until paused), and the avatar and the director,
    // whose panels tell whether the fight is over.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<PlayerManager> player;
    engine::Ref<spawner> director;

    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    // Called first by the control that leaves the fight from the pause panel (the director's
    // defeat save follows): time runs again so the town does not open frozen.
    void Leave();

    bool paused() const { return paused_; }
    // The victory or the defeat panel shows.
    bool fightOver() const;

private:
    bool paused_ = false;
};
