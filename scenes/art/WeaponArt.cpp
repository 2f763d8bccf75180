/*
 * Paints the weapons with pen strokes in coordinates whose origin is the grip, x running toward
 * the muzzle and y running down. A table gives each weapon's extent and muzzle, and drawBody
 * paints the weapon itself for both held pictures and icons. The held canvas is worked out in one
 * place, from which draw takes its pixel size and placement takes the pivot, so picture and
 * placement agree as long as both keep using it. Registration only stores generators, which call
 * draw or drawIcon later with the weapon number they captured.
 */
#include "scenes/art/WeaponArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/ArtScale.h"
#include "scenes/art/Pen.h"

namespace scenes::art {

using engine::Color;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

Color rgb(int r, int g, int b, int a = 255) {
    return Color::rgb(r, g, b, a);
}

const Color kMetal = rgb(0x3A, 0x3E, 0x46), kDark = rgb(0x22, 0x24, 0x2A), kSteel = rgb(0x8A, 0x92, 0x9C);
const Color kWood = rgb(0x8C, 0x5A, 0x32), kOlive = rgb(0x5C, 0x66, 0x3A), kRed = rgb(0xB4, 0x34, 0x2A);

// What one weapon's drawing spans about its grip (local pixels at the world scale).
struct Shape {
    // Position and size, not two corners: the pistol's {-9, -16, 37, 28} runs from x -9 to 28 and
    // from y -16 to 12.
    Rect bounds;
    // Anchor for the flash, flame and pilot light. A negative y lies above the grip.
    Vec2 muzzle;
};

// The index is the weapon number and must stay in step with the cases of drawBody. Reshaping a
// weapon there means checking its row here, since the canvas, the icon scale and the place of the
// flash come from this table alone.
const std::array<Shape, WeaponArt::kWeapons> kShapes = {{
    {{-9, -16, 37, 28}, {26, -10}},     // 0 pistol
    {{-26, -16, 64, 32}, {37, -9.5f}},  // 1 submachine gun
    {{-38, -16, 94, 26}, {55, -10}},    // 2 carbine
    {{-38, -16, 100, 24}, {61, -12}},   // 3 pump shotgun
    {{-40, -25, 108, 33}, {67, -10}},   // 4 hunting rifle
    {{-34, -20, 92, 34}, {57, -10}},    // 5 assault rifle
    {{-42, -29, 126, 40}, {83, -10}},   // 6 sniper rifle
    {{-32, -20, 80, 32}, {47, -12}},    // 7 grenade launcher
    {{-28, -18, 86, 32}, {56, -11}},    // 8 flamethrower
    {{-52, -24, 118, 34}, {63, -12}},   // 9 bazooka
    {{-34, -22, 96, 30}, {61, -10}},    // 10 gauss gun
}};

// Draws with rimmed parts whose rim suits the size being drawn.
struct Kit {
    Pen& pen;
    // Width passed on to each inked part: 1.5 for held pictures and 2.5 for icons.
    float rim;
    Ink ink(Color c) const { return Ink{c, rgb(0x10, 0x10, 0x12), rim}; }
    // Takes two opposite corners and turns them into the position and size that Rect wants, so x1
    // and y1 are edges, not lengths.
    void box(float x0, float y0, float x1, float y1, Color c) const { pen.rect({x0, y0, x1 - x0, y1 - y0}, ink(c)); }
    void poly(std::vector<Vec2> pts, Color c) const { pen.poly(pts, ink(c)); }
    void shine(float x0, float y0, float x1) const {
        pen.line({x0, y0}, {x1, y0}, 1.1f, Tone::alpha(Color::white(), 0.35f));
    }
    // The foot sits further back than the top (x - 7 to x + 3 against x - 4 to x + 5), which rakes
    // the grip away from the muzzle.
    void grip(float x, Color c) const { poly({{x - 4, -5}, {x + 5, -5}, {x + 3, 9}, {x - 7, 9}}, c); }
    void guard(float x) const { pen.polyline({{x + 4, -4}, {x + 6, 2}, {x + 12, 2}, {x + 12, -4}}, 1.4f, kDark); }
};

// Parts are painted back to front, so a later call covers an earlier one where they overlap.
// Stocks and grips therefore mostly come before the body, and the highlight comes last. Weapon 10
// is the default case, so any number outside 0-9 would draw it; the callers clamp first.
void drawBody(Pen& pen, int w, float rim) {
    const Kit k{pen, rim};
    switch (w) {
        case 0:
            k.grip(-1, kDark);
            k.guard(-1);
            k.box(-6, -15, 26, -6, kMetal);
            k.shine(-4, -13.5f, 24);
            for (float x : {-3.f, -0.5f, 2.f}) pen.line({x, -14}, {x, -8}, 0.8f, kDark);
            break;
        case 1:
            k.poly({{-24, -13}, {-10, -12}, {-10, -8}, {-24, -6}}, kDark);
            // The barrel spans y -12 to -7, and its middle, -9.5, is the muzzle height in kShapes.
            k.box(24, -12, 37, -7, kDark);
            k.box(4, -5, 11, 15, kDark);
            k.grip(-4, kDark);
            k.box(-10, -15, 26, -4, kMetal);
            k.shine(-8, -13.5f, 24);
            break;
        case 2:
            k.poly({{-37, -10}, {-8, -13}, {-8, -4}, {-36, 4}}, kWood);
            k.poly({{5, -7}, {11, -7}, {15, 8}, {9, 9}}, kDark);
            k.grip(-4, kWood);
            // The barrel starts at 38 but the wooden fore-end, painted after it, reaches 40, so
            // the overlap hides the joint.
            k.box(38, -12, 55, -8.5f, kDark);
            k.box(-8, -15, 18, -6, kMetal);
            k.box(18, -14, 40, -7, kWood);
            k.shine(-6, -13.5f, 16);
            break;
        case 3:
            k.poly({{-37, -10}, {-8, -13}, {-8, -4}, {-35, 3}}, kWood);
            k.grip(-4, kWood);
            k.box(10, -15, 61, -10.5f, kMetal);
            k.box(10, -10, 55, -6, kDark);
            k.box(-8, -15, 12, -5, kMetal);
            // Painted after the tube beneath the barrel so that it wraps over it; the three
            // grooves must follow it to stay visible.
            k.box(24, -11, 41, -3, kWood);
            for (float x : {28.f, 32.f, 36.f}) pen.line({x, -10}, {x, -4}, 0.9f, Tone::shade(kWood, 0.6f));
            k.shine(-6, -13.5f, 58);
            break;
        case 4:
            k.poly({{-39, -9}, {-6, -12}, {30, -9}, {30, -5}, {-6, -4}, {-37, 5}}, kWood);
            k.grip(-3, kWood);
            k.box(28, -12, 67, -8.5f, kMetal);
            k.box(-6, -15, 16, -7, kMetal);
            pen.line({8, -8}, {12, -2}, 1.6f, kSteel);
            pen.fillBall({12, -2}, 1.8f, kSteel);
            k.box(2, -20, 24, -16, kDark);
            k.poly({{-2, -22}, {4, -21}, {4, -15}, {-2, -14}}, kDark);
            k.poly({{22, -21}, {28, -23}, {28, -13}, {22, -15}}, kDark);
            pen.fillBall({28, -18}, 2.2f, rgb(0x7A, 0xB0, 0xE0));
            k.shine(-4, -13.5f, 64);
            break;
        case 5:
            k.poly({{-33, -13}, {-10, -12}, {-10, -5}, {-33, 0}}, kDark);
            k.poly({{4, -7}, {12, -7}, {17, 10}, {9, 12}}, kDark);
            k.grip(-5, kDark);
            k.box(40, -12, 57, -8.5f, kDark);
            k.box(-10, -15, 20, -6, kMetal);
            k.box(20, -14, 42, -7, kDark);
            for (float x : {24.f, 29.f, 34.f}) pen.fillRect({x, -12, 3, 2.5f}, rgb(0x50, 0x54, 0x5C));
            k.box(-2, -19, 12, -15, kDark);
            k.shine(-8, -13.5f, 18);
            break;
        // The braces give camo its own scope. Without them the later case labels would jump past
        // its initialisation, which C++ rejects.
        case 6: {
            const Color camo = rgb(0x5A, 0x6A, 0x46);
            k.poly({{-41, -10}, {-8, -13}, {-8, -4}, {-24, -3}, {-30, 6}, {-41, 5}}, camo);
            k.grip(-4, camo);
            pen.line({46, -8}, {58, 6}, 1.8f, kDark);
            pen.line({50, -8}, {40, 6}, 1.8f, kDark);
            k.box(30, -12, 78, -8.5f, kMetal);
            k.box(77, -13.5f, 84, -7, kDark);
            k.box(-8, -15, 32, -6, camo);
            pen.fillBall({4, -10}, 3, rgb(0x46, 0x52, 0x36));
            pen.fillBall({20, -12}, 2.5f, rgb(0x6E, 0x7E, 0x56));
            k.box(0, -25, 28, -19, kDark);
            k.poly({{-6, -28}, {2, -26}, {2, -18}, {-6, -16}}, kDark);
            k.poly({{26, -26}, {33, -28}, {33, -16}, {26, -18}}, kDark);
            pen.fillBall({33, -22}, 2.6f, rgb(0x7A, 0xB0, 0xE0));
            pen.line({10, -19}, {10, -15}, 2, kDark);
            k.shine(-6, -13.5f, 76);
            break;
        }
        case 7:
            k.poly({{-31, -13}, {-10, -12}, {-10, -5}, {-31, 0}}, kOlive);
            k.grip(-5, kDark);
            k.box(6, -19, 47, -5, kOlive);
            k.box(40, -20, 47, -4, Tone::shade(kOlive, 0.8f));
            pen.ball({-1, -9}, 11, k.ink(kMetal));
            // Six dark spots, 60 degrees apart on a circle of radius 6.5 about the drum's centre.
            // Neighbours are also 6.5 apart, so spots of radius 2.2 do not touch, and they reach
            // 8.7 from the centre, inside the drum's 11.
            for (int c = 0; c < 6; ++c)
                pen.fillBall(Vec2{-1, -9} + engine::rotate({6.5f, 0}, static_cast<float>(c) * 60.f), 2.2f, kDark);
            k.shine(8, -17.5f, 38);
            break;
        case 8:
            pen.polyline({{-12, 4}, {-16, -2}, {-10, -8}}, 2.4f, kDark);
            pen.limb({-20, 3}, {22, 3}, 8, 8, k.ink(kRed));
            pen.fillLimb({-18, 0}, {20, 0}, 2.5f, 2.5f, Tone::shade(kRed, 1.35f));
            // Comes after the red tank because the two overlap; drawn earlier, the grip would
            // vanish behind it.
            k.grip(4, kDark);
            k.box(-10, -15, 47, -8, kSteel);
            k.box(44, -16, 54, -6, kMetal);
            for (float x : {8.f, 16.f, 24.f, 32.f}) pen.line({x, -15}, {x, -8}, 1, Tone::shade(kSteel, 0.7f));
            k.shine(-8, -13.5f, 44);
            break;
        case 9:
            k.grip(-2, kDark);
            k.box(14, -6, 22, 4, kDark);
            k.poly({{-52, -22}, {-42, -19}, {-42, -6}, {-52, -3}}, Tone::shade(kOlive, 0.8f));
            k.box(-42, -19, 58, -6, kOlive);
            // The two bands run from y -20 to -5, one unit beyond the tube on both sides, so they
            // read as raised rings.
            k.box(-8, -20, 2, -5, Tone::shade(kOlive, 0.75f));
            k.box(30, -20, 36, -5, Tone::shade(kOlive, 0.75f));
            k.poly({{4, -19}, {8, -26}, {12, -26}, {12, -19}}, kDark);
            k.poly({{56, -17}, {62, -14}, {64, -12}, {62, -10}, {56, -7}}, kRed);
            k.shine(-40, -17.5f, 56);
            break;
        default: {
            const Color shell = rgb(0xD8, 0xDC, 0xE2), glow = rgb(0x5A, 0xE8, 0xFF);
            k.poly({{-33, -13}, {-10, -14}, {-10, -5}, {-30, -2}}, shell);
            k.grip(-5, kDark);
            k.box(38, -14, 61, -11.5f, kMetal);
            k.box(38, -8.5f, 61, -6, kMetal);
            // Fills the gap between the two rails exactly, from y -11.5 down to -8.5. Moving a
            // rail means moving this strip too.
            pen.fillRect({40, -11.5f, 20, 3}, Tone::alpha(glow, 0.5f));
            k.box(-10, -17, 40, -4, shell);
            k.box(-4, -12, 10, -7, rgb(0x26, 0x30, 0x3A));
            pen.fillRect({-2, -11, 10, 3}, glow);
            for (float x : {16.f, 24.f, 32.f}) {
                // Each coil stands 3 units above and below the shell, and its glow is inset by one
                // unit at the sides so that a dark frame remains.
                pen.rect({x, -20, 5, 19}, k.ink(rgb(0x40, 0x4C, 0x5A)));
                pen.fillRect({x + 1, -18, 3, 15}, glow);
            }
            k.shine(-8, -15.5f, 38);
            break;
        }
    }
}

// A bright star of fire at the muzzle.
void flash(Pen& pen, Vec2 muzzle, float size) {
    // The layers go from the large orange shape to the pale core, then two side spikes. The
    // longest tip lies 26 * size from the muzzle, which at the largest size used, 1.2, is 31.2 and
    // fits within kFlashRoom.
    pen.fillPoly({muzzle + Vec2{0, -5 * size}, muzzle + Vec2{14 * size, -2 * size}, muzzle + Vec2{26 * size, 0},
                  muzzle + Vec2{14 * size, 2 * size}, muzzle + Vec2{0, 5 * size}},
                 rgb(0xFF, 0xA0, 0x30, 0xE0));
    pen.fillPoly({muzzle + Vec2{0, -3 * size}, muzzle + Vec2{9 * size, -1 * size}, muzzle + Vec2{17 * size, 0},
                  muzzle + Vec2{9 * size, 1 * size}, muzzle + Vec2{0, 3 * size}},
                 rgb(0xFF, 0xF0, 0xB0));
    pen.fillPoly({muzzle + Vec2{4 * size, 0}, muzzle + Vec2{10 * size, -9 * size}, muzzle + Vec2{8 * size, 0}},
                 rgb(0xFF, 0xC0, 0x50, 0xC0));
    pen.fillPoly({muzzle + Vec2{4 * size, 0}, muzzle + Vec2{10 * size, 9 * size}, muzzle + Vec2{8 * size, 0}},
                 rgb(0xFF, 0xC0, 0x50, 0xC0));
}

void flame(Pen& pen, Vec2 at, int f) {
    // The second frame is a fifth larger and its outer oval is turned slightly, so alternating the
    // two flickers. The pale core ignores k and stays put at the muzzle.
    const float k = f == 0 ? 1.f : 1.2f;
    pen.fillOval(at + Vec2{14 * k, 0}, {16 * k, 7 * k}, f == 0 ? 0.f : 4.f, rgb(0xE8, 0x50, 0x18, 0xD0));
    pen.fillOval(at + Vec2{10 * k, 0}, {11 * k, 4.5f * k}, 0, rgb(0xFF, 0xB0, 0x30, 0xE8));
    pen.fillOval(at + Vec2{5, 0}, {6, 2.5f}, 0, rgb(0xFF, 0xF4, 0xC8));
}

constexpr float kReloadTurn = 24;  // the weapon tips down while it is loaded
constexpr float kFlashRoom = 34;   // room at the muzzle for the flash

// The held picture's canvas in local pixels: the weapon, its flash and its tipped frame.
Rect heldCanvas(int w) {
    // No range check here: w must already be clamped to 0-10.
    const Shape& s = kShapes[static_cast<size_t>(w)];
    float x0 = s.bounds.x, y0 = s.bounds.y, x1 = s.bounds.x + s.bounds.w + kFlashRoom, y1 = s.bounds.y + s.bounds.h;
    // Turns the corners of the weapon-plus-flash box about the grip, as the pen does for the
    // reload frame, and grows the untilted box to hold them too. One canvas then suits all frames,
    // and swapping pictures does not shift the grip.
    for (Vec2 c : {Vec2{s.bounds.x, s.bounds.y}, Vec2{x1, s.bounds.y}, Vec2{x1, y1}, Vec2{s.bounds.x, y1}}) {
        const Vec2 r = engine::rotate(c, kReloadTurn);
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x);
        y1 = std::max(y1, r.y);
    }
    // Whole numbers, so the casts to int in draw lose nothing, with a few pixels to spare on all
    // sides. For the pistol the joined box runs from about (-13.1, -18.3) to (63.1, 36.2), which
    // gives {-17, -22, 83, 61}.
    return {std::floor(x0) - 3, std::floor(y0) - 3, std::ceil(x1 - x0) + 6, std::ceil(y1 - y0) + 6};
}

}  // namespace

// An out-of-range number falls back to the nearest weapon: -3 gives 0 and 40 gives 10.
WeaponArt::Placement WeaponArt::placement(int weapon) {
    const int w = std::clamp(weapon, 0, kWeapons - 1);
    const Rect c = heldCanvas(w);
    const Shape& s = kShapes[static_cast<size_t>(w)];
    Placement p;
    p.size = {c.w / ArtScale::kPixelsPerUnit, c.h / ArtScale::kPixelsPerUnit};
    // The grip is -c.x pixels from the left and -c.y from the top; the second value is turned
    // round to count from the bottom. For the pistol this is 17/83 = 0.20 and 39/61 = 0.64.
    p.pivot = {-c.x / c.w, (c.y + c.h) / c.h};
    // The y changes sign because the drawing counts downward and the world upward.
    p.muzzle = {s.muzzle.x / ArtScale::kPixelsPerUnit, -s.muzzle.y / ArtScale::kPixelsPerUnit};
    return p;
}

engine::Bitmap WeaponArt::draw(int weapon, Frame frame) {
    const int w = std::clamp(weapon, 0, kWeapons - 1);
    const Rect c = heldCanvas(w);
    PixelCanvas canvas(static_cast<int>(c.w), static_cast<int>(c.h));
    Pen pen(canvas);
    // Moves the grip to its place on the canvas; everything after this line is in grip
    // coordinates, so the effects would turn with the weapon.
    pen.place({-c.x, -c.y}, 1, frame == Frame::Reload ? kReloadTurn : 0);
    drawBody(pen, w, 1.5f);
    const Vec2 muzzle = kShapes[static_cast<size_t>(w)].muzzle;
    // Weapons 8 and 10 are left out, so of those from 7 up only 7 and 9 get the larger flash,
    // along with the shotgun. The flamethrower's Fire frame looks just like its Held one, as its
    // fire is in the Flame frames.
    if (frame == Frame::Fire && w != 8 && w != 10) flash(pen, muzzle, w == 3 || w >= 7 ? 1.2f : 0.9f);
    if (frame == Frame::Fire && w == 10) pen.fillOval(muzzle + Vec2{6, 0}, {9, 5}, 0, rgb(0x9A, 0xF4, 0xFF, 0xD0));
    if (frame == Frame::Flame0 || frame == Frame::Flame1) flame(pen, muzzle, frame == Frame::Flame0 ? 0 : 1);
    if (w == 8 && frame != Frame::Flame0 && frame != Frame::Flame1)
        pen.fillOval(muzzle + Vec2{1, 0}, {2.5f, 1.6f}, 0, rgb(0x70, 0xB8, 0xFF));  // the pilot light
    return canvas.take();
}

engine::Bitmap WeaponArt::drawIcon(int weapon) {
    const int w = std::clamp(weapon, 0, kWeapons - 1);
    const Shape& s = kShapes[static_cast<size_t>(w)];
    PixelCanvas canvas(kIconWidth, kIconHeight);
    Pen pen(canvas);
    // The tighter side decides. The pistol is held by its height, 66/28 = 2.36, and the sniper
    // rifle by its width, 144/126 = 1.14. The 16 and 14 leave margins of 8 and 7 pixels a side.
    const float scale = std::min((kIconWidth - 16) / s.bounds.w, (kIconHeight - 14) / s.bounds.h);
    const Vec2 centre{s.bounds.x + s.bounds.w / 2, s.bounds.y + s.bounds.h / 2};
    // Puts the centre of the bounds, not the grip, in the middle of the tile.
    pen.place(Vec2{kIconWidth / 2.f, kIconHeight / 2.f} - centre * scale, scale);
    drawBody(pen, w, 2.5f);
    return canvas.take();
}

void WeaponArt::registerImages() {
    for (int w = 0; w < kWeapons; ++w) {
        // The lambdas copy w because they run after the loop has ended.
        engine::ImageLibrary::addGenerator(imageName(w), [w] { return draw(w, Frame::Held); });
        engine::ImageLibrary::addGenerator(imageName(w) + "_fire", [w] { return draw(w, Frame::Fire); });
        engine::ImageLibrary::addGenerator(imageName(w) + "_reload", [w] { return draw(w, Frame::Reload); });
        engine::ImageLibrary::addGenerator(iconName(w), [w] { return drawIcon(w); });
    }
    engine::ImageLibrary::addGenerator("weapon_8_flame_0", [] { return draw(8, Frame::Flame0); });
    engine::ImageLibrary::addGenerator("weapon_8_flame_1", [] { return draw(8, Frame::Flame1); });
}

}  // namespace scenes::art
