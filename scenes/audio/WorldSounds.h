// WorldSounds: the sounds of the world map and the lesson, made in code and registered in
// the SoundLibrary (clips are made on first play):
//   "map_open"   a low swell with a horn call when the world map opens
//   "car_go"     an engine starting and pulling away, the start of the car ride
//   "page_turn"  a soft paper flick when the lesson's message panel turns a page
// The controls' click is the fight sounds' "click".
#pragma once

namespace scenes {

struct WorldSounds {
    static void registerAll();
};

}  // namespace scenes
