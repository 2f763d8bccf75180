// SaveEditorPanel: the save editor of the boot scene, for testers: with the setting
// editor=1 (--set editor=1, or editor=1 in settings.txt) the start menu shows a control
// "Save editor" that opens it; without it the control is never built, so a player cannot
// meet the editor by accident.
//
// Objects: "SaveEditorButton" (opens it), "SaveEditor" (the panel, with the StartScene
// component "StartScene"), one input field per stored value named after StartScene's fields
// ("Gas", "Money", "Traps_position"...), the stored values beside them ("Gas_"...), the write
// control (StartScene.ResetProps) and "status".
#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

void buildSaveEditor(engine::GameObject& menuRoot);

}  // namespace scenes
