/*
 * Converts path outlines into rows of sample counts for the caller to paint. The contours first
 * become straight edges sorted by their top; a list of active edges then follows the pixel rows
 * down, and each row is cut at four heights. The crossings at each height, ordered by x, give
 * covered spans under the fill rule. Spans go into one difference array shared by the four cuts of
 * a row, which is summed into counts, then zeroed before the next row.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kSub = 4;  // samples per pixel along each axis

// Stored top to bottom, so y0 < y1 holds whatever way the contour ran; dxdy is the change in x for
// one pixel down.
struct Edge {
    float x0, y0, y1;
    float dxdy;
    int dir;  // +1 when the contour runs down the screen here, -1 up
};

struct Crossing {
    float x;
    int dir;
};

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::vector<Edge> buildEdges(const Path& path) {
    std::vector<Edge> edges;
    for (const Path::Contour& c : path.contours()) {
        const size_t n = c.points.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = c.points[i];
            Vec2 b = c.points[(i + 1) % n];
            // A level edge is never crossed by a horizontal cut and would divide by zero in the
            // slope below.
            if (!finite(a) || !finite(b) || a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            edges.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), dir});
        }
    }
    // Order by top lets fill() take edges in with a single forward index.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    return edges;
}
}  // namespace

void Rasterizer::fill(const Path& path, FillRule rule, int width, int height, const RowFn& row) {
    if (width <= 0 || height <= 0) return;
    const std::vector<Edge> edges = buildEdges(path);
    if (edges.empty()) return;

    float minX = edges.front().x0, maxX = minX, minY = edges.front().y0, maxY = edges.front().y1;
    for (const Edge& e : edges) {
        const float xEnd = e.x0 + (e.y1 - e.y0) * e.dxdy;
        minX = std::min({minX, e.x0, xEnd});
        maxX = std::max({maxX, e.x0, xEnd});
        minY = std::min(minY, e.y0);
        maxY = std::max(maxY, e.y1);
    }
    const int rowBegin = static_cast<int>(std::floor(clampf(minY, 0, static_cast<float>(height))));
    const int rowEnd = static_cast<int>(std::ceil(clampf(maxY, 0, static_cast<float>(height))));
    const int colBegin = static_cast<int>(std::floor(clampf(minX, 0, static_cast<float>(width))));
    const int colEnd = static_cast<int>(std::ceil(clampf(maxX, 0, static_cast<float>(width))));
    if (rowBegin >= rowEnd || colBegin >= colEnd) return;

    const int cols = colEnd - colBegin;
    const int subBegin = colBegin * kSub;
    const int subCols = cols * kSub;
    // The extra slot takes the -1 of a span that ends at the right border.
    std::vector<int> diff(static_cast<size_t>(subCols) + 1, 0);
    std::vector<uint8_t> coverage(static_cast<size_t>(cols), 0);
    std::vector<Crossing> crossings;
    std::vector<const Edge*> active;
    size_t next = 0;

    auto inside = [rule](int winding) { return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0; };
    auto addSpan = [&](float xa, float xb) {
        // Sample s sits at (s + 0.5) / kSub; it is covered when xa <= that < xb.
        const float lo = static_cast<float>(subBegin) - 1, hi = static_cast<float>(subBegin + subCols) + 1;
        // Clamping before the cast keeps huge coordinates within int. For xa = 1.3: 1.3 * 4 - 0.5
        // = 4.7, so sample 5 at x = 1.375 is the first one covered.
        int sa = static_cast<int>(std::ceil(clampf(xa * kSub - 0.5f, lo, hi))) - subBegin;
        int sb = static_cast<int>(std::ceil(clampf(xb * kSub - 0.5f, lo, hi))) - subBegin;
        sa = std::clamp(sa, 0, subCols);
        sb = std::clamp(sb, 0, subCols);
        if (sa >= sb) return;
        diff[static_cast<size_t>(sa)] += 1;
        diff[static_cast<size_t>(sb)] -= 1;
    };

    for (int y = rowBegin; y < rowEnd; ++y) {
        const float rowTop = static_cast<float>(y);
        while (next < edges.size() && edges[next].y0 < rowTop + 1) active.push_back(&edges[next++]);
        // For a path that starts above the canvas, the first row takes in all the earlier edges
        // and this drops those already finished.
        std::erase_if(active, [rowTop](const Edge* e) { return e->y1 <= rowTop; });
        if (active.empty()) continue;

        for (int k = 0; k < kSub; ++k) {
            const float sy = rowTop + (static_cast<float>(k) + 0.5f) / kSub;
            crossings.clear();
            // The top end counts and the bottom end does not, so a vertex joining two downward
            // edges gives one crossing, not two.
            for (const Edge* e : active)
                if (e->y0 <= sy && sy < e->y1) crossings.push_back({e->x0 + (sy - e->y0) * e->dxdy, e->dir});
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            // Two overlapping squares of the same direction give windings 1, 2, 1, 0: one span
            // under NonZero, two under EvenOdd with the overlap left empty.
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& c : crossings) {
                const bool was = inside(winding);
                winding += c.dir;
                const bool now = inside(winding);
                if (!was && now) spanStart = c.x;
                if (was && !now) addSpan(spanStart, c.x);
            }
        }

        // After each step `running` is how many of the four cuts cover that sample column, 0 to 4,
        // so four columns add up to at most 16.
        int running = 0;
        int first = cols, last = -1;
        for (int i = 0; i < cols; ++i) {
            int sum = 0;
            for (int s = 0; s < kSub; ++s) {
                running += diff[static_cast<size_t>(i * kSub + s)];
                sum += running;
            }
            coverage[static_cast<size_t>(i)] = static_cast<uint8_t>(sum);
            if (sum > 0) {
                first = std::min(first, i);
                last = i;
            }
        }
        std::fill(diff.begin(), diff.end(), 0);
        // The row is trimmed to its first and last covered pixel, though gaps in between may still
        // hold zeros. The buffer is overwritten by the next row, so the callback must use it at
        // once.
        if (last >= first) row(y, colBegin + first, last - first + 1, coverage.data() + first);
    }
}

}  // namespace engine
