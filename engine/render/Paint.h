// Paint: what PixelCanvas fills a shape with (a colour, a linear or a radial gradient) and
// how it lands on what is already there (BlendMode). A Color converts to a solid Paint, so
// `canvas.fillCircle(c, r, Color::red())` reads naturally.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class BlendMode {
    Normal,    // source over
    Add,       // brightens: glows, muzzle flashes
    Multiply,  // darkens by the paint colour, keeps the alpha: shading
    Atop,      // paints only where the canvas already has alpha, keeps it: marks on a body
    Erase,     // removes alpha by the paint's coverage: holes, bites, cut-outs
    Replace,   // writes the paint (times coverage) as it is
};

struct GradientStop {
    float t = 0;  // 0..1 along the gradient
    Color color;
};

class Paint {
public:
    Paint(Color c = Color::white());  // NOLINT: a colour is a paint
    static Paint solid(Color c) { return Paint(c); }
    // Colours change from `a` at `from` to `b` at `to` (pixel coordinates); beyond the ends
    // they hold.
    static Paint linear(Vec2 from, Color a, Vec2 to, Color b);
    static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    // From `inner` at the centre to `outer` at `radius` and beyond.
    static Paint radial(Vec2 center, float radius, Color inner, Color outer);
    static Paint radial(Vec2 center, float radius, std::vector<GradientStop> stops);

    Paint withBlend(BlendMode mode) const;
    // Scales the paint's alpha by `opacity` in [0, 1].
    Paint withOpacity(float opacity) const;

    // The colour at a pixel-space point (straight alpha, opacity applied).
    Color at(Vec2 p) const;
    BlendMode blend() const { return blend_; }
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Color colorAt(float t) const;

    Kind kind_ = Kind::Solid;
    Color color_ = Color::white();
    std::vector<GradientStop> stops_;
    Vec2 p0_;
    Vec2 p1_;
    float radius_ = 1;
    float opacity_ = 1;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
