// Bitmap: a width x height buffer of straight-alpha RGBA8 pixels, rows top to bottom. This is
// what the game's art code draws into (PixelCanvas) and what the ImageLibrary hands to the
// back ends, which turn it into textures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
    static Pixel from(Color c);
    Color toColor() const;
};

class Bitmap {
public:
    // Neither side may pass kMaxSide; larger or negative sizes are clamped.
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Unchecked access; x in [0, width), y in [0, height).
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * w_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * w_ + x]; }
    // Checked read: outside the image reads as transparent.
    Pixel get(int x, int y) const { return contains(x, y) ? at(x, y) : Pixel{}; }

    // Bytes in memory order r, g, b, a per pixel; pitch is width * 4.
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    // A bilinear sample at a point in pixel units (pixel centres at +0.5); edges clamp.
    Color sample(float x, float y) const;
    // A copy scaled to the given size (area-averaged when shrinking).
    Bitmap scaled(int width, int height) const;
    Bitmap flippedX() const;

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
