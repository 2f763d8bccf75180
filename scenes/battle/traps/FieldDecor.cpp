/*
 * Draws the crow, the rat and the paper in code, and places them and the backdrop in the world. A
 * table gives each kind its name, frames, size and pace; addWanderers registers the images and
 * turns each spot into an object built from that table. Wanderer then moves the object, Animator
 * switches its two frames and DecorFacing mirrors it. The backdrop is separate: a single sprite
 * that SpriteScaler fits to the view.
 */
#include "scenes/battle/traps/FieldDecor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/SpriteScaler.h"
#include "game/battle/Wanderer.h"
#include "scenes/battle/traps/DecorFacing.h"

namespace scenes {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Vec2;

namespace {

const Color kInk = Color::rgb(0x0E, 0x0C, 0x0C);

// The shadow fades to nothing at `radii.x`. It is drawn first in each picture, so the body covers
// its middle.
void groundShadow(PixelCanvas& c, Vec2 at, Vec2 radii) {
    c.fillEllipse(at, radii, Paint::radial(at, radii.x, Color{0, 0, 0, 0.4f}, Color{0, 0, 0, 0}));
}

// What sets one kind of decoration apart from another; addWanderers copies these values into the
// components.
struct Kind {
    const char* name;
    std::string (*frame)(int);
    Vec2 size;        // world units
    float moveSpeed;  // units per second
    Vec2 decisionTime;
    float fps;
};

// The entries are static, so the returned reference stays valid after the call.
const Kind& kindOf(DecorKind k) {
    static const Kind kCrow{"crow", &FieldDecor::crowFrame, {0.6f, 0.5f}, 0.15f, {1, 4}, 2.5f};
    static const Kind kRat{"rat", &FieldDecor::ratFrame, {0.55f, 0.28f}, 0.5f, {0.5f, 2.5f}, 6};
    static const Kind kPaper{"paper", &FieldDecor::paperFrame, {0.4f, 0.28f}, 0.25f, {1, 3}, 3};
    switch (k) {
        case DecorKind::Crow:
            return kCrow;
        case DecorKind::Rat:
            return kRat;
        case DecorKind::Paper:
            return kPaper;
    }
    // Reached only by a value outside the enum, which then gets the crow.
    return kCrow;
}

}  // namespace

engine::Bitmap FieldDecor::drawCrow(int frame) {
    PixelCanvas c(48, 40);
    // Odd frames peck and even ones look up. Only the head, neck, eye and beak move; the body and
    // legs are the same in both.
    const bool pecking = frame % 2 == 1;
    const Color black = Color::rgb(0x16, 0x16, 0x1C);
    const Color sheen = Color::rgb(0x3A, 0x40, 0x5C);
    groundShadow(c, {22, 37}, {13, 3});
    c.line({20, 30}, {18, 37}, 1.4f, Color::rgb(0x50, 0x44, 0x30));
    c.line({25, 30}, {26, 37}, 1.4f, Color::rgb(0x50, 0x44, 0x30));
    c.fillPolygon({{4, 20}, {14, 17}, {14, 24}}, black);  // tail
    c.fillEllipse({21, 23}, {11, 8}, black);
    c.fillEllipse({19, 21}, {7, 4}, sheen, -15);  // folded wing
    const Vec2 head = pecking ? Vec2{33, 29} : Vec2{32, 14};
    c.line({27, 20}, head, 7, black);
    c.fillCircle(head, 5, black);
    const Vec2 beakDir = pecking ? Vec2{0.6f, 0.8f} : Vec2{1, 0.15f};
    // A triangle with its base across the beak's direction: (y, -x) and (-y, x) are at right
    // angles to (x, y). When pecking, with the head at (33, 29) and direction (0.6, 0.8), the tip
    // lands at (39.6, 37.8), close to the ground.
    c.fillPolygon(
        {head + Vec2{beakDir.y * 2, -beakDir.x * 2}, head + beakDir * 11, head + Vec2{-beakDir.y * 2, beakDir.x * 2}},
        Color::rgb(0x3C, 0x36, 0x30));
    c.fillCircle(head + Vec2{1, -1.5f}, 1.1f, Color::rgb(0xE8, 0xC0, 0x40));
    c.outline(1, kInk);
    return c.take();
}

engine::Bitmap FieldDecor::drawRat(int frame) {
    PixelCanvas c(48, 24);
    const Color fur = Color::rgb(0x5A, 0x50, 0x4A);
    const Color dark = Color::rgb(0x34, 0x2E, 0x2A);
    groundShadow(c, {24, 21}, {16, 3});
    // The tail's tip moves by the whole swing and its middle by half, so it bends. The tip is at y
    // 14 in even frames and 20 in odd ones, while the root stays at (10, 16).
    const float swing = frame % 2 == 0 ? -3.f : 3.f;
    c.polyline({{10, 16}, {5, 14 + swing * 0.5f}, {1, 17 + swing}}, 1.6f, Color::rgb(0xC0, 0x90, 0x88));  // tail
    c.fillEllipse({22, 15}, {12, 6}, Paint::radial({20, 12}, 13, fur, dark));
    c.fillPolygon({{31, 11}, {44, 16}, {31, 19}}, fur);       // snout
    c.fillCircle({31, 10}, 3, Color::rgb(0xB0, 0x80, 0x7A));  // ear
    c.fillCircle({37, 13.5f}, 1.1f, Color::rgb(0xE0, 0x30, 0x20));
    c.fillCircle({44, 16}, 1.2f, Color::rgb(0xD8, 0x90, 0x90));
    // Both feet shift together, 2 pixels forward in even frames and 2 back in odd ones; the tops
    // of the legs stay in place.
    const float step = frame % 2 == 0 ? 2.f : -2.f;
    for (float x : {15.f, 27.f}) c.line({x, 19}, {x + step, 22}, 1.6f, dark);
    c.outline(1, kInk);
    return c.take();
}

engine::Bitmap FieldDecor::drawPaper(int frame) {
    PixelCanvas c(40, 28);
    const float lift = frame % 2 == 0 ? 0.f : 3.f;  // a corner lifts in the wind
    groundShadow(c, {20, 24}, {14, 3});
    c.fillPolygon({{5, 22}, {9, 12}, {33, 10 - lift}, {35, 21}, {20, 24}}, Color::rgb(0xD8, 0xD0, 0xB8));
    // The fold uses the same lifted corner as the sheet, y 10 or 7, so the two stay joined in both
    // frames.
    c.fillPolygon({{33, 10 - lift}, {28, 13}, {35, 21}}, Color::rgb(0xB0, 0xA8, 0x90));
    for (int k = 0; k < 3; ++k) {
        // Three lines of writing, starting at y 15, 17.5 and 20, each rising by one pixel to the
        // right like the sheet.
        const float y = 15.f + 2.5f * static_cast<float>(k);
        c.line({11, y}, {27, y - 1}, 0.8f, Color::rgb(0x60, 0x5A, 0x50, 0xB0));
    }
    c.noise({4, 8, 32, 18}, 0.12f, 3, 5);
    c.outline(1, Color::rgb(0x2A, 0x26, 0x20));
    return c.take();
}

void FieldDecor::registerArt() {
    auto image = [](const std::string& name, engine::ImageLibrary::Generator g) {
        // Names already known are skipped, so addWanderers can call registerArt each time without
        // replacing an image.
        if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
    };
    // Two frames per kind, the same two that the "idle" clip in addWanderers names. Each generator
    // copies `i`, because it may run after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        image(crowFrame(i), [i] { return drawCrow(i); });
        image(ratFrame(i), [i] { return drawRat(i); });
        image(paperFrame(i), [i] { return drawPaper(i); });
    }
}

std::vector<DecorSpot> FieldDecor::defaultSpots() {
    // Crows on the rubble at the far edge of the field, under the skyline; a rat and paper
    // along the near edge, below the nearest lane's walkers.
    return {{DecorKind::Crow, {1.5f, 2.45f}},
            {DecorKind::Crow, {5.6f, 2.6f}},
            {DecorKind::Rat, {2.f, -4.55f}},
            {DecorKind::Paper, {-0.8f, -4.4f}},
            {DecorKind::Paper, {6.2f, -4.5f}}};
}

// The result follows the order of `spots`, and no spots give an empty list. The pointers do not
// own the objects.
std::vector<engine::GameObject*> FieldDecor::addWanderers(engine::World& world, engine::GameObject* parent,
                                                          const std::vector<DecorSpot>& spots) {
    registerArt();
    std::vector<engine::GameObject*> made;
    world.build([&] {
        for (const DecorSpot& spot : spots) {
            const Kind& k = kindOf(spot.kind);
            engine::GameObject& o = world.createObject(k.name, parent);
            // A world position, so the spots mean the same with or without a parent.
            o.transform().setPosition({spot.position, 0});
            auto& sprite = o.addComponent<engine::SpriteRenderer>();
            sprite.image = k.frame(0);
            sprite.size = k.size;
            sprite.sortingOrder = kDecorOrder;
            // The rate sets the rhythm: the crow's two frames at 2.5 a second make one peck every
            // 0.8 s, while the rat's steps repeat three times a second.
            o.addComponent<engine::Animator>().addClip("idle", {k.frame(0), k.frame(1)}, k.fps);
            auto& w = o.addComponent<Wanderer>();
            w.moveSpeed = k.moveSpeed;
            w.decisionTime = k.decisionTime;
            o.addComponent<DecorFacing>();
            made.push_back(&o);
        }
    });
    return made;
}

engine::SpriteRenderer& FieldDecor::addFittedBackground(engine::World& world, engine::GameObject* parent,
                                                        const std::string& image) {
    // Filled inside the build function and dereferenced after it, so this relies on build running
    // the function before it returns.
    engine::SpriteRenderer* made = nullptr;
    world.build([&] {
        engine::GameObject& o = world.createObject("background", parent);
        made = &o.addComponent<engine::SpriteRenderer>();
        made->image = image;
        // At one unit square, the object's scale equals its size in the world. For a view 10 units
        // high, SpriteScaler's 1.75 view heights make it 17.5 units tall; any other size here
        // would multiply that.
        made->size = {1, 1};
        made->sortingOrder = kBackgroundOrder;
        o.addComponent<SpriteScaler>();
    });
    return *made;
}

}  // namespace scenes
