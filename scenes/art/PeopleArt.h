// PeopleArt: the player's avatar in the fight, facing the road, its weapon held out at the
// grip point. (The squad members have their own pictures, SurvivorArt.)
//
// Names: "player_idle", "player_idle_1" (breathing), "player_walk_{f}" (f 0-3).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace scenes::art {

class PeopleArt {
public:
    static constexpr int kWalkFrames = 4;

    // Every picture of a person shares this size (world units) and pivot (the ground point
    // under the hips, as a fraction of the picture).
    static engine::Vec2 size();
    static engine::Vec2 pivot();
    // Where the hands hold a weapon, from the pivot, in world units (the avatar faces right).
    static engine::Vec2 grip();

    static engine::Bitmap drawPlayer(int walkFrame, bool walking);
    static void registerImages();
};

}  // namespace scenes::art
