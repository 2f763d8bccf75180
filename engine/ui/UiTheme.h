// UiTheme: the look every control shares: the palette of the game's interface and the few
// drawing recipes (a raised rounded face with a darker bottom edge, the greyed disabled
// state) so that buttons, toggles, fields and lists read as one finished set.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Painter;

struct UiTheme {
    // Palette.
    static constexpr Color kAccent = Color::rgb(0xF2, 0x8C, 0x28);       // main action buttons
    static constexpr Color kAccentOn = Color::rgb(0x5C, 0xC8, 0x4A);     // toggles that are on
    static constexpr Color kPanel = Color::rgb(0x1D, 0x23, 0x2E, 0xF2);  // panels and lists
    static constexpr Color kPanelLight = Color::rgb(0x35, 0x3F, 0x50);   // rows, boxes
    static constexpr Color kFieldFace = Color::rgb(0xF4, 0xF6, 0xFA);    // input fields
    static constexpr Color kFieldText = Color::rgb(0x1E, 0x24, 0x2E);
    static constexpr Color kPlaceholder = Color::rgb(0x8A, 0x93, 0xA3);
    static constexpr Color kText = Color::white();
    static constexpr Color kBarBack = Color::rgb(0x2A, 0x2E, 0x36, 0xE0);
    static constexpr Color kBarFill = Color::rgb(0xD8, 0x3A, 0x32);
    static constexpr float kRadius = 14;

    static Color darken(Color c, float amount);   // towards black by `amount` in 0..1
    static Color lighten(Color c, float amount);  // towards white
    static Color withAlpha(Color c, float a);
    // Multiplies every channel (a tint).
    static Color multiply(Color c, Color tint);
    // The greyed look of a control that does not react: desaturated, darker, half see-through.
    static Color disabled(Color c);
    // A face raised by a darker bottom edge; pressed, it sinks onto the edge.
    static void drawRaised(Painter& p, const Rect& r, float radius, Color face, bool pressed);
    // A small downward triangle (list arrows), drawn with lines.
    static void drawArrowDown(Painter& p, Vec2 center, float size, Color c);
    static Rect inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }
};

}  // namespace engine
