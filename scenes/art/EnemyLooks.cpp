/*
 * Holds the looks of the enemies: body proportions, a scale, a pose for each clip and frame, and
 * the drawing of each kind. A caller asks for a pose, then passes it to draw, which has
 * FigureRig::solve turn build and pose into joints and picks the kind's function. Those functions
 * paint back to front: far arm, far leg, near leg, torso, head, near arm, with clothing and wounds
 * slotted in between. Figures face left, so negative x is the front and y grows downwards. Apart
 * from constant tables built once, nothing is kept between calls, so the same arguments lead to
 * the same pose.
 */
#include "scenes/art/EnemyLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace scenes::art {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}
Ink ink(Color c, float rim = 2) {
    return Ink{c, rgb(0x16, 0x12, 0x14), rim};
}
// For the arm and leg on the far side of the body. Using it for each far limb keeps the two sides
// apart where they overlap.
Ink farInk(Color c, float rim = 2) {
    return FigureRig::far(ink(c, rim));
}

const Color kMouth = rgb(0x3A, 0x0E, 0x12);
// Both blood colours are slightly transparent, so the cloth or skin beneath shows through.
const Color kBlood = rgb(0x7A, 0x10, 0x12, 0xD8);
const Color kBloodDark = rgb(0x4E, 0x08, 0x0A, 0xE0);

// Proportions of each kind, in the rig's pixels before the kind's scale.
const std::array<Build, EnemyLooks::kKinds>& builds() {
    // The table is built on the first call and shared from then on. Each entry starts from Build's
    // own defaults and sets the values listed, so a field not named for a kind, such as the
    // shambler's thigh length, follows the default. EnemyArt measures its canvases from these
    // numbers too.
    static const std::array<Build, EnemyLooks::kKinds> kBuilds = [] {
        std::array<Build, EnemyLooks::kKinds> b{};
        // 0 shambler: a thin man-sized walker.
        b[0].thighR = 6;
        b[0].shinR = 4.6f;
        b[0].hipR = 9.5f;
        b[0].chestR = 11.5f;
        b[0].upperArmR = 4.6f;
        b[0].foreArmR = 3.9f;
        // 1 crawler: long body dragged along the ground.
        b[1].thigh = 22;
        b[1].shin = 21;
        b[1].thighR = 5.5f;
        b[1].shinR = 4.2f;
        b[1].torso = 46;
        b[1].hipR = 9.5f;
        b[1].chestR = 12;
        b[1].neck = 5;
        b[1].headR = 11;
        b[1].upperArm = 21;
        b[1].foreArm = 20;
        b[1].upperArmR = 5;
        b[1].foreArmR = 4.2f;
        // 2 bloated: short legs under a swollen belly, a small head sunk in the shoulders.
        b[2].thigh = 24;
        b[2].shin = 22;
        b[2].thighR = 9.5f;
        b[2].shinR = 8;
        b[2].footLen = 15;
        b[2].torso = 46;
        b[2].hipR = 17;
        b[2].chestR = 18;
        // No neck length, so the head sits low between the shoulders; the brute does the same.
        b[2].neck = 0;
        b[2].headR = 10.5f;
        b[2].upperArm = 20;
        b[2].foreArm = 18;
        b[2].upperArmR = 7.5f;
        b[2].foreArmR = 6.2f;
        b[2].handR = 5.5f;
        // 3 runner: long legs, longer arms, narrow body.
        b[3].thigh = 34;
        b[3].shin = 32;
        b[3].thighR = 5.6f;
        b[3].shinR = 4.3f;
        b[3].torso = 44;
        b[3].hipR = 8.5f;
        b[3].chestR = 10.5f;
        b[3].headR = 11.5f;
        b[3].upperArm = 31;
        b[3].foreArm = 30;
        b[3].upperArmR = 4.2f;
        b[3].foreArmR = 3.5f;
        b[3].handR = 4.8f;
        // 4 armoured: broad and stiff in a vest and a helmet.
        b[4].thigh = 31;
        b[4].shin = 29;
        b[4].thighR = 7.8f;
        b[4].shinR = 6.4f;
        b[4].footLen = 15;
        b[4].footH = 6.5f;
        b[4].torso = 43;
        b[4].hipR = 12;
        b[4].chestR = 15.5f;
        b[4].headR = 13;
        b[4].upperArmR = 6.2f;
        b[4].foreArmR = 5.3f;
        b[4].handR = 5;
        // 5 child: small, with a big head.
        b[5].thigh = 19;
        b[5].shin = 18;
        b[5].thighR = 4.8f;
        b[5].shinR = 3.8f;
        b[5].footLen = 10;
        b[5].footH = 4.5f;
        b[5].torso = 28;
        b[5].hipR = 7.5f;
        b[5].chestR = 8.5f;
        b[5].neck = 3;
        b[5].headR = 12;
        b[5].upperArm = 15;
        b[5].foreArm = 14;
        b[5].upperArmR = 3.6f;
        b[5].foreArmR = 3.1f;
        b[5].handR = 3.6f;
        // 6 brute: a hunched mass of shoulders and arms on short thick legs.
        b[6].thigh = 28;
        b[6].shin = 26;
        b[6].thighR = 10;
        b[6].shinR = 8.5f;
        b[6].footLen = 16;
        b[6].footH = 6;
        b[6].torso = 46;
        b[6].hipR = 13;
        b[6].chestR = 23;
        b[6].neck = 0;
        b[6].headR = 10.5f;
        b[6].upperArm = 30;
        b[6].foreArm = 32;
        b[6].upperArmR = 10;
        // The forearm is thicker than the upper arm, which puts the weight of the silhouette near
        // the fists.
        b[6].foreArmR = 11;
        b[6].handR = 9.5f;
        // 7 spitter: hunched, long-necked.
        b[7].thigh = 31;
        b[7].shin = 29;
        b[7].thighR = 6;
        b[7].shinR = 4.8f;
        b[7].torso = 44;
        b[7].hipR = 10;
        b[7].chestR = 13;
        // The long neck leaves room for the throat sac that drawSpitter hangs on it.
        b[7].neck = 13;
        b[7].headR = 11;
        b[7].upperArm = 25;
        b[7].foreArm = 23;
        b[7].upperArmR = 4.6f;
        b[7].foreArmR = 3.8f;
        // 8 giant: pillars for legs, a barrel chest, a slab of steel on one arm.
        b[8].thigh = 34;
        b[8].shin = 30;
        b[8].thighR = 12.5f;
        b[8].shinR = 10.5f;
        b[8].footLen = 19;
        b[8].footH = 7;
        b[8].torso = 52;
        b[8].hipR = 17;
        b[8].chestR = 23;
        b[8].neck = 2;
        b[8].headR = 11;
        b[8].upperArm = 30;
        b[8].foreArm = 30;
        b[8].upperArmR = 11;
        b[8].foreArmR = 10;
        b[8].handR = 9;
        return b;
    }();
    return kBuilds;
}

// A walking stride at phase `deg`: legs swing by `a`, the leg that swings forward bends.
Pose stride(float deg, float a, float kneeBase, float kneeSwing) {
    const float s = std::sin(deg * kPi / 180), c = std::cos(deg * kPi / 180);
    Pose p;
    p.thighN = a * s;
    p.thighF = -a * s;
    p.kneeN = kneeBase + kneeSwing * std::max(0.f, c);
    p.kneeF = kneeBase + kneeSwing * std::max(0.f, -c);
    return p;
}

float sinDeg(float d) {
    return std::sin(d * kPi / 180);
}

// Attack swing shared by the upright kinds: wind up, strike down, follow through, recover.
Pose swing(int f, float lean, float up, float downTo) {
    static const float kArm[4] = {1.0f, 0.0f, -0.25f, 0.55f};
    static const float kLean[4] = {-0.2f, 1.0f, 1.1f, 0.4f};
    Pose p;
    p.thighN = 16;
    p.kneeN = 14;
    p.thighF = -14;
    p.kneeF = 8;
    p.lean = lean * kLean[f];
    const float arm = downTo + (up - downTo) * kArm[f];
    p.armN = arm;
    p.elbowN = f == 0 ? 25 : 8;
    // The far arm trails the near one by a fixed 18 degrees, so both strike together without
    // hiding each other completely.
    p.armF = arm - 18;
    p.elbowF = 20;
    p.jaw = f == 1 || f == 2 ? 1.f : 0.4f;
    p.headTilt = f == 0 ? -12 : 8;
    return p;
}

// The fall: a hit that throws the arms up, then the body goes limp.
Pose fall(int f) {
    Pose p;
    if (f == 0) {
        p.lean = -16;
        p.headTilt = -28;
        p.armN = 135;
        p.elbowN = 20;
        p.armF = 115;
        p.elbowF = 25;
        p.thighN = 12;
        p.kneeN = 10;
        p.thighF = -8;
        p.kneeF = 6;
        p.jaw = 0.9f;
        return p;
    }
    p.lean = -6;
    p.headTilt = -14;
    // From frame 3 on, when the body is nearly flat, the arms drop to its sides.
    p.armN = f >= 3 ? -12 : 25;
    p.elbowN = 10;
    p.armF = f >= 3 ? -4 : 40;
    p.elbowF = 12;
    p.thighN = 6;
    p.kneeN = 4;
    p.thighF = -5;
    p.kneeF = 3;
    p.jaw = 0.6f;
    return p;
}

// ---- details shared by several kinds

void stain(Pen& pen, Vec2 at, float r, uint32_t seed) {
    Dice d(seed);
    pen.fillOval(at, {r, r * 0.7f}, d.range(0, 180), kBlood);
    for (int i = 0; i < 3; ++i)
        pen.fillBall(at + Vec2{d.range(-r, r), d.range(-r * 0.5f, r * 1.2f)}, r * d.range(0.2f, 0.45f), kBloodDark);
}

// A ragged hem: teeth of `color` hanging below `a`..`b`.
void hem(Pen& pen, Vec2 a, Vec2 b, float depth, Color color, int teeth) {
    std::vector<Vec2> pts{a};
    for (int i = 0; i < teeth; ++i) {
        const float t0 = (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(teeth);
        const Vec2 mid = a + (b - a) * t0;
        pts.push_back(mid + Vec2{0, depth * (i % 2 == 0 ? 1.f : 0.6f)});
        pts.push_back(a + (b - a) * t1);
    }
    pts.push_back(b + Vec2{0, -depth * 0.5f});
    pts.push_back(a + Vec2{0, -depth * 0.5f});
    pen.fillPoly(pts, color);
}

// A point on the body's axis: 0 is the hip, 1 the chest. Details placed through it follow the
// torso as it leans and bobs, though offsets added to the result keep their screen direction.
Vec2 along(const Joints& j, float t) {
    return j.hip + (j.chest - j.hip) * t;
}

// ---- the nine kinds

void drawShambler(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x8E, 0xA6, 0x7C), shirt = rgb(0x4E, 0x6E, 0x78), pants = rgb(0x5A, 0x4A, 0x3C);
    const Color shoe = rgb(0x2E, 0x26, 0x22);
    FigureRig::arm(pen, b, j, false, farInk(shirt), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(pants), farInk(pants), farInk(shoe));
    FigureRig::leg(pen, b, j, true, ink(pants), ink(skin), ink(skin));  // one shoe lost, trousers torn
    FigureRig::torso(pen, b, j, ink(shirt));
    // The hem hides the line where the shirt meets the trousers, so it has to follow both the legs
    // and the torso.
    hem(pen, j.hip + Vec2{-b.hipR, -2}, j.hip + Vec2{b.hipR, -2}, 6, Tone::shade(shirt, 0.75f), 4);
    // A strip of skin colour without an outline, laid over the shirt, reads as a tear; the stain
    // then goes partly over it.
    pen.fillLimb(along(j, 0.5f) + Vec2{-3, 0}, along(j, 0.85f) + Vec2{-4, 0}, 3, 3, Tone::shade(skin, 0.85f));
    stain(pen, along(j, 0.62f) + Vec2{-5, 0}, 5, 11);
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xF2, 0xE6, 0x6A), kMouth);
    const Color hair = rgb(0x3A, 0x32, 0x2A);
    pen.line(j.head + Vec2{2, -b.headR * 0.9f}, j.head + Vec2{9, -b.headR * 0.4f}, 2, hair);
    pen.line(j.head + Vec2{5, -b.headR * 0.75f}, j.head + Vec2{13, -b.headR * 0.1f}, 2, hair);
    FigureRig::arm(pen, b, j, true, ink(shirt), ink(skin), ink(skin));
}

void drawCrawler(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0xA8, 0xB4, 0xB8), hoodie = rgb(0x55, 0x58, 0x62), pants = rgb(0x3E, 0x3A, 0x3A);
    FigureRig::arm(pen, b, j, false, farInk(hoodie), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(pants), farInk(pants), farInk(skin));
    FigureRig::leg(pen, b, j, true, ink(pants), ink(pants), ink(skin));
    FigureRig::torso(pen, b, j, ink(hoodie));
    // The spine shows through the torn back: a row of knuckles along the top of the body.
    const Vec2 back = FigureRig::up(j.lean - 90);  // across the body, towards its back
    for (int i = 0; i < 5; ++i) {
        // The five points sit at 0.15, 0.32, 0.49, 0.66 and 0.83 of the body, 10.2 pixels off its
        // axis with this kind's chest radius of 12.
        const Vec2 at = along(j, 0.15f + 0.17f * static_cast<float>(i)) + back * (b.chestR * 0.85f);
        pen.ball(at, 2.6f, ink(Tone::shade(skin, 0.9f), 1.5f));
    }
    stain(pen, along(j, 0.7f) + Vec2{0, 5}, 5, 21);
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xFF, 0x4A, 0x3A), kMouth);
    FigureRig::arm(pen, b, j, true, ink(hoodie), ink(skin), ink(skin));
}

void drawBloated(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0xB8, 0xBE, 0x6E), top = rgb(0xD8, 0xD2, 0xBC), pants = rgb(0x3C, 0x46, 0x5A);
    const Color boil = rgb(0x8A, 0x5A, 0x8E);
    FigureRig::arm(pen, b, j, false, farInk(skin), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(pants), farInk(pants), farInk(rgb(0x30, 0x2A, 0x26)));
    FigureRig::leg(pen, b, j, true, ink(pants), ink(pants), ink(rgb(0x30, 0x2A, 0x26)));
    FigureRig::torso(pen, b, j, ink(skin));
    // The belly: a swollen dome pushing out in front, the vest riding up over it.
    const Vec2 belly = along(j, 0.38f) + Vec2{-11, 2};
    pen.oval(belly, {25, 23}, 0, ink(skin));
    pen.fillOval(belly + Vec2{4, 6}, {18, 13}, 0, Tone::alpha(Tone::shade(skin, 0.75f), 0.6f));
    pen.fillOval(belly + Vec2{-8, -8}, {9, 6}, -20, Tone::alpha(Color::white(), 0.18f));
    // Painted over the belly, so the vest cuts off the top of the dome, and the hem after it frays
    // the lower edge.
    pen.fillPoly({along(j, 0.55f) + Vec2{b.chestR, 0}, along(j, 0.55f) + Vec2{-24, -2}, j.chest + Vec2{-14, 2},
                  j.chest + Vec2{b.chestR * 0.8f, -2}},
                 top);
    hem(pen, along(j, 0.55f) + Vec2{-24, -4}, along(j, 0.55f) + Vec2{b.chestR, -2}, 5, Tone::shade(top, 0.8f), 5);
    // Veins and boils.
    Dice d(31);
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = belly + Vec2{d.range(-18, 14), d.range(-10, 16)};
        pen.ball(at, d.range(2.2f, 3.6f), ink(boil, 1.2f));
        pen.fillBall(at + Vec2{-0.8f, -0.8f}, 1, rgb(0xD8, 0xB0, 0xD8));
    }
    pen.polyline({belly + Vec2{-2, -14}, belly + Vec2{-7, -6}, belly + Vec2{-4, 2}}, 1.2f, Tone::shade(boil, 0.8f));
    stain(pen, belly + Vec2{6, 12}, 4, 33);
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xFF, 0xE0, 0x50), kMouth);
    FigureRig::arm(pen, b, j, true, ink(skin), ink(skin), ink(skin));
}

void drawRunner(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x9A, 0x8A, 0x78), suit = rgb(0xB8, 0x2E, 0x2A), stripe = rgb(0xF0, 0xEC, 0xE4);
    const Color shoe = rgb(0xE8, 0xE8, 0xEC);
    FigureRig::arm(pen, b, j, false, farInk(suit), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(suit), farInk(suit), farInk(shoe));
    FigureRig::leg(pen, b, j, true, ink(suit), ink(suit), ink(shoe));
    // The stripe follows hip, knee and ankle, ending 3 pixels above the ankle to stay off the
    // shoe. The torso comes next and covers its upper end.
    pen.line(j.hip + Vec2{0, 2}, j.kneeN, 1.6f, stripe);
    pen.line(j.kneeN, j.ankleN + Vec2{0, -3}, 1.6f, stripe);
    FigureRig::torso(pen, b, j, ink(suit));
    pen.line(along(j, 0.1f) + Vec2{2, 0}, along(j, 0.95f) + Vec2{2, 0}, 1.8f, stripe);
    stain(pen, along(j, 0.55f) + Vec2{-4, 0}, 4, 41);
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xFF, 0x50, 0x30), kMouth);
    // Wild hair streaming back.
    const Color hair = rgb(0x1E, 0x1A, 0x18);
    // The anchor turns with the head, but the strand offsets below do not: they stay level and
    // reach up to 20 pixels to the right, behind the runner.
    const Vec2 crown = j.head + FigureRig::up(j.headAngle) * (b.headR * 0.8f);
    pen.fillPoly({crown + Vec2{-8, 2}, crown + Vec2{4, -4}, crown + Vec2{18, 2}, crown + Vec2{12, 6},
                  crown + Vec2{20, 10}, crown + Vec2{8, 10}, crown + Vec2{2, 6}},
                 hair);
    FigureRig::arm(pen, b, j, true, ink(suit), ink(skin), ink(skin));
    // The sleeve stripe comes after the near arm, which would otherwise cover it.
    pen.line(j.armRoot, j.elbowN, 1.4f, stripe);
}

void drawArmored(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x7A, 0x90, 0x74), vest = rgb(0x2A, 0x33, 0x44), pad = rgb(0x48, 0x52, 0x62);
    const Color cloth = rgb(0x3A, 0x40, 0x3A), boot = rgb(0x1C, 0x1C, 0x20);
    FigureRig::arm(pen, b, j, false, farInk(cloth), farInk(cloth), farInk(rgb(0x30, 0x30, 0x34)));
    FigureRig::leg(pen, b, j, false, farInk(cloth), farInk(pad), farInk(boot));
    FigureRig::leg(pen, b, j, true, ink(cloth), ink(pad), ink(boot));
    pen.oval(j.kneeN, {6.5f, 5.5f}, 0, ink(pad));
    FigureRig::torso(pen, b, j, ink(cloth));
    // The vest: a stiff slab of plates over the chest and belly.
    const Vec2 lo = along(j, 0.08f), hi = along(j, 0.95f);
    const Vec2 n = FigureRig::up(j.lean - 90);  // across the body, towards the back
    pen.poly({lo - n * 15.f, lo + n * 14.f, hi + n * 15.f, hi - n * 16.f}, ink(vest));
    // The lighter band stops short of the vest's edges so that the dark outline stays unbroken.
    pen.fillPoly(
        {along(j, 0.5f) - n * 14.f, along(j, 0.5f) + n * 13.f, along(j, 0.56f) + n * 13.f, along(j, 0.56f) - n * 14.f},
        Tone::shade(vest, 1.5f));
    pen.rect({hi.x - 12, hi.y + 6, 8, 5}, ink(rgb(0xC8, 0xB0, 0x40), 1.2f));  // a badge
    pen.oval(j.armRoot, {8, 7}, 0, ink(pad));                                 // shoulder guard
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xFF, 0x40, 0x30), kMouth);
    // The riot helmet with its visor pulled down.
    const float r = b.headR;
    // Takes points in head radii, with negative x towards the face, and turns them with the head.
    // The helmet thus keeps its fit when headR or the tilt changes: at no tilt and radius 13, x =
    // -1.05 lies 13.65 pixels in front of the centre.
    auto at = [&](Vec2 local) { return j.head + engine::rotate(local * r, -j.headAngle); };
    pen.poly({at({-1.05f, -0.05f}), at({-0.9f, -0.75f}), at({-0.2f, -1.18f}), at({0.7f, -1.0f}), at({1.12f, -0.35f}),
              at({1.1f, 0.35f}), at({0.6f, 0.3f}), at({0.1f, 0.05f})},
             ink(rgb(0x1E, 0x24, 0x30)));
    // The visor is slightly transparent and comes after the head and shell, so the eyes show
    // faintly through it. The white glint must be last.
    pen.poly({at({-1.18f, -0.55f}), at({-0.25f, -0.62f}), at({-0.05f, 0.32f}), at({-1.12f, 0.45f})},
             ink(Tone::alpha(rgb(0x6A, 0x8C, 0xA8), 0.85f), 1.5f));
    pen.fillPoly({at({-1.05f, -0.45f}), at({-0.6f, -0.5f}), at({-0.9f, 0.1f})}, Tone::alpha(Color::white(), 0.45f));
    FigureRig::arm(pen, b, j, true, ink(cloth), ink(cloth), ink(rgb(0x30, 0x30, 0x34)));
    // The elbow pad has to follow the near arm, while the shoulder guard above goes under it.
    pen.oval(j.elbowN, {5, 4.5f}, 0, ink(pad, 1.5f));
}

void drawChild(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0xA6, 0xB6, 0x8E), yellow = rgb(0xE8, 0xC0, 0x3A), blue = rgb(0x3A, 0x6E, 0xB8);
    const Color shorts = rgb(0x4A, 0x5A, 0x3A), shoe = rgb(0xC8, 0x3A, 0x30);
    FigureRig::arm(pen, b, j, false, farInk(yellow), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(shorts), farInk(skin), farInk(shoe));
    FigureRig::leg(pen, b, j, true, ink(shorts), ink(skin), ink(shoe));
    FigureRig::torso(pen, b, j, ink(yellow));
    // The stripes run level across the full chest width whatever the lean, and their heights
    // follow the body's axis.
    for (float t : {0.3f, 0.62f, 0.92f})
        pen.fillLimb(along(j, t) + Vec2{-b.chestR, 0}, along(j, t) + Vec2{b.chestR, 0}, 2.2f, 2.2f, blue);
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xF8, 0xF0, 0x90), kMouth);
    // A red cap turned backwards.
    const float r = b.headR;
    auto at = [&](Vec2 local) { return j.head + engine::rotate(local * r, -j.headAngle); };
    // Points are in head radii as for the riot helmet. The two at x = 1.55 and 1.5 form the peak,
    // which sticks out behind the head because the face is on the negative side.
    pen.poly({at({-0.85f, -0.45f}), at({-0.45f, -1.02f}), at({0.45f, -1.0f}), at({0.98f, -0.3f}), at({1.55f, -0.18f}),
              at({1.5f, 0.02f}), at({0.6f, -0.05f}), at({-0.8f, -0.2f})},
             ink(rgb(0xC8, 0x3A, 0x30)));
    FigureRig::arm(pen, b, j, true, ink(yellow), ink(skin), ink(skin));
}

void drawBrute(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x7C, 0x74, 0x5E), jeans = rgb(0x34, 0x4C, 0x74), strap = rgb(0x5A, 0x3C, 0x22);
    FigureRig::arm(pen, b, j, false, farInk(skin, 2.5f), farInk(skin, 2.5f), farInk(skin, 2.5f));
    FigureRig::leg(pen, b, j, false, farInk(jeans, 2.5f), farInk(jeans, 2.5f), farInk(rgb(0x2A, 0x22, 0x1C), 2.5f));
    FigureRig::leg(pen, b, j, true, ink(jeans, 2.5f), ink(jeans, 2.5f), ink(rgb(0x2A, 0x22, 0x1C), 2.5f));
    FigureRig::torso(pen, b, j, ink(skin, 2.5f));
    // The hump of muscle over the shoulders.
    pen.oval(along(j, 0.82f) + Vec2{6, -4}, {22, 17}, -j.lean, ink(skin, 2.5f));
    pen.fillOval(along(j, 0.86f) + Vec2{2, -10}, {12, 6}, -j.lean, Tone::alpha(Color::white(), 0.14f));
    pen.line(along(j, 0.15f) + Vec2{-10, 0}, along(j, 0.9f) + Vec2{14, -6}, 3, strap);
    // Scars.
    pen.line(along(j, 0.55f) + Vec2{-12, -4}, along(j, 0.65f) + Vec2{-2, 4}, 1.4f, rgb(0x4E, 0x22, 0x22));
    pen.line(along(j, 0.75f) + Vec2{-10, -2}, along(j, 0.8f) + Vec2{-1, 3}, 1.4f, rgb(0x4E, 0x22, 0x22));
    FigureRig::head(pen, b, j, p, ink(skin, 2.5f), rgb(0xFF, 0x7A, 0x20), kMouth);
    FigureRig::arm(pen, b, j, true, ink(skin, 2.5f), ink(skin, 2.5f), ink(skin, 2.5f));
    // A faint sheen 40 percent of the way from elbow to hand, which moves with the forearm.
    pen.fillOval(j.elbowN + (j.handN - j.elbowN) * 0.4f, {7, 4}, 0, Tone::alpha(Color::white(), 0.12f));
}

void drawSpitter(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x9C, 0x8E, 0xA8), rags = rgb(0x5C, 0x50, 0x44), sac = rgb(0x8C, 0xE0, 0x3C);
    FigureRig::arm(pen, b, j, false, farInk(skin), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, false, farInk(rags), farInk(skin), farInk(skin));
    FigureRig::leg(pen, b, j, true, ink(rags), ink(skin), ink(skin));
    // Sacs of poison on the back, glowing through thin skin.
    const Vec2 back = FigureRig::up(j.lean - 90) * -1.f;
    const Vec2 sacs[3] = {along(j, 0.45f) - back * 12.f, along(j, 0.75f) - back * 13.f, along(j, 1.0f) - back * 8.f};
    const float radii[3] = {8, 9.5f, 6.5f};
    for (int i = 0; i < 3; ++i) {
        // The sacs are painted before the torso, which covers their inner parts and makes them
        // bulge from behind it.
        pen.ball(sacs[i], radii[i], ink(sac));
        pen.fillBall(sacs[i] + Vec2{1.5f, 1.5f}, radii[i] * 0.6f, Tone::shade(sac, 0.7f));
        pen.fillBall(sacs[i] + Vec2{-radii[i] * 0.35f, -radii[i] * 0.35f}, radii[i] * 0.28f, rgb(0xF0, 0xFF, 0xC0));
    }
    FigureRig::torso(pen, b, j, ink(skin));
    hem(pen, j.hip + Vec2{-b.hipR, -3}, j.hip + Vec2{b.hipR, -3}, 7, rags, 4);
    // The long neck with a swollen throat.
    pen.limb(j.chest, j.head, 6, 5, ink(skin));
    const Vec2 throat = j.chest + (j.head - j.chest) * 0.55f + Vec2{-3, 4};
    pen.ball(throat, 6.5f, ink(sac));
    pen.fillBall(throat + Vec2{-2, -2}, 2, rgb(0xF0, 0xFF, 0xC0));
    FigureRig::head(pen, b, j, p, ink(skin), rgb(0xB8, 0xFF, 0x50), rgb(0x3A, 0x60, 0x10));
    // Drool of the same poison.
    const Vec2 lip = j.head + engine::rotate(Vec2{-0.55f, 0.75f} * b.headR, -j.headAngle);
    pen.line(lip, lip + Vec2{0, 7 + 5 * p.jaw}, 2, Tone::alpha(sac, 0.9f));
    pen.fillBall(lip + Vec2{0, 8 + 5 * p.jaw}, 2.2f, sac);
    FigureRig::arm(pen, b, j, true, ink(skin), ink(skin), ink(skin));
}

void drawGiant(Pen& pen, const Build& b, const Joints& j, const Pose& p) {
    const Color skin = rgb(0x8A, 0x7C, 0x90), leather = rgb(0x3E, 0x34, 0x2C), steel = rgb(0x6C, 0x74, 0x7E);
    const Color chain = rgb(0xA6, 0xAA, 0xB0);
    FigureRig::arm(pen, b, j, false, farInk(skin, 2.5f), farInk(skin, 2.5f), farInk(skin, 2.5f));
    FigureRig::leg(pen, b, j, false, farInk(leather, 2.5f), farInk(leather, 2.5f), farInk(rgb(0x24, 0x20, 0x1E), 2.5f));
    FigureRig::leg(pen, b, j, true, ink(leather, 2.5f), ink(leather, 2.5f), ink(rgb(0x24, 0x20, 0x1E), 2.5f));
    FigureRig::torso(pen, b, j, ink(skin, 2.5f));
    // Stitches across the chest, a belt of chain and a plate riveted to the shoulder.
    const Vec2 n = FigureRig::up(j.lean - 90);
    const Vec2 s0 = along(j, 0.45f) - n * 18.f, s1 = along(j, 0.8f) + n * 6.f;
    pen.line(s0, s1, 1.6f, rgb(0x3A, 0x22, 0x2E));
    for (int i = 1; i < 6; ++i) {
        // Five short cross strokes at sixths of the seam, leaving out both ends.
        const Vec2 at = s0 + (s1 - s0) * (static_cast<float>(i) / 6.f);
        pen.line(at + Vec2{-3, -3}, at + Vec2{3, 3}, 1.2f, rgb(0x2A, 0x18, 0x22));
    }
    for (int i = 0; i < 6; ++i) {
        // The six links run from 16 pixels in front of the axis to 16.5 behind it, in steps of
        // 6.5. Every other one is turned by 30 degrees so that the row reads as chain.
        const Vec2 at = along(j, 0.12f) - n * (16.f - 6.5f * static_cast<float>(i));
        pen.oval(at, {3.5f, 2.5f}, 30.f * static_cast<float>(i % 2), ink(chain, 1.2f));
    }
    pen.poly({j.armRoot + Vec2{-16, -8}, j.armRoot + Vec2{-2, -18}, j.armRoot + Vec2{16, -10}, j.armRoot + Vec2{14, 8},
              j.armRoot + Vec2{-12, 8}},
             ink(steel, 2.5f));
    for (Vec2 r : {Vec2{-10, -6}, Vec2{8, -8}, Vec2{6, 3}}) pen.fillBall(j.armRoot + r, 1.8f, rgb(0xC8, 0xCC, 0xD2));
    FigureRig::head(pen, b, j, p, ink(skin, 2.5f), rgb(0xFF, 0x30, 0x20), kMouth);
    // The near arm ends in a slab of steel, swung like a club.
    FigureRig::arm(pen, b, j, true, ink(skin, 2.5f), ink(skin, 2.5f), ink(skin, 2.5f));
    // The unit vector from elbow to hand carries the slab, so it swings with the forearm. It needs
    // elbow and hand apart, which the forearm length of 30 provides.
    const Vec2 dir = (j.handN - j.elbowN).normalized();
    const Vec2 side{-dir.y, dir.x};
    const Vec2 c = j.handN + dir * 10.f;
    // The slab starts 4 pixels before the hand and ends 26 beyond it, widening from 22 to 26. It
    // is painted after the arm and so covers the fist.
    pen.poly({c - side * 11.f - dir * 14.f, c + side * 11.f - dir * 14.f, c + side * 13.f + dir * 16.f,
              c - side * 13.f + dir * 16.f},
             ink(steel, 2.5f));
    pen.fillPoly({c - side * 9.f - dir * 12.f, c - side * 3.f - dir * 12.f, c - side * 5.f + dir * 14.f,
                  c - side * 11.f + dir * 14.f},
                 Tone::alpha(Color::white(), 0.2f));
    for (float t : {-8.f, 8.f}) pen.fillBall(c + side * t, 1.8f, rgb(0xC8, 0xCC, 0xD2));
}

}  // namespace

// Clamps the kind, so an index past either end yields the nearest build. The reference points into
// the static table and stays valid.
const Build& EnemyLooks::build(int kind) {
    return builds()[static_cast<size_t>(std::clamp(kind, 0, kKinds - 1))];
}

float EnemyLooks::scale(int kind) {
    // One factor for each kind, applied when the pen is placed and when the canvas is measured.
    // The length comes from kKinds, so a new kind without an entry here would get 0 and shrink to
    // nothing.
    static const float kScale[kKinds] = {1.0f, 1.0f, 1.05f, 1.0f, 1.02f, 1.0f, 1.32f, 1.02f, 1.62f};
    return kScale[std::clamp(kind, 0, kKinds - 1)];
}

// Handles the fall and the attack first, each with its own return, and treats the rest as a
// four-frame cycle with 90 degrees per frame. Over frames 0 to 3, s is 0, 1, 0, -1 and c is 1, 0,
// -1, 0. The cycle wraps at frame 4, but an attack frame must be 0 to 3 because swing indexes
// tables with it.
Pose EnemyLooks::pose(int kind, EnemyClip clip, int frame) {
    const float ph = static_cast<float>(frame) * 90.f;
    const float s = sinDeg(ph), c = sinDeg(ph + 90);
    if (clip == EnemyClip::Fall) {
        Pose p = fall(frame);
        if (kind == 1) {
            // The crawler stays low: it rolls over where it lay.
            const float t = static_cast<float>(frame) / 4.f;
            // EnemyArt::draw gives this kind no rotation, so the pose must carry the whole
            // movement: the body jerks up to 66, then settles through 82.5, 85 and 87.5 to 90.
            p.lean = frame == 0 ? 66 : 80 + 10 * t;
            p.thighN = -95;
            p.thighF = -90;
            p.kneeN = -5;
            p.kneeF = -5;
            p.bob = -8 + 5 * t;
            p.armN = frame == 0 ? 150 : 92 + 10 * t;
            p.elbowN = frame == 0 ? -20 : -80 + 60 * t;
            p.armF = frame == 0 ? 130 : 88;
            p.elbowF = -60 + 40 * t;
            p.headTilt = frame == 0 ? -60 : -20 + 30 * t;
            p.jaw = 1 - 0.5f * t;
        }
        return p;
    }
    if (clip == EnemyClip::Attack) {
        switch (kind) {
            case 1: {  // the crawler rears up and bites
                Pose p;
                // A smaller lean lifts the front of the body for the two biting frames. The near
                // hand reaches forward in frame 1 and the far hand in frame 2.
                p.lean = frame == 1 || frame == 2 ? 62 : 76;
                p.thighN = -95;
                p.thighF = -88;
                p.kneeN = -8;
                p.kneeF = -6;
                // The same height offset as in the crawl and at the start of the death, so
                // changing clips does not make the body hop.
                p.bob = -8;
                p.armN = frame == 1 ? 140 : 100;
                p.elbowN = -30;
                p.armF = frame == 2 ? 130 : 90;
                p.elbowF = -30;
                p.headTilt = -40;
                p.jaw = frame == 1 || frame == 2 ? 1.f : 0.3f;
                return p;
            }
            case 6: {
                Pose p = swing(frame, 34, 170, 55);
                // Added on top of the swing because this kind is hunched to begin with: the four
                // frames lean 13.2, 54, 57.4 and 33.6.
                p.lean += 20;
                p.headTilt = -18;
                return p;
            }
            case 7: {  // the spitter rears back and spits
                Pose p = swing(frame, 30, 120, 60);
                // Lean, head and jaw replace the values from swing, leaving its legs and arms. The
                // jaw opens wide in frame 1 alone, which is the moment of the spit.
                p.lean = frame == 0 ? 10 : 34;
                p.headTilt = frame == 0 ? -10 : -38;
                p.jaw = frame == 1 ? 1.f : 0.4f;
                return p;
            }
            case 8: {
                Pose p = swing(frame, 14, 175, 50);
                // An almost straight near arm carries the steel slab in a wide arc, from 175 down
                // to 50 and on to 18.75, while the far arm is held still.
                p.elbowN = 4;
                p.armF = 60;
                return p;
            }
            default:
                // Serves kinds 0, 2, 3, 4 and 5. The bloated one leans less than half as far as
                // the others.
                return swing(frame, kind == 2 ? 10 : 22, 160, 62);
        }
    }
    const bool run = clip == EnemyClip::Run;
    const bool idle = clip == EnemyClip::Idle;
    // Used mainly on the legs, where it cuts the stride to a quarter. Most arm, lean and jaw
    // movements are not scaled, so a standing pose still varies with the frame.
    const float k = idle ? 0.25f : 1.f;  // a standing figure: feet a little apart, arms at rest
    Pose p;
    switch (kind) {
        case 0:
            p = stride(ph, 20 * k, 6, 22 * k);
            p.lean = 14 + 2 * c;
            p.headTilt = 14;
            p.armN = 78 + 6 * s;
            p.elbowN = 8;
            p.armF = 30 - 10 * s;
            p.elbowF = 24;
            p.jaw = 0.35f + 0.2f * s;
            break;
        case 1:
            // There is no stride here: the legs trail behind with a small shuffle and the arms
            // pull in turn. Walking, the near arm goes 95, 117, 95, 73 while the far arm does the
            // opposite.
            p.lean = 80 + 2 * s;
            p.thighN = -96 + 5 * s;
            p.thighF = -86 - 5 * s;
            p.kneeN = -6;
            p.kneeF = -6;
            p.bob = -8;
            p.armN = 95 + 22 * s * k;
            p.elbowN = -72 + 8 * c;
            p.armF = 95 - 22 * s * k;
            p.elbowF = -72 - 8 * c;
            p.headTilt = -46;
            p.jaw = 0.4f + 0.3f * c;
            break;
        case 2:
            p = stride(ph, 13 * k, 8, 10 * k);
            // The body rocks between -1 and 5 over short steps, which gives a waddle.
            p.lean = 2 + 3 * s;
            p.headTilt = 6;
            p.armN = 28 + 8 * s;
            p.elbowN = 20;
            p.armF = 22 - 8 * s;
            p.elbowF = 15;
            p.jaw = 0.5f;
            break;
        case 3:
            p = run ? stride(ph, 44, 10, 60) : stride(ph, 28 * k, 8, 30 * k);
            p.lean = run ? 34 : 22;
            p.headTilt = run ? -16 : -8;
            // In a run the near arm swings against the near leg: frame 1 has the thigh at 44 and
            // the arm at -30, frame 3 has -44 and 80. In a walk both arms stay raised in front.
            p.armN = run ? 25 - 55 * s : 70 + 15 * s;
            p.elbowN = run ? 35 : 18;
            p.armF = run ? 25 + 55 * s : 52 - 15 * s;
            p.elbowF = run ? 35 : 18;
            p.jaw = 0.6f;
            break;
        case 4:
            p = stride(ph, 18 * k, 6, 16 * k);
            p.lean = 6;
            p.headTilt = 4;
            p.armN = 72 + 4 * s;
            p.elbowN = 10;
            p.armF = 62 - 4 * s;
            p.elbowF = 18;
            p.jaw = 0.3f;
            break;
        case 5:
            p = run ? stride(ph, 42, 10, 62) : stride(ph, 26 * k, 8, 28 * k);
            p.lean = run ? 22 : 10;
            p.headTilt = run ? -14 : 0;
            // Both arms stay stretched out in front, between 64 and 100 degrees, even in a run.
            p.armN = run ? 88 + 12 * s : 84 + 6 * s;
            p.elbowN = 8;
            p.armF = run ? 76 - 12 * s : 80 - 6 * s;
            p.elbowF = 12;
            p.jaw = 0.5f;
            break;
        case 6:
            p = stride(ph, 16 * k, 10, 14 * k);
            p.lean = 30;
            // The head tilts back against the forward lean so that the face still looks ahead. The
            // spitter below does the same.
            p.headTilt = -22;
            p.armN = 26 + 12 * s;
            p.elbowN = 12;
            p.armF = 16 - 12 * s;
            p.elbowF = 14;
            p.jaw = 0.4f;
            break;
        case 7:
            p = stride(ph, 18 * k, 8, 18 * k);
            p.lean = 28 + 2 * c;
            p.headTilt = -28;
            p.armN = 42 + 10 * s;
            p.elbowN = 32;
            p.armF = 30 - 10 * s;
            p.elbowF = 28;
            p.jaw = 0.3f + 0.15f * s;
            break;
        default:
            // The giant, and also a kind above 8, which build and scale clamp to the giant's
            // values.
            p = stride(ph, 14 * k, 8, 12 * k);
            p.lean = 8;
            p.headTilt = 8;
            // The near arm carries the slab and hangs lower than the far one.
            p.armN = 22 + 8 * s;
            p.elbowN = 10;
            p.armF = 56 + 6 * s;
            p.elbowF = 26;
            p.jaw = 0.3f;
            break;
    }
    return p;
}

// Solves the joints once and gives them to the kind's function along with the pose, which the head
// and the drool still need. The pose already contains what clip and frame decide. Position, scale
// and turn belong to the pen, so the caller must place it first.
void EnemyLooks::draw(Pen& pen, int kind, const Pose& pose, EnemyClip /*clip*/, int /*frame*/) {
    const Build& b = build(kind);
    const Joints j = FigureRig::solve(b, pose);
    switch (kind) {
        case 0:
            drawShambler(pen, b, j, pose);
            break;
        case 1:
            drawCrawler(pen, b, j, pose);
            break;
        case 2:
            drawBloated(pen, b, j, pose);
            break;
        case 3:
            drawRunner(pen, b, j, pose);
            break;
        case 4:
            drawArmored(pen, b, j, pose);
            break;
        case 5:
            drawChild(pen, b, j, pose);
            break;
        case 6:
            drawBrute(pen, b, j, pose);
            break;
        case 7:
            drawSpitter(pen, b, j, pose);
            break;
        default:
            drawGiant(pen, b, j, pose);
            break;
    }
}

}  // namespace scenes::art
