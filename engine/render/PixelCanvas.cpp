/*
 * Draws shapes, images and texture effects into a Bitmap that the canvas owns until take() moves
 * it out. The shape methods build a Path and pass it to fill(), where the Rasterizer reports
 * coverage in spans and blendInto() mixes the paint into the touched pixels. Strokes are fills
 * too: a band with a reversed inner contour, or capsules merged under the non-zero rule. The image
 * methods, blendPixel() and outline() work on pixels without a path. Drawing builds on the pixels
 * left by earlier calls, so their order shows in the picture.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {
Color unpack(const Pixel& p) {
    return p.toColor();
}

// Blends `s` (straight alpha) into `d` with `cov` in [0, 1]. Works in straight alpha with
// the usual premultiplied formulas, so repeated blends do not drift darker.
void blendInto(Pixel& d, Color s, float cov, BlendMode mode) {
    if (cov <= 0) return;
    const float sa = clampf(s.a * cov, 0, 1);
    // An opaque source hides what lies below, so the old pixel need not be read or mixed.
    if (mode == BlendMode::Normal && sa >= 0.999f) {
        d = Pixel::from({s.r, s.g, s.b, 1});
        return;
    }
    const Color dc = unpack(d);
    Color out = dc;
    switch (mode) {
        case BlendMode::Normal: {
            const float oa = sa + dc.a * (1 - sa);
            if (oa <= 1e-6f) {
                out = Color::clear();
                break;
            }
            // Each colour is weighted by the alpha it contributes. Half-opaque red over opaque
            // blue gives k = 0.5 and (0.5, 0, 0.5); over a clear pixel k is 0 and the red stays
            // undimmed at alpha 0.5.
            const float k = dc.a * (1 - sa);
            out = {(s.r * sa + dc.r * k) / oa, (s.g * sa + dc.g * k) / oa, (s.b * sa + dc.b * k) / oa, oa};
            break;
        }
        case BlendMode::Add: {
            const float oa = std::min(1.f, dc.a + sa);
            if (oa <= 1e-6f) break;
            // Sums the premultiplied colours and caps each channel at 1: opaque paint of 0.4 on an
            // opaque 0.5 becomes 0.9. On a clear pixel the division by oa restores the paint's own
            // colour.
            auto channel = [&](float d, float src) { return std::min(1.f, (d * dc.a + src * sa) / oa); };
            out = {channel(dc.r, s.r), channel(dc.g, s.g), channel(dc.b, s.b), oa};
            break;
        }
        case BlendMode::Multiply:
            // Low alpha pulls the factor back to 1: a channel of 0.5 at sa = 0.5 multiplies by
            // 0.75.
            out = {dc.r * (1 - sa + s.r * sa), dc.g * (1 - sa + s.g * sa), dc.b * (1 - sa + s.b * sa), dc.a};
            break;
        case BlendMode::Atop:
            if (dc.a <= 0) return;
            out = {s.r * sa + dc.r * (1 - sa), s.g * sa + dc.g * (1 - sa), s.b * sa + dc.b * (1 - sa), dc.a};
            break;
        case BlendMode::Erase:
            out.a = dc.a * (1 - sa);
            break;
        case BlendMode::Replace: {
            // Coverage mixes towards the paint; the paint's own alpha is written as it is.
            const float c = clampf(cov, 0, 1);
            // Clear paint at half coverage on an opaque pixel gives pa = 0.5 and qa = 0, so the
            // old colour stays at alpha 0.5.
            const float pa = dc.a * (1 - c), qa = s.a * c;
            const float oa = pa + qa;
            if (oa <= 1e-6f) {
                out = {s.r, s.g, s.b, 0};
                break;
            }
            out = {(dc.r * pa + s.r * qa) / oa, (dc.g * pa + s.g * qa) / oa, (dc.b * pa + s.b * qa) / oa, oa};
            break;
        }
    }
    d = Pixel::from(out);
}

uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float lattice(int x, int y, uint32_t seed) {
    // Keeps 24 bits, which a float holds exactly, and scales them to 0..1 inclusive.
    return static_cast<float>(hash3(x, y, seed) & 0xFFFFFF) / 16777215.f;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

float valueNoise(float x, float y, uint32_t seed) {
    // floor() rather than a plain cast keeps negative positions in the right cell: -0.3 falls in
    // cell -1 with fraction 0.7.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Integer pixel range [begin, end) of a float span, clipped to [0, limit).
std::pair<int, int> pixelSpan(float from, float length, int limit) {
    const float lo = std::min(from, from + length), hi = std::max(from, from + length);
    // Clamping before the cast keeps huge values within int range, and a span wholly outside
    // collapses to begin == end. From 2.3 with length 3 the range is [2, 6).
    const int b = static_cast<int>(std::floor(clampf(lo, 0, static_cast<float>(limit))));
    const int e = static_cast<int>(std::ceil(clampf(hi, 0, static_cast<float>(limit))));
    return {b, e};
}

// How much of the pixel [i, i+1) lies inside [lo, hi).
float overlap(int i, float lo, float hi) {
    const float a = std::max(static_cast<float>(i), lo), b = std::min(static_cast<float>(i + 1), hi);
    return std::max(0.f, b - a);
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Color background) : image_(width, height, Pixel::from(background)) {}

PixelCanvas::PixelCanvas(Bitmap image) : image_(std::move(image)) {}

Bitmap PixelCanvas::take() {
    Bitmap out = std::move(image_);
    // A moved-from Bitmap is not promised to be empty, so the canvas is given a fresh one.
    image_ = Bitmap();
    return out;
}

void PixelCanvas::clear(Color c) {
    const Pixel p = Pixel::from(c);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) image_.at(x, y) = p;
}

void PixelCanvas::fill(const Path& path, const Paint& paint, FillRule rule) {
    const bool solid = paint.isSolid();
    // A solid paint has one colour everywhere, so it is worked out once; a gradient is evaluated
    // per pixel, at the pixel's centre.
    const Color flat = paint.at({0, 0});
    const BlendMode mode = paint.blend();
    Rasterizer::fill(path, rule, width(), height(), [&](int y, int x0, int count, const uint8_t* cov) {
        for (int i = 0; i < count; ++i) {
            if (cov[i] == 0) continue;
            const int x = x0 + i;
            const Color c = solid ? flat : paint.at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // There is no bounds test here; the width and height handed to the Rasterizer have to
            // keep its spans inside the image.
            blendInto(image_.at(x, y), c, static_cast<float>(cov[i]) / Rasterizer::kSamples, mode);
        }
    });
}

void PixelCanvas::stroke(const Path& path, float width, const Paint& paint) {
    const float r = std::fabs(width) / 2;
    if (r <= 0) return;
    // The round capsule ends double as joints between segments. A single point becomes a dot, and
    // an empty contour adds nothing.
    Path body;
    for (const Path::Contour& c : path.contours()) {
        const size_t n = c.points.size();
        if (n == 1) body.addCircle(c.points[0], r);
        for (size_t i = 0; i + 1 < n; ++i) body.addCapsule(c.points[i], c.points[i + 1], r);
        // With two points the closing segment would only retrace the first.
        if (c.closed && n > 2) body.addCapsule(c.points[n - 1], c.points[0], r);
    }
    // Every capsule turns the same way, so under non-zero they merge without double blending.
    fill(body, paint, FillRule::NonZero);
}

void PixelCanvas::fillRect(const Rect& r, const Paint& paint) {
    fill(Path::rect(r), paint);
}

void PixelCanvas::strokeRect(const Rect& r, float width, const Paint& paint) {
    strokeRoundedRect(r, 0, width, paint);
}

void PixelCanvas::fillRoundedRect(const Rect& r, float radius, const Paint& paint) {
    fill(Path::roundedRect(r, radius), paint);
}

void PixelCanvas::strokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint) {
    const float w = std::fabs(width);
    if (w <= 0) return;
    const float side = std::min(std::fabs(r.w), std::fabs(r.h));
    if (w * 2 >= side) {
        fillRoundedRect(r, radius, paint);
        return;
    }
    // The band lies inside r. For 100 x 40 with width 5 the hole is 90 x 30, and a corner radius
    // of 8 becomes 3, which keeps the band evenly thick round the corners.
    const Rect inner{std::min(r.x, r.x + r.w) + w, std::min(r.y, r.y + r.h) + w, std::fabs(r.w) - 2 * w,
                     std::fabs(r.h) - 2 * w};
    Path band;
    band.addRoundedRect(r, radius).addRoundedRect(inner, std::max(0.f, radius - w), true);
    fill(band, paint);
}

void PixelCanvas::fillCircle(Vec2 center, float radius, const Paint& paint) {
    fill(Path::circle(center, radius), paint);
}

void PixelCanvas::strokeCircle(Vec2 center, float radius, float width, const Paint& paint) {
    strokeEllipse(center, {radius, radius}, width, paint);
}

void PixelCanvas::fillEllipse(Vec2 center, Vec2 radii, const Paint& paint, float rotationDeg) {
    fill(Path::ellipse(center, radii, rotationDeg), paint);
}

void PixelCanvas::strokeEllipse(Vec2 center, Vec2 radii, float width, const Paint& paint, float rotationDeg) {
    const float h = std::fabs(width) / 2;
    if (h <= 0) return;
    const Vec2 r{std::fabs(radii.x), std::fabs(radii.y)};
    Path band;
    band.addEllipse(center, {r.x + h, r.y + h}, rotationDeg);
    // Unlike the rectangle strokes, this band straddles the outline: radius 10 with width 4 runs
    // from 8 to 12. When the inner ellipse would vanish, the outer one is left solid.
    if (r.x - h > 0 && r.y - h > 0) band.addEllipse(center, {r.x - h, r.y - h}, rotationDeg, true);
    fill(band, paint);
}

void PixelCanvas::fillPolygon(const std::vector<Vec2>& points, const Paint& paint, FillRule rule) {
    fill(Path::polygon(points), paint, rule);
}

void PixelCanvas::strokePolygon(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed) {
    Path p;
    p.addPolygon(points);
    if (!closed && !points.empty()) {
        // addPolygon() marks its contour closed, so an open line is rebuilt point by point to stop
        // stroke() joining the ends.
        Path open;
        open.moveTo(points.front());
        for (size_t i = 1; i < points.size(); ++i) open.lineTo(points[i]);
        p = open;
    }
    stroke(p, width, paint);
}

void PixelCanvas::line(Vec2 a, Vec2 b, float width, const Paint& paint) {
    fill(Path().addCapsule(a, b, std::fabs(width) / 2), paint);
}

void PixelCanvas::polyline(const std::vector<Vec2>& points, float width, const Paint& paint) {
    strokePolygon(points, width, paint, false);
}

void PixelCanvas::speckle(const Rect& area, int count, float minRadius, float maxRadius, const Paint& paint,
                          uint32_t seed) {
    Random rng(seed);
    for (int i = 0; i < count; ++i) {
        // Position and radius come from one random sequence, so changing the order or number of
        // draws alters the pattern of a given seed. The area limits the centres; dots may reach
        // past its edge.
        const float x = rng.range(area.x, area.x + area.w);
        const float y = rng.range(area.y, area.y + area.h);
        const float r = rng.range(std::min(minRadius, maxRadius), std::max(minRadius, maxRadius));
        // Each dot is its own fill, so overlapping dots darken like real specks.
        fill(Path::circle({x, y}, r), paint);
    }
}

void PixelCanvas::noise(const Rect& area, float amount, float cellSize, uint32_t seed) {
    const float cell = std::max(cellSize, 0.5f);
    const float k = clampf(amount, 0, 1);
    const auto [x0, x1] = pixelSpan(area.x, area.w, width());
    const auto [y0, y1] = pixelSpan(area.y, area.h, height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Pixel& p = image_.at(x, y);
            if (p.a == 0) continue;
            // Sampling in canvas coordinates lets neighbouring areas with the same seed and cell
            // size join without a seam.
            const float n =
                valueNoise((static_cast<float>(x) + 0.5f) / cell, (static_cast<float>(y) + 0.5f) / cell, seed);
            // Noise of 0.5 leaves the pixel as it is; an amount of 0.2 scales it by 0.8 to 1.2.
            const float f = 1 + k * (2 * n - 1);
            Color c = p.toColor();
            p = Pixel::from({c.r * f, c.g * f, c.b * f, c.a});
        }
    }
}

void PixelCanvas::outline(float thickness, Color color) {
    const float w = std::fabs(thickness);
    if (w <= 0 || image_.empty()) return;
    // The ramp below is zero from distance w + 1 on, so no farther pixel can count.
    const int reach = static_cast<int>(std::ceil(w + 1));
    // Reads come from a copy, or the ring just drawn would count as shape and grow further.
    const Bitmap src = image_;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (src.at(x, y).a == 255) continue;
            float ring = 0;
            for (int dy = -reach; dy <= reach && ring < 1; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (!src.contains(sx, sy)) continue;
                    const uint8_t a = src.at(sx, sy).a;
                    if (a == 0) continue;
                    // A pixel of coverage `cov` has the shape's edge about (cov - 0.5) px past
                    // its centre; the ring reaches `w` beyond that edge, with a one-pixel ramp.
                    // Faint pixels (soft glows) push the ring out only weakly.
                    const float cov = static_cast<float>(a) / 255.f;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // With w = 2, an opaque pixel 2 away gives a full ring and one 3 away gives
                    // none; a pixel with cov = 0.25 has its effect halved.
                    ring = std::max(ring, clampf(w + cov - d, 0, 1) * std::min(1.f, 2 * cov));
                }
            }
            if (ring <= 0) continue;
            // The outline goes behind: the existing pixel is blended over it.
            Pixel under = Pixel::from({color.r, color.g, color.b, color.a * ring});
            blendInto(under, src.at(x, y).toColor(), 1, BlendMode::Normal);
            image_.at(x, y) = under;
        }
    }
}

void PixelCanvas::blit(const Bitmap& src, int x, int y, float opacity) {
    const float o = clampf(opacity, 0, 1);
    for (int sy = 0; sy < src.height(); ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height()) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width()) continue;
            blendInto(image_.at(dx, dy), src.at(sx, sy).toColor(), o, BlendMode::Normal);
        }
    }
}

void PixelCanvas::drawImage(const Bitmap& src, const Rect& dst, Color tint, BlendMode mode) {
    if (src.empty() || dst.w == 0 || dst.h == 0) return;
    const float dw = std::fabs(dst.w), dh = std::fabs(dst.h);
    // A negative size is turned into the same box, without mirroring the image.
    const float left = std::min(dst.x, dst.x + dst.w), top = std::min(dst.y, dst.y + dst.h);
    // Shrink first so that bilinear taps do not skip source pixels.
    const bool shrink = static_cast<float>(src.width()) > dw * 1.5f || static_cast<float>(src.height()) > dh * 1.5f;
    const Bitmap shrunk =
        shrink ? src.scaled(std::max(1, static_cast<int>(std::ceil(dw))), std::max(1, static_cast<int>(std::ceil(dh))))
               : Bitmap();
    const Bitmap& from = shrink ? shrunk : src;
    // Source pixels per canvas pixel, taken from whichever bitmap is sampled: a 300 px wide image
    // on 100 px is first scaled to 100, so su is 1.
    const float su = static_cast<float>(from.width()) / dw, sv = static_cast<float>(from.height()) / dh;
    const auto [x0, x1] = pixelSpan(left, dw, width());
    const auto [y0, y1] = pixelSpan(top, dh, height());
    for (int y = y0; y < y1; ++y) {
        const float cy = overlap(y, top, top + dh);
        const float v = (static_cast<float>(y) + 0.5f - top) * sv;
        for (int x = x0; x < x1; ++x) {
            // A box starting at 2.3 blends its first column with a horizontal coverage of 0.7.
            const float cov = cy * overlap(x, left, left + dw);
            if (cov <= 0) continue;
            Color c = from.sample((static_cast<float>(x) + 0.5f - left) * su, v);
            c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            blendInto(image_.at(x, y), c, cov, mode);
        }
    }
}

void PixelCanvas::blendPixel(int x, int y, Color c, float coverage, BlendMode mode) {
    if (!image_.contains(x, y)) return;
    blendInto(image_.at(x, y), c, clampf(coverage, 0, 1), mode);
}

}  // namespace engine
