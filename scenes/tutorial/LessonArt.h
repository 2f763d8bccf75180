// LessonArt: the pictures of the lesson's message panel, drawn in code over the game's own
// art and registered in the ImageLibrary (drawn on first use):
//   "lesson_lanes"    the fight seen from above the barricade: four lanes with walkers
//   "lesson_fight"    the same fight with its controls sketched on: joystick, aim half,
//                     weapon switch, reload, barricade bar, squad and a trap
//   "lesson_town"     the town behind the barricade, with a searched house marked
//   "lesson_pointer"  the pointing hand of the lesson's hints
// Pictures are 640 x 360.
#pragma once

namespace scenes::tutorial {

struct LessonArt {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static void registerImages();
};

}  // namespace scenes::tutorial
