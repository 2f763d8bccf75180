/*
 * Turns joint angles into points and paints a body part by part around them. solve() runs first
 * and chains the joints outwards from the hips; the part methods read its result, so they need the
 * same Build that solve() was given. No state is kept between calls, and later parts paint over
 * earlier ones, so the caller's order decides which limb lies in front. leg() and arm() shift the
 * far limb back a little, but its darker ink has to be passed in, for example from far().
 */
#include "scenes/art/FigureRig.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

using engine::Color;
using engine::Vec2;

// Angle 0 gives (0, 1) and 90 gives (-1, 0): the minus on the sine swings positive angles to the
// left, where the figure faces.
Vec2 FigureRig::down(float deg) {
    const float r = deg * engine::kDegToRad;
    return {-std::sin(r), std::cos(r)};
}

Vec2 FigureRig::up(float deg) {
    const float r = deg * engine::kDegToRad;
    return {-std::sin(r), -std::cos(r)};
}

Joints FigureRig::solve(const Build& b, const Pose& p) {
    Joints j;
    // The hips stand as high as the longer leg reaches, so a foot is always on the ground.
    auto reach = [&](float thigh, float knee) {
        // The knee bend is taken off the thigh angle, just as legJoints does below; the two must
        // agree or the feet leave the ground. Thigh 30 with knee 30 leaves the shin upright: 30 *
        // 0.87 + 28, about 54 with the default Build.
        return b.thigh * std::cos(thigh * engine::kDegToRad) + b.shin * std::cos((thigh - knee) * engine::kDegToRad);
    };
    // The share of footH holds the ankle above the ground to leave room for the shoe. Straight
    // default legs give 30 + 28 + 3 = 61.
    const float height = std::max(reach(p.thighN, p.kneeN), reach(p.thighF, p.kneeF)) + b.footH * 0.6f;
    // The other joints all hang off the hips, so bob and shiftX move the whole figure, feet
    // included.
    j.hip = {p.shiftX, -height + p.bob};
    j.lean = p.lean;
    j.chest = j.hip + up(p.lean) * b.torso;
    j.armRoot = j.hip + up(p.lean) * (b.torso - b.upperArmR * 0.9f);
    // The face follows only part of the lean: a torso bent by 40 with no tilt bows it by 28.
    j.headAngle = p.lean * 0.7f + p.headTilt;
    j.head = j.chest + up(p.lean * 0.85f + p.headTilt * 0.5f) * (b.neck + b.headR * 0.85f);

    auto legJoints = [&](float thigh, float knee, Vec2& k, Vec2& a, Vec2& t) {
        k = j.hip + down(thigh) * b.thigh;
        a = k + down(thigh - knee) * b.shin;
        t = a + Vec2{-b.footLen, 0};
    };
    legJoints(p.thighN, p.kneeN, j.kneeN, j.ankleN, j.toeN);
    legJoints(p.thighF, p.kneeF, j.kneeF, j.ankleF, j.toeF);

    j.elbowN = j.armRoot + down(p.armN) * b.upperArm;
    j.handN = j.elbowN + down(p.armN + p.elbowN) * b.foreArm;
    j.elbowF = j.armRoot + down(p.armF) * b.upperArm;
    j.handF = j.elbowF + down(p.armF + p.elbowF) * b.foreArm;
    return j;
}

void FigureRig::leg(Pen& pen, const Build& b, const Joints& j, bool near, const Ink& thigh, const Ink& shin,
                    const Ink& shoe) {
    const Vec2 knee = near ? j.kneeN : j.kneeF;
    const Vec2 ankle = near ? j.ankleN : j.ankleF;
    // The far leg stands a little behind the near one.
    const Vec2 back{near ? 0.f : 3.f, 0};
    // Shin first, so the thigh's round end covers the seam at the knee.
    pen.limb(ankle + back, knee + back, b.shinR * 0.8f, b.shinR, shin);
    pen.limb(knee + back, j.hip + back, b.thighR * 0.92f, b.thighR, thigh);
    const Vec2 heel = ankle + back + Vec2{b.footLen * 0.15f, 0};
    // With the default footLen of 13 the shoe reaches 11.7 in front of the ankle and 3.9 behind
    // it.
    pen.oval(heel + Vec2{-b.footLen * 0.45f, b.footH * 0.1f}, {b.footLen * 0.6f, b.footH * 0.55f}, 0, shoe);
}

void FigureRig::arm(Pen& pen, const Build& b, const Joints& j, bool near, const Ink& upper, const Ink& fore,
                    const Ink& hand, bool claws) {
    const Vec2 elbow = near ? j.elbowN : j.elbowF;
    const Vec2 h = near ? j.handN : j.handF;
    const Vec2 back{near ? 0.f : 2.f, 0};
    pen.limb(j.armRoot + back, elbow + back, b.upperArmR, b.upperArmR * 0.9f, upper);
    pen.limb(elbow + back, h + back, b.foreArmR, b.foreArmR * 0.8f, fore);
    pen.ball(h + back, b.handR, hand);
    if (!claws) return;
    // Crooked fingers: the claws of the dead.
    const Vec2 dir = (h - elbow).normalized();
    const Vec2 side{-dir.y, dir.x};
    const Color claw = Tone::shade(hand.fill, 0.8f);
    for (int f = -1; f <= 1; ++f) {
        // The three claws start side by side across the palm, at -0.45, 0 and 0.45 of handR, and
        // all bend to the same side.
        const Vec2 base = h + back + dir * (b.handR * 0.6f) + side * (static_cast<float>(f) * b.handR * 0.45f);
        pen.line(base, base + dir * (b.handR * 0.9f) + side * (b.handR * 0.35f), b.handR * 0.35f, claw);
    }
}

void FigureRig::torso(Pen& pen, const Build& b, const Joints& j, const Ink& ink) {
    pen.limb(j.hip, j.chest, b.hipR, b.chestR, ink);
}

void FigureRig::head(Pen& pen, const Build& b, const Joints& j, const Pose& p, const Ink& skin, Color eye,
                     Color mouth) {
    const float r = b.headR;
    // Forward bow turns the face down: counter-clockwise on screen for a figure facing left.
    auto at = [&](Vec2 local) { return j.head + engine::rotate(local * r, -j.headAngle); };
    pen.limb(j.chest, j.head, r * 0.36f, r * 0.3f, skin);
    // The jaw's drop in head radii: 0.15 when shut, 0.6 when wide open.
    const float drop = 0.15f + 0.45f * p.jaw;
    // Jaw under the front of the skull; an open mouth shows dark between the two.
    pen.oval(at({-0.3f, 0.55f + drop * 0.5f}), {r * 0.62f, r * 0.38f}, -j.headAngle + 8, skin);
    if (p.jaw > 0.05f)
        pen.fillOval(at({-0.48f, 0.42f + drop * 0.25f}), {r * 0.36f, r * 0.12f + r * 0.2f * p.jaw}, -j.headAngle,
                     mouth);
    // The skull goes over the neck, jaw and mouth, hiding their upper parts; the face details must
    // follow it.
    pen.ball(j.head, r, skin);
    // Nose, brow and ear.
    pen.fillOval(at({-0.95f, 0.12f}), {r * 0.2f, r * 0.16f}, -j.headAngle, Tone::shade(skin.fill, 0.9f));
    pen.fillOval(at({0.2f, 0.1f}), {r * 0.2f, r * 0.26f}, -j.headAngle, Tone::shade(skin.fill, 0.78f));
    // The light from above leaves the lower back of the skull in shadow.
    pen.fillOval(at({0.25f, 0.45f}), {r * 0.55f, r * 0.4f}, -j.headAngle,
                 Tone::alpha(Tone::shade(skin.fill, 0.6f), 0.35f));
    // Dark socket, glow and white glint, each smaller than the one before, so this order keeps all
    // three visible.
    pen.fillBall(at({-0.5f, -0.12f}), r * 0.27f, Tone::shade(skin.fill, 0.45f));
    pen.fillBall(at({-0.55f, -0.12f}), r * 0.14f, eye);
    pen.fillBall(at({-0.58f, -0.16f}), r * 0.06f, Color::white());
}

void FigureRig::humanHead(Pen& pen, const Build& b, const Joints& j, const Ink& skin, Color eye) {
    const float r = b.headR;
    auto at = [&](Vec2 local) { return j.head + engine::rotate(local * r, -j.headAngle); };
    pen.limb(j.chest, j.head, r * 0.36f, r * 0.32f, skin);
    pen.oval(at({-0.25f, 0.5f}), {r * 0.62f, r * 0.42f}, -j.headAngle, skin);
    pen.ball(j.head, r, skin);
    pen.fillOval(at({-0.98f, 0.12f}), {r * 0.2f, r * 0.16f}, -j.headAngle, Tone::shade(skin.fill, 0.92f));
    pen.fillOval(at({0.18f, 0.12f}), {r * 0.2f, r * 0.26f}, -j.headAngle, Tone::shade(skin.fill, 0.82f));
    pen.fillBall(at({-0.55f, -0.1f}), r * 0.12f, eye);
    pen.line(at({-0.78f, -0.36f}), at({-0.38f, -0.34f}), r * 0.1f, Tone::shade(eye, 0.9f));
    pen.line(at({-0.8f, 0.55f}), at({-0.55f, 0.55f}), r * 0.07f, Tone::shade(skin.fill, 0.6f));
}

// Only the fill darkens; the rim keeps its colour and width, so outlines match on both sides.
Ink FigureRig::far(const Ink& ink, float f) {
    return {Tone::shade(ink.fill, f), ink.rim, ink.rimWidth};
}

}  // namespace scenes::art
