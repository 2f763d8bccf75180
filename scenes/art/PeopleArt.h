// PeopleArt: the living of the fight: the player's avatar (facing the road, its weapon held
// out at the grip point) and the four survivors of the squad positions.
//
// Names: "player_idle", "player_idle_1" (breathing), "player_walk_{f}" (f 0-3);
// "survivor_{i}" (aiming at the road) and "survivor_{i}_run_{f}" (running away to the left,
// f 0-3), i 0-3.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace scenes::art {

class PeopleArt {
public:
    static constexpr int kSurvivors = 4;
    static constexpr int kWalkFrames = 4;

    // Every picture of a person shares this size (world units) and pivot (the ground point
    // under the hips, as a fraction of the picture).
    static engine::Vec2 size();
    static engine::Vec2 pivot();
    // Where the hands hold a weapon, from the pivot, in world units (the avatar faces right).
    static engine::Vec2 grip();

    static engine::Bitmap drawPlayer(int walkFrame, bool walking);
    static engine::Bitmap drawSurvivor(int survivor, int runFrame, bool running);
    static void registerImages();
};

}  // namespace scenes::art
