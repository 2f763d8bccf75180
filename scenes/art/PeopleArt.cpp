/*
 * Draws the avatar as a figure posed by FigureRig, painted through a mirrored Pen, and offered to
 * ImageLibrary as named generators. A frame number and a walking flag become a Pose in aiming,
 * person paints the solved joints, and drawPerson joins the figure with its shadow. The canvas
 * size, the ground point and the standing pose also yield size, pivot and grip, so where the
 * picture and the weapon sit in the world follows from the same numbers as the drawing.
 */
#include "scenes/art/PeopleArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/ArtScale.h"
#include "scenes/art/FigureRig.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Color;
using engine::PixelCanvas;
using engine::Vec2;

namespace {

constexpr int kW = 104, kH = 142;
// The ground point is 8 pixels above the bottom edge, which leaves room for the shadow: its centre
// is at y 135 and its half height is 4.5, so it ends at 139.5 of 142.
const Vec2 kGround{50, 134};

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}
Ink ink(Color c) {
    return Ink{c, rgb(0x12, 0x12, 0x16), 2};
}

const Build& human() {
    // Built once, on the first call, and shared by person and grip. The figure is placed at scale
    // 1, so each length here is also a length in canvas pixels.
    static const Build b = [] {
        Build h;
        h.thigh = 29;
        h.shin = 27;
        h.thighR = 6.2f;
        h.shinR = 5;
        h.footLen = 12;
        h.torso = 40;
        h.hipR = 9.5f;
        h.chestR = 11.5f;
        h.neck = 5;
        h.headR = 11;
        h.upperArm = 20;
        h.foreArm = 19;
        h.upperArmR = 5;
        h.foreArmR = 4.4f;
        h.handR = 4;
        return h;
    }();
    return b;
}

// Both hands forward on the weapon; the legs walk or stand.
Pose aiming(int frame, bool walking) {
    Pose p;
    if (walking) {
        // A quarter turn per frame, so the cycle closes after four. In frame 1 the sine is 1 and
        // the thighs swing to 20 and -20; in frame 0 the cosine is 1 and the near knee bends to 30
        // while the far one stays at 6. The max drops the negative half, so a knee never goes
        // below 6.
        const float ph = static_cast<float>(frame) * 90.f * engine::kDegToRad;
        p.thighN = 20 * std::sin(ph);
        p.thighF = -20 * std::sin(ph);
        p.kneeN = 6 + 24 * std::max(0.f, std::cos(ph));
        p.kneeF = 6 + 24 * std::max(0.f, -std::cos(ph));
    } else {
        p.thighN = 9;
        p.thighF = -7;
        p.kneeN = 5;
        p.kneeF = 3;
        p.bob = frame == 1 ? 1 : 0;
    }
    p.lean = 5;
    p.armN = 62;
    p.elbowN = 34;
    p.armF = 74;
    p.elbowF = 22;
    return p;
}

struct Outfit {
    Color skin, jacket, vest, pants, boots, hat;
    int headgear;  // 0 cap, 1 helmet, 2 hood, 3 bandana
};

void person(Pen& pen, const Pose& p, const Outfit& o, bool pack) {
    const Build& b = human();
    // The parts go down from back to front: far arm, legs, pack, torso, head, near arm. The order
    // does the hiding, for example of the pack's inner edge, which the torso overlaps.
    const Joints j = FigureRig::solve(b, p);
    FigureRig::arm(pen, b, j, false, FigureRig::far(ink(o.jacket)), FigureRig::far(ink(o.jacket)),
                   FigureRig::far(ink(o.skin)), false);
    FigureRig::leg(pen, b, j, false, FigureRig::far(ink(o.pants)), FigureRig::far(ink(o.pants)),
                   FigureRig::far(ink(o.boots)));
    FigureRig::leg(pen, b, j, true, ink(o.pants), ink(o.pants), ink(o.boots));
    if (pack) {
        const Vec2 back = FigureRig::up(j.lean - 90);
        pen.poly({j.hip + back * 9.f + Vec2{0, -14}, j.chest + back * 9.f + Vec2{0, 4},
                  j.chest + back * 19.f + Vec2{0, 6}, j.hip + back * 19.f + Vec2{0, -12}},
                 ink(Tone::shade(o.vest, 0.85f)));
    }
    FigureRig::torso(pen, b, j, ink(o.jacket));
    // A chest rig over the jacket and a belt.
    pen.fillLimb(j.hip + (j.chest - j.hip) * 0.35f, j.hip + (j.chest - j.hip) * 0.85f, b.hipR * 0.95f, b.chestR * 0.95f,
                 o.vest);
    for (float t : {0.45f, 0.62f})
        pen.rect({j.hip.x + (j.chest.x - j.hip.x) * t - 11, j.hip.y + (j.chest.y - j.hip.y) * t - 3, 7, 6},
                 Ink{Tone::shade(o.vest, 0.8f), rgb(0x12, 0x12, 0x16), 1});
    pen.fillLimb(j.hip + Vec2{-b.hipR, -2}, j.hip + Vec2{b.hipR, -2}, 2.2f, 2.2f, rgb(0x2A, 0x22, 0x1A));
    FigureRig::humanHead(pen, b, j, ink(o.skin), rgb(0x2A, 0x1E, 0x18));
    const float r = b.headR;
    // Headgear points are given in head radii from the head's centre, with the front at -x, and
    // turn with the head. With a radius of 11, the cap's peak at -1.6 lies 17.6 units ahead of the
    // centre before the turn.
    auto at = [&](Vec2 local) { return j.head + engine::rotate(local * r, -j.headAngle); };
    switch (o.headgear) {
        case 0:  // cap with the peak to the front
            pen.poly(
                {at({-0.9f, -0.35f}), at({-0.5f, -1.0f}), at({0.5f, -1.02f}), at({1.0f, -0.3f}), at({0.2f, -0.45f})},
                ink(o.hat));
            pen.poly({at({-0.85f, -0.4f}), at({-1.6f, -0.32f}), at({-1.55f, -0.18f}), at({-0.8f, -0.22f})},
                     ink(Tone::shade(o.hat, 0.8f)));
            break;
        case 1:  // helmet
            pen.poly({at({-1.05f, -0.25f}), at({-0.8f, -0.95f}), at({0.1f, -1.2f}), at({0.95f, -0.85f}),
                      at({1.15f, -0.1f}), at({0.3f, -0.3f})},
                     ink(o.hat));
            pen.fillLimb(at({-1.15f, -0.25f}), at({1.15f, -0.1f}), 1.4f, 1.4f, Tone::shade(o.hat, 0.7f));
            break;
        case 2:  // hood
            pen.poly({at({-0.75f, 0.3f}), at({-0.9f, -0.6f}), at({-0.2f, -1.2f}), at({0.8f, -0.95f}), at({1.25f, 0.0f}),
                      at({0.9f, 0.9f}), at({0.1f, 0.5f}), at({-0.4f, -0.4f})},
                     ink(o.hat));
            break;
        default:  // bandana and beard
            pen.poly({at({-0.95f, -0.35f}), at({-0.4f, -1.0f}), at({0.6f, -0.95f}), at({1.0f, -0.35f})}, ink(o.hat));
            pen.line(at({1.0f, -0.4f}), at({1.5f, 0.1f}), 2, o.hat);
            pen.fillOval(at({-0.35f, 0.75f}), {r * 0.6f, r * 0.4f}, 0, rgb(0x4A, 0x32, 0x22));
            break;
    }
    FigureRig::arm(pen, b, j, true, ink(o.jacket), ink(o.jacket), ink(o.skin), false);
}

const Outfit kPlayer{rgb(0xE2, 0xB4, 0x8C),
                     rgb(0x2E, 0x5A, 0x7A),
                     rgb(0x8A, 0x7A, 0x52),
                     rgb(0x3A, 0x3E, 0x46),
                     rgb(0x4A, 0x32, 0x22),
                     rgb(0xD0, 0x4C, 0x2A),
                     0};

engine::Bitmap drawPerson(const Pose& p, const Outfit& o, bool pack, bool facingRight, bool halo) {
    PixelCanvas canvas(kW, kH);
    canvas.fillEllipse(kGround + Vec2{0, 1}, {22, 4.5f}, rgb(0, 0, 0, 80));
    // The figure gets a canvas of its own so that the halo follows its edge alone; outlining the
    // joined picture would ring the shadow as well.
    PixelCanvas figure(kW, kH);
    Pen pen(figure);
    // The rig faces left; the living face the road on the right.
    pen.place(kGround, 1, 0, facingRight);
    person(pen, p, o, pack);
    // A faint light rim lets the player find the avatar at a glance in the crowd.
    if (halo) figure.outline(1.5f, rgb(0xFF, 0xF4, 0xD8, 0x90));
    canvas.blit(figure.image(), 0, 0);
    return canvas.take();
}

}  // namespace

Vec2 PeopleArt::size() {
    return {kW / ArtScale::kPixelsPerUnit, kH / ArtScale::kPixelsPerUnit};
}

Vec2 PeopleArt::pivot() {
    return {kGround.x / kW, (kH - kGround.y) / kH};
}

Vec2 PeopleArt::grip() {
    // The standing pose of frame 0 serves for all frames, so the weapon's anchor does not move
    // with the walk or the breathing. Solved positions count from the ground point with y down,
    // hence the sign change on y too.
    const Joints j = FigureRig::solve(human(), aiming(0, false));
    // Mirrored: the rig's forward (-x) is the avatar's right.
    return {-j.handN.x / ArtScale::kPixelsPerUnit, -j.handN.y / ArtScale::kPixelsPerUnit};
}

engine::Bitmap PeopleArt::drawPlayer(int walkFrame, bool walking) {
    return drawPerson(aiming(walkFrame, walking), kPlayer, true, true, true);
}

void PeopleArt::registerImages() {
    engine::ImageLibrary::addGenerator("player_idle", [] { return drawPlayer(0, false); });
    engine::ImageLibrary::addGenerator("player_idle_1", [] { return drawPlayer(1, false); });
    for (int f = 0; f < kWalkFrames; ++f)
        engine::ImageLibrary::addGenerator("player_walk_" + std::to_string(f), [f] { return drawPlayer(f, true); });
}

}  // namespace scenes::art
