// LessonScene: scene 1, the lesson of a first launch. A tour of the town in nine small
// mock-ups of its screens (TutorialMenu): each step's control is lit by a spotlight with a
// pointer and a line of text, and only that control takes presses; the counters change as
// the real screens would. Its last control opens the message panel (Tutorial): twelve pages
// about how to play over pictures of the fight and the town, ending in the first battle.
//
// Objects (named after the components' fields): "TutorialMenu" with "nextscene0".."8",
// "ferst", "second", "third", "chetvertay", "pyat".."trinadsati", "krest1", "krest2", "tic",
// "panels0", "panels1", "minebtn", "btns0".."btns15", "image0".."image15", "btntomainsc",
// "fight", the labels "health_txt", "hours_txt", "restore_txt", "tickets", "trap", "mine",
// "gas", "zvezda"; "panelraskladka" with "Tutorial", "panel", "palec0".."palec6", "ui_Text",
// "button", "button2" and "fightButton".
#pragma once

namespace engine {
class World;
}

namespace scenes::tutorial {

void buildLessonScene(engine::World& world);

}  // namespace scenes::tutorial
