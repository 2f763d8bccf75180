/*
 * Paints the four squad members and their guns, and builds their shot sounds. A Look row gives
 * each survivor colours, headgear and gun, and the shared helpers for legs, torso, head and arm
 * read it, so the idle and run pictures differ mainly in where the parts stand. Body and gun are
 * separate pictures; the three offset methods turn fixed pixel positions into world units so that
 * the two can be joined at the hand. registerArt ties names to generators, which do the drawing
 * later.
 */
#include "scenes/art/SurvivorArt.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"

namespace scenes {

using engine::BlendMode;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

enum class Headgear { WideHat, HardHat, Bandana, Helmet };
// The gun also selects body details: Pistol brings the long coat and the grey beard, Smg the
// cross, Rifle the bandolier, Shotgun the straps. Giving a survivor another gun therefore changes
// its clothes as well.
enum class Gun { Rifle, Shotgun, Smg, Pistol };

struct Look {
    Color jacket;
    Color jacketDark;
    Color trousers;
    Color boots;
    Color skin;
    Color hair;
    Color gear;  // the headgear's colour
    Headgear headgear;
    Gun gun;
};

// The row number is the survivor number used in the picture names and in kShots, so the rows can't
// be reordered here alone.
const std::array<Look, SurvivorArt::kCount> kLooks{{
    // The ranger.
    {Color::rgb(0x4E, 0x7A, 0x3A), Color::rgb(0x2C, 0x46, 0x20), Color::rgb(0x5A, 0x4A, 0x36),
     Color::rgb(0x2A, 0x1E, 0x14), Color::rgb(0xE0, 0xB0, 0x8A), Color::rgb(0x3A, 0x26, 0x18),
     Color::rgb(0x6E, 0x46, 0x24), Headgear::WideHat, Gun::Rifle},
    // The mechanic.
    {Color::rgb(0xE8, 0x7C, 0x22), Color::rgb(0x8E, 0x44, 0x10), Color::rgb(0xCC, 0x6A, 0x1C),
     Color::rgb(0x24, 0x22, 0x22), Color::rgb(0xA8, 0x72, 0x4E), Color::rgb(0x1A, 0x14, 0x10),
     Color::rgb(0xF4, 0xC8, 0x1C), Headgear::HardHat, Gun::Shotgun},
    // The medic.
    {Color::rgb(0xB4, 0xD6, 0xE6), Color::rgb(0x5E, 0x8A, 0xA0), Color::rgb(0x7E, 0xA8, 0xC0),
     Color::rgb(0xE0, 0xE0, 0xE0), Color::rgb(0xF0, 0xC8, 0xA8), Color::rgb(0xD0, 0x98, 0x40),
     Color::rgb(0xC8, 0x24, 0x24), Headgear::Bandana, Gun::Smg},
    // The veteran.
    {Color::rgb(0x4C, 0x50, 0x5A), Color::rgb(0x2A, 0x2C, 0x32), Color::rgb(0x30, 0x32, 0x38),
     Color::rgb(0x14, 0x14, 0x14), Color::rgb(0xC8, 0x98, 0x78), Color::rgb(0xA0, 0xA0, 0xA0),
     Color::rgb(0x5C, 0x62, 0x34), Headgear::Helmet, Gun::Pistol},
}};

const Color kInk = Color::rgb(0x12, 0x10, 0x10);

const Look& look(int survivor) {
    // Numbers out of range take the nearest row: -1 gives survivor 0 and 7 gives survivor 3.
    return kLooks[static_cast<std::size_t>(std::clamp(survivor, 0, SurvivorArt::kCount - 1))];
}

// Muzzle of each gun in the gun canvas.
Vec2 muzzlePixel(Gun g) {
    // Each point is the right end of the barrel that drawGun paints; the rifle's barrel starts at
    // x 37 and is 25 long, which gives 62. Change both together, or the flash and muzzleOffset
    // leave the barrel.
    switch (g) {
        case Gun::Rifle:
            return {62, 10};
        case Gun::Shotgun:
            return {57, 9};
        case Gun::Smg:
            return {49, 10};
        case Gun::Pistol:
            return {35, 9};
    }
    return {62, 10};
}

// The hand is a point on the body canvas, the grip one on the gun canvas. The grip lies on the
// handle of all four guns, which is why gripOffset needs no survivor number.
constexpr Vec2 kHandPixel{46, 47};
constexpr Vec2 kGripPixel{15, 13};

Color darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Path topHalfCircle(Vec2 center, float radius) {
    // With y down, the angles from 180 to 360 run from the left point over the top to the right
    // one; close then draws the flat lower edge.
    Path p;
    p.moveTo({center.x - radius, center.y});
    p.arcTo(center, radius, 180, 360);
    p.close();
    return p;
}

void leg(PixelCanvas& c, Vec2 hip, Vec2 knee, Vec2 foot, const Look& l, float facing) {
    c.polyline({hip, knee, foot}, 8, l.trousers);
    c.fillRoundedRect({foot.x - 4 + facing * 1.5f, foot.y - 2, 10, 5}, 2, l.boots);
}

void head(PixelCanvas& c, Vec2 at, const Look& l, bool profileFar) {
    c.fillEllipse(at + Vec2{-3, -2}, {8.5f, 8}, l.hair);
    c.fillCircle(at, 8, l.skin);
    c.fillCircle(at + Vec2{-4, 1}, 2.2f, darker(l.skin, 0.85f));  // ear
    if (!profileFar) {
        c.fillCircle(at + Vec2{4, -1}, 1.3f, kInk);  // eye
        c.line(at + Vec2{2.5f, -3.5f}, at + Vec2{6, -3.8f}, 1.2f, darker(l.hair, 0.8f));
        c.line(at + Vec2{3, 4}, at + Vec2{6, 3.6f}, 1, darker(l.skin, 0.6f));  // mouth
    }
    switch (l.headgear) {
        case Headgear::WideHat:
            c.fillEllipse(at + Vec2{0, -6}, {15, 3.2f}, l.gear);
            c.fillRoundedRect({at.x - 8, at.y - 17, 16, 11}, 4, l.gear);
            c.fillRect({at.x - 8, at.y - 9.5f, 16, 2.5f}, darker(l.gear, 0.55f));
            break;
        case Headgear::HardHat:
            c.fill(topHalfCircle(at + Vec2{0, -4}, 10), l.gear);
            c.fillRoundedRect({at.x - 11, at.y - 5, 25, 3}, 1.5f, darker(l.gear, 0.8f));
            c.line(at + Vec2{0, -13.5f}, at + Vec2{0, -5}, 2, darker(l.gear, 0.75f));
            break;
        case Headgear::Bandana:
            // Atop paints only where the canvas already has colour, so the corners of this band do
            // not stick out beyond the round head. The knot after it is meant to hang free and is
            // painted normally.
            c.fillRect({at.x - 8, at.y - 7, 16, 4.5f}, Paint(l.gear).withBlend(BlendMode::Atop));
            c.fillPolygon({at + Vec2{-8, -6}, at + Vec2{-15, -3}, at + Vec2{-13, 1}, at + Vec2{-8, -3}}, l.gear);
            c.speckle({at.x - 8, at.y - 7, 16, 4.5f}, 6, 0.5f, 0.8f,
                      Paint(Color{1, 1, 1, 0.8f}).withBlend(BlendMode::Atop), 3);
            break;
        case Headgear::Helmet:
            c.fill(topHalfCircle(at + Vec2{0, -2}, 11), l.gear);
            c.fillEllipse(at + Vec2{0, -2}, {13, 2.4f}, darker(l.gear, 0.7f));
            c.line(at + Vec2{-5, -1}, at + Vec2{1, 7}, 1, darker(l.gear, 0.5f));  // chin strap
            c.speckle({at.x - 10, at.y - 13, 20, 10}, 10, 0.8f, 1.6f,
                      Paint(darker(l.gear, 0.75f)).withBlend(BlendMode::Atop), 12);
            break;
    }
    if (l.gun == Gun::Pistol)
        c.fillEllipse(at + Vec2{2, 5}, {5, 3}, Color::rgb(0xB8, 0xB8, 0xB8));  // the veteran's beard
}

void torso(PixelCanvas& c, Vec2 topLeft, const Look& l, float lean) {
    const bool coat = l.gun == Gun::Pistol;
    // The coat is 8 longer than the jackets. From the idle top at y 34 its hem lies at 70, close
    // to the knees at 73, while a jacket ends at 62, just under the hips at 60.
    const float h = coat ? 36.f : 28.f;
    // lean moves only the top edge; the hem stays over the hips. With lean 4 the shoulders run
    // from 7 to 24, and the noise box widens to 26 to hold them.
    std::vector<Vec2> body{topLeft + Vec2{3 + lean, 0}, topLeft + Vec2{20 + lean, 0}, topLeft + Vec2{22, h},
                           topLeft + Vec2{0, h}};
    c.fillPolygon(body, Paint::linear(topLeft, l.jacketDark, topLeft + Vec2{22, 0}, l.jacket));
    const Rect box{topLeft.x, topLeft.y, 22 + std::max(lean, 0.f), h};
    c.noise(box, 0.08f, 4, 5);
    switch (l.gun) {
        case Gun::Rifle:  // a bandolier across the chest
            c.line(topLeft + Vec2{4 + lean, 1}, topLeft + Vec2{20, h - 4}, 3, Color::rgb(0x5A, 0x3A, 0x1E));
            for (int k = 0; k < 4; ++k)
                c.fillRect({topLeft.x + 7 + lean * 0.7f + static_cast<float>(k) * 3.4f,
                            topLeft.y + 5 + static_cast<float>(k) * 4.8f, 2, 3},
                           Color::rgb(0xC8, 0xA0, 0x40));
            break;
        case Gun::Shotgun:  // overall straps and a chest pocket
            c.line(topLeft + Vec2{6 + lean, 0}, topLeft + Vec2{6, 12}, 2, l.jacketDark);
            c.line(topLeft + Vec2{17 + lean, 0}, topLeft + Vec2{17, 12}, 2, l.jacketDark);
            c.fillRect({topLeft.x + 7, topLeft.y + 12, 9, 7}, darker(l.jacket, 0.8f));
            break;
        case Gun::Smg: {  // a red cross on a white patch
            const Vec2 m = topLeft + Vec2{12 + lean * 0.5f, 10};
            c.fillCircle(m, 5.5f, Color::rgb(0xF4, 0xF4, 0xF4));
            c.fillRect({m.x - 4, m.y - 1.3f, 8, 2.6f}, Color::rgb(0xD0, 0x18, 0x18));
            c.fillRect({m.x - 1.3f, m.y - 4, 2.6f, 8}, Color::rgb(0xD0, 0x18, 0x18));
            break;
        }
        case Gun::Pistol:  // coat buttons and a collar
            for (int k = 0; k < 3; ++k)
                c.fillCircle(topLeft + Vec2{15, 8 + 7 * static_cast<float>(k)}, 1.2f, Color::rgb(0x9A, 0x8A, 0x50));
            c.fillPolygon({topLeft + Vec2{5 + lean, -1}, topLeft + Vec2{17 + lean, -1}, topLeft + Vec2{11 + lean, 6}},
                          l.jacketDark);
            break;
    }
    c.fillRect({topLeft.x, topLeft.y + h - 5, 22, 2.5f},
               Paint(Color::rgb(0x2A, 0x1C, 0x12)).withBlend(BlendMode::Atop));
}

void arm(PixelCanvas& c, Vec2 shoulder, Vec2 hand, const Look& l) {
    c.line(shoulder, hand, 7, l.jacket);
    c.line(shoulder, hand, 1.2f, darker(l.jacket, 0.7f));
    c.fillCircle(hand, 3.2f, l.skin);
}

void shadow(PixelCanvas& c) {
    c.fillEllipse({32, 91}, {17, 4}, Paint::radial({32, 91}, 17, Color{0, 0, 0, 0.45f}, Color{0, 0, 0, 0}));
}

}  // namespace

engine::Vec2 SurvivorArt::handOffset() {
    // feetY is the pivot's row counted from the top: 96 * (1 - 4/96) = 92. The hand at (46, 47) is
    // then 14 pixels right of the middle and 45 above the feet, about (0.197, 0.633) in world
    // units. The subtraction runs the other way for y because world y points up.
    const float feetY = kBodyHeight * (1.f - kBodyPivot.y);
    return {(kHandPixel.x - kBodyWidth / 2.f) / kBodyWidth * kBodySize.x,
            (feetY - kHandPixel.y) / kBodyHeight * kBodySize.y};
}

engine::Vec2 SurvivorArt::gripOffset() {
    // Measured from the gun's centre: (15, 13) is 17 left of it and 1 below, about (-0.239,
    // -0.014). Body and gun share one scale, since 0.9 / 64, 1.35 / 96 and 0.3375 / 24 are equal;
    // a canvas changed without its world size would make them differ.
    return {(kGripPixel.x - kGunWidth / 2.f) / kGunWidth * kGunSize.x,
            (kGunHeight / 2.f - kGripPixel.y) / kGunHeight * kGunSize.y};
}

engine::Vec2 SurvivorArt::muzzleOffset(int survivor) {
    // The rifle's (62, 10) gives about (0.422, 0.028). The 3-pixel drop of the reload pose is not
    // part of the result.
    const Vec2 m = muzzlePixel(look(survivor).gun);
    return {(m.x - kGunWidth / 2.f) / kGunWidth * kGunSize.x, (kGunHeight / 2.f - m.y) / kGunHeight * kGunSize.y};
}

engine::Bitmap SurvivorArt::drawIdle(int survivor, int frame) {
    const Look& l = look(survivor);
    PixelCanvas c(kBodyWidth, kBodyHeight);
    // Legs and shadow take no bob, so the feet stay on the ground. handOffset leaves it out as
    // well and matches the even frame.
    const float bob = frame % 2 == 0 ? 0.f : 1.f;  // breathing: the upper body sinks a pixel
    shadow(c);
    // The far arm holds the gun's fore end: drawn first, behind the body.
    c.line({30, 40 + bob}, {52, 45 + bob}, 6, l.jacketDark);
    leg(c, {29, 60}, {28, 73}, {27, 86}, l, 1);
    leg(c, {36, 60}, {37, 73}, {38, 86}, l, 1);
    torso(c, {22, 34 + bob}, l, 0);
    head(c, {35, 24 + bob}, l, false);
    arm(c, {32, 39 + bob}, kHandPixel + Vec2{0, bob}, l);
    c.outline(1.5f, kInk);
    return c.take();
}

engine::Bitmap SurvivorArt::drawRun(int survivor, int frame) {
    const Look& l = look(survivor);
    PixelCanvas c(kBodyWidth, kBodyHeight);
    shadow(c);
    // Drawn running to the right and mirrored: the survivor flees to the left.
    const bool first = frame % 2 == 0;
    // hipB and the far arm are painted before hipA and the near arm, which puts them behind. The
    // arms swap ends between the frames: near hand at x 46 and far hand at 20, then 24 and 42.
    const Vec2 hipA{33, 59};
    const Vec2 hipB{30, 59};
    if (first) {
        leg(c, hipB, {22, 70}, {14, 82}, l, 1);
        leg(c, hipA, {42, 68}, {44, 86}, l, 1);
    } else {
        leg(c, hipB, {32, 72}, {26, 86}, l, 1);
        leg(c, hipA, {38, 70}, {32, 80}, l, 1);
    }
    c.line({30, 40}, first ? Vec2{20, 50} : Vec2{42, 48}, 6, l.jacketDark);
    torso(c, {23, 34}, l, 4);
    head(c, {40, 25}, l, false);
    arm(c, {34, 39}, first ? Vec2{46, 46} : Vec2{24, 50}, l);
    c.outline(1.5f, kInk);
    return c.take().flippedX();
}

engine::Bitmap SurvivorArt::drawGun(int survivor, int pose) {
    const Look& l = look(survivor);
    PixelCanvas c(kGunWidth, kGunHeight);
    // The helpers r and p add dy to each part, so the gun drops as one piece. The handles end at y
    // 20 at the lowest, 23 when lowered, still inside the 24-pixel canvas. The Smg's magazine,
    // which reaches 23 already, is left out in that pose.
    const float dy = pose == 2 ? 3.f : 0.f;  // lowered for the reload
    const Color metal = Color::rgb(0x2E, 0x30, 0x34);
    const Color steel = Color::rgb(0x6A, 0x6E, 0x76);
    const Color wood = Color::rgb(0x7A, 0x4A, 0x26);
    auto r = [dy](float x, float y, float w, float h) { return Rect{x, y + dy, w, h}; };
    auto p = [dy](float x, float y) { return Vec2{x, y + dy}; };
    switch (l.gun) {
        case Gun::Rifle:
            c.fillPolygon({p(1, 10), p(15, 8.5f), p(17, 15), p(3, 18)}, wood);
            c.fillRect(r(15, 8, 22, 5), metal);
            c.fillRect(r(37, 9, 25, 2.5f), steel);
            c.fillRect(r(20, 4, 13, 3), metal);
            c.fillCircle(p(33, 5.5f), 1.8f, Color::rgb(0x60, 0xA0, 0xD0));
            c.fillRect(r(14, 12, 4, 7), wood);
            break;
        case Gun::Shotgun:
            c.fillPolygon({p(1, 9), p(15, 7.5f), p(17, 14), p(3, 17)}, wood);
            c.fillRect(r(15, 7, 14, 6), metal);
            c.fillRect(r(29, 7.5f, 28, 3.5f), steel);
            c.fillRoundedRect(r(35, 11, 13, 4), 1.5f, wood);
            c.fillRect(r(14, 12, 4, 7), wood);
            break;
        case Gun::Smg:
            c.fillRect(r(2, 9, 11, 2), metal);
            c.fillRect(r(12, 7, 27, 7), metal);
            c.fillRect(r(39, 9, 10, 2.5f), steel);
            if (pose != 2) c.fillPolygon({p(25, 14), p(30, 14), p(32, 23), p(27, 23)}, Color::rgb(0x1C, 0x1C, 0x20));
            c.fillRect(r(14, 13, 4, 7), metal);
            break;
        case Gun::Pistol:
            c.fillRect(r(14, 7, 21, 5), steel);
            c.fillPolygon({p(14, 11), p(20, 11), p(19, 20), p(12, 20)}, metal);
            break;
    }
    c.noise({0, 0, static_cast<float>(kGunWidth), static_cast<float>(kGunHeight)}, 0.08f, 3, 7);
    c.outline(1.2f, kInk);
    // The flash comes after the noise and the outline so that it keeps a plain glow and gets no
    // dark rim. muzzlePixel can be used without dy here because only pose 2 is shifted.
    if (pose == 1) {
        const Vec2 m = muzzlePixel(l.gun);
        c.fillPolygon(
            {m + Vec2{0, -4}, m + Vec2{3, -1}, m + Vec2{8, 0}, m + Vec2{3, 1.5f}, m + Vec2{0, 4}, m + Vec2{1, 0}},
            Color::rgb(0xFF, 0xE0, 0x70));
        c.fillCircle(
            m + Vec2{2, 0}, 4,
            Paint::radial(m + Vec2{2, 0}, 4, Color{1, 1, 0.8f, 1}, Color{1, 0.6f, 0.1f, 0}).withBlend(BlendMode::Add));
    }
    return c.take();
}

void SurvivorArt::registerArt() {
    auto image = [](const std::string& name, engine::ImageLibrary::Generator g) {
        // A name that exists is left alone, so a second call adds nothing and a picture registered
        // earlier under that name wins.
        if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
    };
    for (int k = 0; k < kCount; ++k) {
        for (int f = 0; f < 2; ++f) {
            image(idleFrame(k, f), [k, f] { return drawIdle(k, f); });
            image(runFrame(k, f), [k, f] { return drawRun(k, f); });
        }
        image(gun(k), [k] { return drawGun(k, 0); });
        image(gunFiring(k), [k] { return drawGun(k, 1); });
        image(gunReloading(k), [k] { return drawGun(k, 2); });
    }

    using engine::Synth;
    using engine::Tone;
    using engine::Waveform;
    // One row per survivor, not per Gun: a gun swapped in kLooks needs its row swapped here too.
    struct Shot {
        float length;
        float cutoff;
        float thump;  // Hz of the low body of the shot
        float drive;
    };
    // Rifle crack, shotgun boom, short SMG bark, light pistol pop.
    static const std::array<Shot, kCount> kShots{
        {{0.32f, 5200, 110, 2}, {0.45f, 3000, 70, 4}, {0.13f, 7000, 150, 2}, {0.2f, 6400, 180, 1.5f}}};
    for (int k = 0; k < kCount; ++k) {
        const std::string name = shotSound(k);
        if (engine::SoundLibrary::has(name)) continue;
        const Shot s = kShots[static_cast<std::size_t>(k)];
        engine::SoundLibrary::addGenerator(name, [name, s, k] {
            // Noise with a falling cutoff makes the crack and a shorter sine with a falling pitch
            // makes the body. For the rifle that is 0.32 s of noise from 5200 down to 400, mixed
            // with 0.192 s of tone from 110 to 44 Hz. The seed is fixed but differs per survivor.
            // Distortion follows the mix so that both layers are driven together.
            engine::Samples out = Synth::tone(Tone{.wave = Waveform::Noise,
                                                   .duration = s.length,
                                                   .volume = 0.8f,
                                                   .cutoff = s.cutoff,
                                                   .cutoffEnd = 400,
                                                   .envelope = {0.001f, 0.05f, 0.25f, s.length * 0.6f},
                                                   .seed = 50u + static_cast<uint32_t>(k)});
            Synth::mix(out, Synth::tone(Tone{.wave = Waveform::Sine,
                                             .duration = s.length * 0.6f,
                                             .frequency = s.thump,
                                             .frequencyEnd = s.thump * 0.4f,
                                             .volume = 0.7f,
                                             .envelope = {0.001f, 0.04f, 0.4f, 0.1f}}));
            Synth::distort(out, s.drive);
            return Synth::toClip(name, out, 0.7f);
        });
    }
}

}  // namespace scenes
