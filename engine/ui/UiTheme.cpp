/*
 * Stateless colour arithmetic on channels in 0..1, and two shapes built from the painter's rounded
 * rectangles and lines; drawRaised derives its rim and sheen from the one face colour.
 */
#include "engine/ui/UiTheme.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

Color UiTheme::darken(Color c, float amount) {
    const float k = 1 - clampf(amount, 0, 1);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Moves each channel part of the way to 1: 0.2 lightened by 0.5 gives 0.6. Alpha is kept.
Color UiTheme::lighten(Color c, float amount) {
    const float k = clampf(amount, 0, 1);
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Color UiTheme::withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

Color UiTheme::multiply(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// Squeezes brightness into a narrow band: black gives 0.25 and white 0.6.
Color UiTheme::disabled(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float g = 0.25f + grey * 0.35f;
    return {g, g, g, c.a * 0.7f};
}

void UiTheme::drawRaised(Painter& p, const Rect& r, float radius, Color face, bool pressed) {
    const float edge = clampf(r.h * 0.1f, 3, 6);
    // The radius may not exceed half the shorter side.
    const float rad = std::min(radius, std::min(r.w, r.h) / 2);
    const Color rim = darken(face, 0.38f);
    if (pressed) {
        // Sunk: the face sits on the edge, a little darker.
        const Rect sunk{r.x, r.y + edge * 0.6f, r.w, r.h - edge * 0.6f};
        // At height 50 the edge is 5: the rim starts 3 lower and the face ends at 48, so the
        // bottom stays at 50.
        p.fillRoundedRect(sunk, rad, rim);
        p.fillRoundedRect({sunk.x, sunk.y, sunk.w, sunk.h - edge * 0.4f}, rad, darken(face, 0.12f));
        return;
    }
    p.fillRoundedRect(r, rad, rim);
    const Rect top{r.x, r.y, r.w, r.h - edge};
    p.fillRoundedRect(top, rad, face);
    // A soft sheen along the top makes the face read as raised.
    const float sheenH = std::max(2.f, top.h * 0.18f);
    if (top.w > 2 * rad && face.a > 0)
        p.fillRoundedRect({top.x + rad * 0.6f, top.y + 2, top.w - rad * 1.2f, sheenH}, sheenH / 2,
                          withAlpha(lighten(face, 0.35f), face.a * 0.35f));
}

// `size` is half the width: the arrow spans 2 * size across and size down.
void UiTheme::drawArrowDown(Painter& p, Vec2 c, float size, Color col) {
    const float h = size * 0.5f;
    p.drawLine({c.x - size, c.y - h}, {c.x, c.y + h}, col, 3);
    p.drawLine({c.x, c.y + h}, {c.x + size, c.y - h}, col, 3);
}

}  // namespace engine
