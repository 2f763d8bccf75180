// SoundButtons: the sound switch of the fight's HUD: a SoundControl and its two controls,
// "SoundOff" (a struck-out speaker, bound "SoundControl.TurnOffSound") and "SoundOn" (a
// sounding speaker, bound "SoundControl.TurnOnSound"). The control matching the current
// state is lit, so the player sees at a glance whether sound is on.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class SoundControl;

namespace scenes {

struct SoundButtons {
    static constexpr const char* kOffIcon = "icon_sound_off";
    static constexpr const char* kOnIcon = "icon_sound_on";

    SoundControl* control = nullptr;
    engine::Button* soundOff = nullptr;
    engine::Button* soundOn = nullptr;
};

// Adds the switch under `hudCanvas` (an object on or below a canvas): an object
// "SoundControl" holding the component and the two square buttons of `size` reference
// pixels, side by side, the pair's top-right corner at `topRight`.
SoundButtons addSoundButtons(engine::GameObject& hudCanvas, engine::Vec2 topRight = {1264, 16}, float size = 64);

}  // namespace scenes
