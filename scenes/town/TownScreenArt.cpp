/*
 * Paints the small pictures for trap cells, squad positions and an empty slot, and registers them
 * by name in the image library. registerImages adds a generator for each name; when one runs, it
 * calls a draw function that paints plain shapes and, for traps and manned positions, fits a
 * picture from the trap or survivor art on top. Those pictures are looked up by name at drawing
 * time, so their art is registered along with the generators.
 */
#include "scenes/town/TownScreenArt.h"

#include <algorithm>

#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "scenes/art/SurvivorArt.h"
#include "scenes/art/TrapArt.h"

namespace scenes::town {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Vec2;

namespace {

// Draws `name` from the image library into `area`, keeping its proportions, centred.
void drawFitted(PixelCanvas& canvas, const std::string& name, const Rect& area) {
    const engine::Bitmap* picture = engine::ImageLibrary::get(name);
    // A missing picture leaves the canvas as it was, and the zero checks protect the divisions
    // below.
    if (!picture || picture->width() == 0 || picture->height() == 0) return;
    // The smaller ratio wins so that neither side overflows: a 100x50 picture in a cell's 72x58
    // area gets min(0.72, 1.16) = 0.72, becomes 72x36 and sits 11 below the area's top.
    const float scale =
        std::min(area.w / static_cast<float>(picture->width()), area.h / static_cast<float>(picture->height()));
    const float w = static_cast<float>(picture->width()) * scale;
    const float h = static_cast<float>(picture->height()) * scale;
    canvas.drawImage(*picture, {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h});
}

// A dashed rounded outline, drawn as short strokes along the rect's edges.
void dashedRim(PixelCanvas& canvas, const Rect& r, Color color, float width) {
    const float dash = 9, gap = 6;
    // Dashes keep 6 clear of the corners and the last one is cut at that limit: with x 4 and width
    // 88 they start at 10, 25, 40, 55, 70 and 85, and the last ends at 86.
    for (float x = r.x + 6; x < r.x + r.w - 6; x += dash + gap) {
        const float end = std::min(x + dash, r.x + r.w - 6);
        canvas.line({x, r.y}, {end, r.y}, width, Paint::solid(color));
        canvas.line({x, r.y + r.h}, {end, r.y + r.h}, width, Paint::solid(color));
    }
    for (float y = r.y + 6; y < r.y + r.h - 6; y += dash + gap) {
        const float end = std::min(y + dash, r.y + r.h - 6);
        canvas.line({r.x, y}, {r.x, end}, width, Paint::solid(color));
        canvas.line({r.x + r.w, y}, {r.x + r.w, end}, width, Paint::solid(color));
    }
}

const char* trapPicture(int code) {
    switch (code) {
        case 1:
            return TrapArt::kGas;
        case 2:
            return TrapArt::kMine;
        case 3:
            return TrapArt::kStar;
        case 4:
            return TrapArt::kBearOpen;
        default:
            return nullptr;
    }
}

}  // namespace

engine::Bitmap TownScreenArt::drawCell(int code) {
    PixelCanvas c(kCellWidth, kCellHeight);
    // The patch measures 88x64. The ellipse is centred 4 lower with radii 44 and 28, so it spans y
    // 12 to 68 and meets the patch's bottom edge.
    const Rect patch{4, 4, kCellWidth - 8.f, kCellHeight - 8.f};
    // Trodden ground, darker where a trap lies, under a chalk rim.
    c.fillEllipse(
        {kCellWidth / 2.f, kCellHeight / 2.f + 4}, {patch.w / 2, patch.h / 2 - 4},
        Paint::radial({kCellWidth / 2.f, kCellHeight / 2.f + 4}, patch.w / 2,
                      Color::rgb(0x2A, 0x22, 0x1A, code == 0 ? 0x50 : 0x90), Color::rgb(0x2A, 0x22, 0x1A, 0)));
    if (code == 0)
        dashedRim(c, patch, Color::rgb(0xF4, 0xEE, 0xE2, 0xB0), 2.5f);
    else
        c.strokeRoundedRect(patch, 10, 3, Paint::solid(Color::rgb(0xF2, 0x8C, 0x28, 0xE0)));
    // A code outside 0 to 4 still gets the orange rim, but no picture.
    if (const char* picture = trapPicture(code)) drawFitted(c, picture, {12, 8, kCellWidth - 24.f, kCellHeight - 14.f});
    return c.take();
}

// The member counts only when manned; its default of 0 gives "plan.squad.5" the same figure as
// "plan.squad.5.0".
engine::Bitmap TownScreenArt::drawSquad(bool manned, int member) {
    const int w = 64, h = 88;
    PixelCanvas c(w, h);
    const Rect patch{3, 3, w - 6.f, h - 6.f};
    if (manned) {
        c.fillRoundedRect(patch, 10, Paint::solid(Color::rgb(0x2A, 0x3A, 0x2A, 0x90)));
        c.strokeRoundedRect(patch, 10, 3, Paint::solid(Color::rgb(0x5C, 0xC8, 0x4A, 0xE0)));
        drawFitted(c, SurvivorArt::idleFrame(member, 0), {6, 6, w - 12.f, h - 10.f});
    } else {
        c.fillRoundedRect(patch, 10, Paint::solid(Color::rgb(0x10, 0x14, 0x1A, 0x60)));
        dashedRim(c, patch, Color::rgb(0xF4, 0xEE, 0xE2, 0xB0), 2.5f);
    }
    return c.take();
}

engine::Bitmap TownScreenArt::drawEmptySlot() {
    const int w = 160, h = 80;
    PixelCanvas c(w, h);
    dashedRim(c, {6, 6, w - 12.f, h - 12.f}, Color::rgb(0xF4, 0xEE, 0xE2, 0x90), 3);
    // A plus in the middle: tap to choose.
    const Color plus = Color::rgb(0xF4, 0xEE, 0xE2, 0xB0);
    c.line({w / 2.f - 14, h / 2.f}, {w / 2.f + 14, h / 2.f}, 5, Paint::solid(plus));
    c.line({w / 2.f, h / 2.f - 14}, {w / 2.f, h / 2.f + 14}, 5, Paint::solid(plus));
    return c.take();
}

void TownScreenArt::registerImages() {
    TrapArt::registerArt();
    SurvivorArt::registerArt();
    auto add = [](const std::string& name, engine::ImageLibrary::Generator g) {
        if (!engine::ImageLibrary::has(name)) engine::ImageLibrary::addGenerator(name, std::move(g));
    };
    // The code is captured by value because the generator can run after this loop has ended.
    for (int code = 0; code <= 4; ++code) add(cell(code), [code] { return drawCell(code); });
    add(squad(false), [] { return drawSquad(false); });
    add(squad(true), [] { return drawSquad(true); });
    for (int k = 0; k < SurvivorArt::kCount; ++k) add(squadMember(k), [k] { return drawSquad(true, k); });
    add(kSlotEmpty, [] { return drawEmptySlot(); });
}

}  // namespace scenes::town
