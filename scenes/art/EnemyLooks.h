// EnemyLooks: what each of the nine kinds of the dead looks like and how it moves. Every
// kind has its own silhouette, so a player tells them apart at a glance even on a small
// screen: 0 the thin shambler, 1 the crawler low on the ground, 2 the bloated one, 3 the
// runner leaning forward on long arms, 4 the armoured one in a riot helmet and vest, 5 the
// small quick child, 6 the brute with huge shoulders, 7 the spitter with glowing sacs, 8 the
// giant with a steel slab for an arm.
//
// A kind is drawn on FigureRig: its Build, a Pose for every frame of its clips, and the parts
// and details drawn over the rig. Everything is in the rig's local pixels; `scale` says how
// large the kind is drawn (72 pixels a world unit at scale 1).
#pragma once

#include <cstdint>

#include "scenes/art/FigureRig.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

enum class EnemyClip { Idle, Walk, Run, Attack, Fall };

class EnemyLooks {
public:
    static constexpr int kKinds = 9;
    static constexpr int kWalkFrames = 4;
    static constexpr int kAttackFrames = 4;
    static constexpr int kFallFrames = 5;

    static const Build& build(int kind);
    // Size factor of the kind's drawing (1 for a man-sized walker).
    static float scale(int kind);
    static Pose pose(int kind, EnemyClip clip, int frame);
    // Draws the kind in `pose` through `pen` (placed at the ground point under its hips).
    static void draw(Pen& pen, int kind, const Pose& pose, EnemyClip clip, int frame);
};

}  // namespace scenes::art
