#include "scenes/MenuBackdrop.h"

#include <cstdint>
#include <vector>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"

namespace scenes {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kW = MenuBackdrop::kWidth;
constexpr float kH = MenuBackdrop::kHeight;
constexpr float kHorizon = 282;

// A broken skyline: blocks of uneven height with gaps, leaning walls and a few lit windows.
void skyline(PixelCanvas& c) {
    const Color building = Color::rgb(0x0B, 0x0E, 0x16);
    // x, width, height of each block, left to right.
    struct Block {
        float x, w, h;
    };
    static const Block kBlocks[] = {{0, 46, 38},   {40, 30, 62},   {68, 54, 44},  {118, 24, 88},
                                    {140, 60, 52}, {196, 34, 70},  {228, 70, 36}, {292, 28, 80},
                                    {318, 52, 58}, {366, 40, 80},  {402, 66, 42}, {464, 30, 74},
                                    {492, 58, 50}, {546, 26, 104}, {570, 44, 60}, {610, 30, 46}};
    std::vector<Vec2> outline{{0, kHorizon + 4}};
    for (const Block& b : kBlocks) {
        const float top = kHorizon - b.h;
        outline.push_back({b.x, top + 6});
        // A bitten roof line: one corner knocked down.
        outline.push_back({b.x + b.w * 0.55f, top});
        outline.push_back({b.x + b.w * 0.7f, top + 9});
        outline.push_back({b.x + b.w, top + 4});
    }
    outline.push_back({kW, kHorizon + 4});
    c.fillPolygon(outline, building);
    // A water tower stands above the roofs.
    c.fillRect({552, kHorizon - 136, 14, 20}, building);
    c.line({555, kHorizon - 116}, {552, kHorizon - 104}, 1.5f, building);
    c.line({563, kHorizon - 116}, {566, kHorizon - 104}, 1.5f, building);
    // Few windows still lit: warm, dim, scattered.
    const Color lit = Color::rgb(0xF2, 0xB0, 0x5A, 0xB0);
    static const Vec2 kWindows[] = {{124, 214}, {130, 230}, {380, 222}, {472, 228}, {552, 196},
                                    {558, 214}, {52, 240},  {208, 234}, {352, 246}, {586, 240}};
    for (Vec2 w : kWindows) c.fillRect({w.x, w.y, 3, 4}, lit);
}

// The barricade across the lower edge: posts, two rows of boards and crossed braces, their
// top edges catching the glow, on a bank of sandbags.
void barricade(PixelCanvas& c) {
    const Color wood = Color::rgb(0x1C, 0x15, 0x12);
    const Color rim = Color::rgb(0x7A, 0x48, 0x2A, 0xC0);
    const Color bag = Color::rgb(0x14, 0x13, 0x14);
    const Color bagRim = Color::rgb(0x4A, 0x36, 0x2C, 0x90);
    constexpr float kTop = 318;
    for (int i = 0; i <= 8; ++i) {
        const float x = 14.f + static_cast<float>(i) * 78.f;
        c.fillRect({x, kTop - 6, 8, kH - kTop + 6}, wood);
        c.fillRect({x, kTop - 6, 8, 1.5f}, rim);
        if (i == 8) break;
        // Braces cross between this post and the next.
        c.line({x + 8, kTop + 2}, {x + 78, kTop + 30}, 4, wood);
        c.line({x + 8, kTop + 30}, {x + 78, kTop + 2}, 4, wood);
        c.line({x + 8, kTop}, {x + 78, kTop + 28}, 1, rim);
    }
    for (const float y : {kTop + 4.f, kTop + 18.f}) {
        c.fillRect({0, y, kW, 7}, wood);
        c.fillRect({0, y, kW, 1.2f}, rim);
    }
    for (int i = 0; i < 22; ++i) {
        const float x = static_cast<float>(i) * 31.f - 6.f + static_cast<float>((i * 7) % 5);
        c.fillEllipse({x, kH - 6}, {19, 9}, bag);
        c.strokeEllipse({x, kH - 6}, {19, 9}, 1.2f, bagRim);
    }
    c.fillRect({0, kH - 4, kW, 4}, bag);
}

}  // namespace

engine::Bitmap MenuBackdrop::draw() {
    PixelCanvas c(kWidth, kHeight, Color::black());
    c.fillRect({0, 0, kW, kH}, Paint::linear({0, 0}, {0, kHorizon},
                                             {{0.f, Color::rgb(0x06, 0x09, 0x12)},
                                              {0.55f, Color::rgb(0x12, 0x19, 0x2B)},
                                              {0.85f, Color::rgb(0x2E, 0x22, 0x2A)},
                                              {1.f, Color::rgb(0x5A, 0x2C, 0x1E)}}));
    // Stars, thinning towards the glow.
    c.speckle({0, 0, kW, kHorizon * 0.55f}, 90, 0.35f, 0.9f, Paint(Color::rgb(0xDD, 0xE4, 0xF0, 0x90)), 11);
    c.speckle({0, 0, kW, kHorizon * 0.3f}, 25, 0.6f, 1.1f, Paint(Color::rgb(0xFF, 0xFF, 0xFF, 0xC0)), 29);
    // The ember glow over the horizon, off centre like a fire across town.
    c.fillRect({0, 0, kW, kH}, Paint::radial({400, kHorizon}, 300,
                                             {{0.f, Color::rgb(0xE8, 0x6A, 0x2C, 0x70)},
                                              {0.45f, Color::rgb(0xB0, 0x3C, 0x24, 0x30)},
                                              {1.f, Color::rgb(0x60, 0x20, 0x20, 0x00)}})
                                   .withBlend(engine::BlendMode::Add));
    skyline(c);
    // The field between the town and the barricade.
    c.fillRect({0, kHorizon + 2, kW, kH - kHorizon},
               Paint::linear({0, kHorizon}, Color::rgb(0x10, 0x0E, 0x12), {0, kH}, Color::rgb(0x05, 0x05, 0x08)));
    // Rubble on the field.
    c.speckle({0, kHorizon + 6, kW, 30}, 70, 0.5f, 1.6f, Paint(Color::rgb(0x22, 0x1C, 0x1C)), 3);
    barricade(c);
    // Darker corners pull the eye to the title.
    c.fillRect({0, 0, kW, kH}, Paint::radial({kW / 2, kH * 0.42f}, kW * 0.72f,
                                             {{0.f, Color::rgb(0, 0, 0, 0)},
                                              {0.6f, Color::rgb(0, 0, 0, 0x20)},
                                              {1.f, Color::rgb(0, 0, 0, 0xB0)}}));
    return c.take();
}

void MenuBackdrop::registerImage() {
    // Replacing the entry would throw away the drawn picture (and the textures made of it).
    if (!engine::ImageLibrary::has(kImageName)) engine::ImageLibrary::addGenerator(kImageName, &MenuBackdrop::draw);
}

}  // namespace scenes
