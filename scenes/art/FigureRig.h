// FigureRig: the skeleton every person of the fight is drawn on (the nine enemy kinds, the
// avatar, the survivors). A Build gives the proportions, a Pose the joint angles of one
// frame; solve() turns them into joint positions with the feet on the ground line.
//
// Local units are canvas pixels at the size of the figure (72 a world unit), the origin is the
// ground point under the hips, y runs down and the figure faces left (-x), the way the dead
// walk towards the barricade. Angles are degrees measured from straight down for limbs (and
// from straight up for the torso), positive towards the front.
#pragma once

#include "engine/core/Math.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

struct Build {
    float thigh = 30, shin = 28;
    float footLen = 13, footH = 5;
    float thighR = 6.5f, shinR = 5;
    float torso = 42, hipR = 10, chestR = 12;
    float neck = 6, headR = 12;
    float upperArm = 24, foreArm = 22;
    float upperArmR = 5, foreArmR = 4.2f, handR = 4.5f;
};

struct Pose {
    float lean = 0;               // torso from upright, positive bent forward
    float headTilt = 0;           // head relative to the torso, positive bowed forward
    float bob = 0;                // extra drop of the hips, pixels (positive down)
    float shiftX = 0;             // the hips' offset from the origin, pixels
    float thighN = 0, kneeN = 0;  // near leg; knee bend moves the shin back
    float thighF = 0, kneeF = 0;  // far leg
    float armN = 0, elbowN = 0;   // near arm; elbow bend turns the forearm further forward
    float armF = 0, elbowF = 0;   // far arm
    float jaw = 0;                // 0 closed .. 1 wide open
};

struct Joints {
    engine::Vec2 hip, chest, armRoot, head;
    engine::Vec2 kneeN, ankleN, toeN, kneeF, ankleF, toeF;
    engine::Vec2 elbowN, handN, elbowF, handF;
    float lean = 0;
    float headAngle = 0;  // the head's tilt from upright, forward positive
};

class FigureRig {
public:
    // A unit vector for a limb angle (from straight down, forward positive).
    static engine::Vec2 down(float deg);
    // A unit vector for a torso angle (from straight up, forward positive).
    static engine::Vec2 up(float deg);

    static Joints solve(const Build& b, const Pose& p);

    // Standard parts; `near` picks the limb nearer the viewer.
    static void leg(Pen& pen, const Build& b, const Joints& j, bool near, const Ink& thigh, const Ink& shin,
                    const Ink& shoe);
    // `claws`: the crooked fingers of the dead; the living get a closed fist.
    static void arm(Pen& pen, const Build& b, const Joints& j, bool near, const Ink& upper, const Ink& fore,
                    const Ink& hand, bool claws = true);
    static void torso(Pen& pen, const Build& b, const Joints& j, const Ink& ink);
    // A round head with a jaw, a sunken eye that glows and an ear; `eye` is the glow colour.
    static void head(Pen& pen, const Build& b, const Joints& j, const Pose& p, const Ink& skin, engine::Color eye,
                     engine::Color mouth);

    // A living face: calm eye, brows, and hair or a cap drawn by the caller.
    static void humanHead(Pen& pen, const Build& b, const Joints& j, const Ink& skin, engine::Color eye);

    // The ink of a part on the far side: the same colours in shadow.
    static Ink far(const Ink& ink, float f = 0.72f);
};

}  // namespace scenes::art
