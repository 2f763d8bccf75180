// Rasterizer: turns a Path into per-pixel coverage with 4 x 4 supersampling (16 samples a
// pixel at (i + 0.125 + k/4, j + 0.125 + m/4)). It walks sub-scanlines and adds whole spans
// at once, so a large fill costs little more than its outline.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Path.h"

namespace engine {

enum class FillRule { NonZero, EvenOdd };

class Rasterizer {
public:
    static constexpr int kSamples = 16;  // coverage counts run 0..kSamples

    // Calls `row(y, x0, count, coverage)` for each pixel row the path touches inside
    // [0, width) x [0, height); coverage[i] is the sample count of pixel (x0 + i, y). Open
    // contours are closed for filling.
    using RowFn = std::function<void(int y, int x0, int count, const uint8_t* coverage)>;
    static void fill(const Path& path, FillRule rule, int width, int height, const RowFn& row);
};

}  // namespace engine
