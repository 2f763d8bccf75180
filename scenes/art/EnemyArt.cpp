/*
 * Turns the poses and figures of EnemyLooks into bitmaps and registers them by name. For each kind
 * it first measures the poses to fix one canvas size and one ground point, then keeps these
 * layouts in a shared table. Both draw and placement read that table, so the pixels and the
 * sprite's pivot agree. A death frame is the same figure rotated about a point on the ground, with
 * shadow and blood painted beneath it.
 */
#include "scenes/art/EnemyArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/ArtScale.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Color;
using engine::PixelCanvas;
using engine::Vec2;

namespace {

// The shadow and the blood reach at most 6.5 pixels below the ground line, so a larger shadow or
// pool needs a larger value here.
constexpr float kGround = 8;  // canvas pixels below the ground line (shadow)
// Degrees of backward turn for each death frame. An entry missing after a change of kFallFrames
// would be 0 and stand the body up again.
constexpr float kFallTurn[EnemyLooks::kFallFrames] = {0, 30, 62, 84, 90};

// Where a kind's figure sits on its canvas, in canvas pixels.
struct Layout {
    int width = 0, height = 0;
    Vec2 ground;     // the ground point under the hips
    float top = 0;   // height of the standing figure above the ground
    float back = 0;  // the fall's pivot: this far behind the hips, on the ground
};

// Solves the joints for four frames of each upright clip and grows a box around them, in rig
// pixels with y negative above the ground, before applying the kind's scale. The death clip is not
// measured but estimated from the standing height. A pose or Build change resizes the canvas by
// itself; a new detail reaching beyond these margins does not.
Layout computeLayout(int kind) {
    const Build& b = EnemyLooks::build(kind);
    const float s = EnemyLooks::scale(kind);
    float left = 0, right = 0, top = 0, standTop = 0;
    auto grow = [&](Vec2 p, float r) {
        left = std::max(left, -(p.x - r));
        right = std::max(right, p.x + r);
        top = std::max(top, -(p.y - r));
    };
    const EnemyClip clips[] = {EnemyClip::Idle, EnemyClip::Walk, EnemyClip::Run, EnemyClip::Attack};
    for (EnemyClip clip : clips) {
        for (int f = 0; f < 4; ++f) {
            const Joints j = FigureRig::solve(b, EnemyLooks::pose(kind, clip, f));
            grow(j.head, b.headR * 1.35f);
            grow(j.chest, b.chestR * 1.6f);
            grow(j.hip, b.hipR * 2.2f);
            grow(j.handN, b.handR + 14);
            grow(j.handF, b.handR + 14);
            grow(j.elbowN, b.upperArmR + 2);
            grow(j.toeN, b.footH);
            grow(j.toeF, b.footH);
            if (clip == EnemyClip::Idle) standTop = -(j.head.y - b.headR);
        }
    }
    const float pad = 6;
    Layout l;
    l.top = standTop * s;
    l.back = (b.hipR + 2) * s;
    const float leftPx = left * s + pad;
    // Lying down, the body reaches about its standing height behind the fall's pivot.
    const float rightPx = std::max(right * s, l.back + top * s) + pad;
    l.width = static_cast<int>(std::ceil(leftPx + rightPx));
    l.height = static_cast<int>(std::ceil(top * s + pad + kGround));
    // The ground point is rounded to a whole pixel across and lies kGround above the bottom edge.
    l.ground = {std::ceil(leftPx), static_cast<float>(l.height) - kGround};
    return l;
}

// The table is filled once, for every kind, under call_once, so callers on several threads can
// share it, and the returned reference stays valid. An out-of-range kind is clamped to the nearest
// one.
const Layout& layout(int kind) {
    static std::array<Layout, EnemyLooks::kKinds> layouts;
    static std::once_flag once;
    std::call_once(once, [] {
        for (int k = 0; k < EnemyLooks::kKinds; ++k) layouts[static_cast<size_t>(k)] = computeLayout(k);
    });
    return layouts[static_cast<size_t>(std::clamp(kind, 0, EnemyLooks::kKinds - 1))];
}

// These words become part of the image names, so changing one changes the names that callers must
// ask for. Fall is called "death".
const char* clipName(EnemyClip clip) {
    switch (clip) {
        case EnemyClip::Walk:
            return "walk";
        case EnemyClip::Run:
            return "run";
        case EnemyClip::Attack:
            return "attack";
        case EnemyClip::Fall:
            return "death";
        case EnemyClip::Idle:
            break;
    }
    return "idle";
}

}  // namespace

EnemyArt::Placement EnemyArt::placement(int kind) {
    const Layout& l = layout(kind);
    Placement p;
    p.size = {static_cast<float>(l.width) / ArtScale::kPixelsPerUnit,
              static_cast<float>(l.height) / ArtScale::kPixelsPerUnit};
    // The canvas counts y from the top but the pivot counts from the bottom, hence kGround over
    // the height and not l.ground.y.
    p.pivot = {l.ground.x / static_cast<float>(l.width), kGround / static_cast<float>(l.height)};
    p.height = l.top / ArtScale::kPixelsPerUnit;
    return p;
}

std::string EnemyArt::imageName(int kind) {
    return "enemy_" + std::to_string(kind);
}

std::string EnemyArt::frameName(int kind, const std::string& clip, int frame) {
    return imageName(kind) + "_" + clip + "_" + std::to_string(frame);
}

engine::Bitmap EnemyArt::draw(int kind, EnemyClip clip, int frame) {
    const Layout& l = layout(kind);
    const Build& b = EnemyLooks::build(kind);
    const float s = EnemyLooks::scale(kind);
    PixelCanvas canvas(l.width, l.height);
    const bool falling = clip == EnemyClip::Fall;
    // The crawler is already on the ground: it collapses where it lies instead of falling.
    const float turn = falling && kind != 1 ? kFallTurn[std::clamp(frame, 0, EnemyLooks::kFallFrames - 1)] : 0;
    const float lying = turn / 90.f;

    // The shadow on the ground, stretched behind the body as it goes down; then the blood.
    const float spread = (b.hipR * 1.6f + b.footLen) * s;
    // As lying goes from 0 to 1 the shadow's centre slides from the pivot to 0.45 of the body's
    // height behind the hips, under the middle of the fallen body.
    const Vec2 shadowAt = l.ground + Vec2{l.back + (l.top * 0.45f - l.back) * lying, 0};
    canvas.fillEllipse(shadowAt, {spread + l.top * 0.4f * lying, 4.5f + 2 * lying}, Color::rgb(0, 0, 0, 80));
    if (falling && frame >= 3) {
        const float pool = frame == 3 ? 0.55f : 1.f;
        const Vec2 at = l.ground + Vec2{l.back + l.top * 0.42f, 1};
        canvas.fillEllipse(at, {l.top * 0.32f * pool, 5.5f * pool}, Color::rgb(0x6A, 0x0C, 0x10, 0xD0));
        canvas.fillEllipse(at + Vec2{-l.top * 0.1f, 0}, {l.top * 0.12f * pool, 3 * pool},
                           Color::rgb(0x8E, 0x16, 0x18, 0xC0));
    }

    // The fall turns the whole figure about the back of its hips on the ground.
    Pen pen(canvas);
    const Vec2 pivot{l.back, 0};
    // Rotating about the pivot equals rotating about the origin and then shifting by the
    // difference. At turn 0 the pivot terms cancel and the origin is the ground point. The pivot
    // is already in canvas pixels, so it must not be scaled again.
    const Vec2 origin = l.ground + pivot - engine::rotate(pivot, turn);
    pen.place(origin, s, turn);
    const EnemyClip posed = clip == EnemyClip::Run && !hasRun(kind) ? EnemyClip::Walk : clip;
    EnemyLooks::draw(pen, kind, EnemyLooks::pose(kind, posed, frame), posed, frame);
    return canvas.take();
}

void EnemyArt::registerImages() {
    for (int k = 0; k < kKinds; ++k) {
        engine::ImageLibrary::addGenerator(imageName(k), [k] { return draw(k, EnemyClip::Idle, 0); });
        // The closures outlive this loop, so kind, clip and frame are captured by value.
        auto add = [k](EnemyClip clip, int frames) {
            for (int f = 0; f < frames; ++f)
                engine::ImageLibrary::addGenerator(frameName(k, clipName(clip), f),
                                                   [k, clip, f] { return draw(k, clip, f); });
        };
        add(EnemyClip::Walk, EnemyLooks::kWalkFrames);
        add(EnemyClip::Attack, EnemyLooks::kAttackFrames);
        add(EnemyClip::Fall, EnemyLooks::kFallFrames);
        if (hasRun(k)) add(EnemyClip::Run, EnemyLooks::kWalkFrames);
    }
}

}  // namespace scenes::art
