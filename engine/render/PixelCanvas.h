// PixelCanvas: the small software painter the game draws its own art with (enemies,
// weapons, traps, the barricade, backgrounds, icons). It owns a Bitmap and draws
// anti-aliased shapes into it: every edge is covered by 4 x 4 samples a pixel, so outlines
// come out smooth at any size. Coordinates are pixels, origin top left, y down; pixel (i, j)
// is the square [i, i+1) x [j, j+1), so a circle about (8, 8) in a 16 x 16 canvas is centred.
//
//   PixelCanvas c(64, 64);
//   c.fillCircle({32, 32}, 28, Paint::radial({26, 24}, 34, Color::rgb(120, 170, 90), Color::rgb(40, 70, 30)));
//   c.strokeCircle({32, 32}, 28, 3, Color::rgb(20, 30, 15));
//   c.speckle({4, 4, 56, 56}, 40, 0.8f, 2.f, Paint(Color::rgb(30, 50, 20)).withBlend(BlendMode::Atop), 7);
//   ImageLibrary::add("enemy.head", c.take());
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class PixelCanvas {
public:
    PixelCanvas(int width, int height, Color background = Color::clear());
    explicit PixelCanvas(Bitmap image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Bitmap& image() const { return image_; }
    Bitmap& image() { return image_; }
    // Hands the image over; the canvas is empty afterwards.
    Bitmap take();
    // Straight-alpha colour of a pixel; outside reads as transparent.
    Color pixel(int x, int y) const { return image_.get(x, y).toColor(); }

    void clear(Color c = Color::clear());

    // ---- any path
    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // A line of `width` along every contour, with round joins and round ends.
    void stroke(const Path& path, float width, const Paint& paint);

    // ---- shapes
    void fillRect(const Rect& r, const Paint& paint);
    // The band lies inside `r`.
    void strokeRect(const Rect& r, float width, const Paint& paint);
    void fillRoundedRect(const Rect& r, float radius, const Paint& paint);
    void strokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint);
    void fillCircle(Vec2 center, float radius, const Paint& paint);
    // The band is centred on the radius.
    void strokeCircle(Vec2 center, float radius, float width, const Paint& paint);
    void fillEllipse(Vec2 center, Vec2 radii, const Paint& paint, float rotationDeg = 0);
    void strokeEllipse(Vec2 center, Vec2 radii, float width, const Paint& paint, float rotationDeg = 0);
    // Convex or concave; self-crossing outlines follow the rule.
    void fillPolygon(const std::vector<Vec2>& points, const Paint& paint, FillRule rule = FillRule::NonZero);
    void strokePolygon(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed = true);
    // A thick line with round ends.
    void line(Vec2 a, Vec2 b, float width, const Paint& paint);
    void polyline(const std::vector<Vec2>& points, float width, const Paint& paint);

    // ---- texture
    // `count` dots of random radius in [minRadius, maxRadius] scattered over `area`; the same
    // seed gives the same dots. With an Atop paint the dots land only on what is drawn.
    void speckle(const Rect& area, int count, float minRadius, float maxRadius, const Paint& paint, uint32_t seed);
    // Smooth value noise over `area` that brightens and darkens what is there by up to
    // `amount` (0..1); `cellSize` is the size of its blobs in pixels. Alpha is kept.
    void noise(const Rect& area, float amount, float cellSize, uint32_t seed);
    // A band of `thickness` pixels of `color` around everything drawn so far, behind it: makes
    // a sprite read against any background.
    void outline(float thickness, Color color);

    // ---- images
    // Draws `src` 1:1 with its top-left corner at (x, y).
    void blit(const Bitmap& src, int x, int y, float opacity = 1);
    // Draws `src` scaled into `dst` (bilinear, area-averaged when shrinking), tinted.
    void drawImage(const Bitmap& src, const Rect& dst, Color tint = Color::white(), BlendMode mode = BlendMode::Normal);

    // Blends `c` into one pixel with `coverage` in [0, 1]; outside is ignored.
    void blendPixel(int x, int y, Color c, float coverage, BlendMode mode = BlendMode::Normal);

private:
    Bitmap image_;
};

}  // namespace engine
