// PausePanel: the fight's pause, on the screen kit.
//   "pause"         the HUD's pause control (two bars), bound "FightPause.Pause"; Esc / the
//                   back key do the same while no panel is open (a BackKey on the HUD)
//   "PausePanel"    a modal panel of the kit: "Resume" ("FightPause.Resume"; Esc and the
//                   panel's close control resume too), the sound switch ("SoundControl",
//                   "SoundOff" / "SoundOn") and the effects volume ("EffectsVolume", a bar
//                   dragged from 0 to 1, "VolumeBar.Set": the global volume), and "Leave"
//                   ("LeavePanel.Open")
//   "LeavePanel"    the confirmation: "LeaveYes" leaves the fight as a defeat would
//                   ("Traps.SaveData+FightPause.Leave+spawner.NextsceneLose"), "LeaveNo"
//                   ("LeavePanel.Close") goes back to the pause panel
// The FightPause component sits on the HUD's "pause" control.
#pragma once

namespace engine {
class GameObject;
}

class FightPause;

namespace scenes::battle {

struct FieldParts;

struct PauseParts {
    FightPause* pause = nullptr;
    engine::GameObject* control = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* leavePanel = nullptr;
};

// Adds the pause to the fight's HUD canvas `hud` (the field's avatar and director exist).
PauseParts addPausePanel(engine::GameObject& hud, const FieldParts& field);

}  // namespace scenes::battle
