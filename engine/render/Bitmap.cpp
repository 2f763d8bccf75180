/*
 * Converts pixels between bytes and float colours, and resamples images. Both sample and scaled
 * read through bilinear, which sums neighbouring pixels in an Accum with colour multiplied by
 * alpha; straight divides the alpha out again before the result leaves.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

static_assert(sizeof(Pixel) == 4, "Bitmap data is handed to textures as packed RGBA8");

namespace {
uint8_t toByte(float v) {
    // Rounding rather than truncating lets toColor followed by from give back the same byte.
    return static_cast<uint8_t>(std::lround(clampf(v, 0, 1) * 255.f));
}

int clampSide(int v) {
    return std::clamp(v, 0, Bitmap::kMaxSide);
}

// Premultiplied accumulation, so that transparent neighbours do not darken the edges.
struct Accum {
    float r = 0, g = 0, b = 0, a = 0;
    void add(const Pixel& p, float weight) {
        const float pa = static_cast<float>(p.a) / 255.f * weight;
        r += static_cast<float>(p.r) / 255.f * pa;
        g += static_cast<float>(p.g) / 255.f * pa;
        b += static_cast<float>(p.b) / 255.f * pa;
        a += pa;
    }
    void add(const Accum& o, float weight) {
        r += o.r * weight;
        g += o.g * weight;
        b += o.b * weight;
        a += o.a * weight;
    }
    // Half opaque white and half transparent black add up to r = 0.5 and a = 0.5, which comes out
    // as full white at half alpha, not grey. The threshold avoids dividing by an alpha near zero.
    Color straight() const {
        if (a <= 1e-6f) return Color::clear();
        return {r / a, g / a, b / a, a};
    }
};

Accum bilinear(const Bitmap& img, float x, float y) {
    Accum acc;
    if (img.empty()) return acc;
    // Pixel centres lie at +0.5, so x = 2.25 becomes 1.75 and, in an image wide enough, mixes
    // pixel 1 at 0.25 with pixel 2 at 0.75.
    const float fx = clampf(x - 0.5f, 0, static_cast<float>(img.width() - 1));
    const float fy = clampf(y - 0.5f, 0, static_cast<float>(img.height() - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    // In the last column both neighbours are the same pixel, so nothing past the edge is read.
    const int x1 = std::min(x0 + 1, img.width() - 1);
    const int y1 = std::min(y0 + 1, img.height() - 1);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    acc.add(img.at(x0, y0), (1 - tx) * (1 - ty));
    acc.add(img.at(x1, y0), tx * (1 - ty));
    acc.add(img.at(x0, y1), (1 - tx) * ty);
    acc.add(img.at(x1, y1), tx * ty);
    return acc;
}
}  // namespace

Pixel Pixel::from(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Color Pixel::toColor() const {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : w_(clampSide(width)), h_(clampSide(height)), pixels_(static_cast<size_t>(w_) * h_, fill) {
    // One zero side makes both zero, so an empty image has no leftover width or height.
    if (w_ == 0 || h_ == 0) {
        w_ = h_ = 0;
        pixels_.clear();
    }
}

Color Bitmap::sample(float x, float y) const {
    return bilinear(*this, x, y).straight();
}

Bitmap Bitmap::scaled(int width, int height) const {
    Bitmap out(width, height);
    // An empty source gives a transparent image of the requested size.
    if (out.empty() || empty()) return out;
    const float sx = static_cast<float>(w_) / static_cast<float>(out.w_);
    const float sy = static_cast<float>(h_) / static_cast<float>(out.h_);
    // Enough bilinear taps per output pixel to cover the source area it stands for.
    const int nx = std::clamp(static_cast<int>(std::ceil(sx)), 1, 8);
    // Shrinking 100 rows to 30 gives a ratio of 3.33 and so 4 taps; enlarging uses one. The cap of
    // 8 bounds the cost, and much stronger shrinking skips some source rows.
    const int ny = std::clamp(static_cast<int>(std::ceil(sy)), 1, 8);
    const float weight = 1.f / static_cast<float>(nx * ny);
    for (int y = 0; y < out.h_; ++y) {
        for (int x = 0; x < out.w_; ++x) {
            Accum acc;
            for (int j = 0; j < ny; ++j) {
                // Taps sit in the middle of equal slices: at a ratio of 4, output row 0 reads
                // source heights 0.5, 1.5, 2.5 and 3.5, the centres of four rows.
                const float srcY =
                    (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(ny)) * sy;
                for (int i = 0; i < nx; ++i) {
                    const float srcX =
                        (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(nx)) * sx;
                    acc.add(bilinear(*this, srcX, srcY), weight);
                }
            }
            out.at(x, y) = Pixel::from(acc.straight());
        }
    }
    return out;
}

Bitmap Bitmap::flippedX() const {
    Bitmap out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.at(x, y) = at(w_ - 1 - x, y);
    return out;
}

}  // namespace engine
