// Path: one or more contours of points in pixel coordinates (origin top left, y down), the
// shape language of PixelCanvas. Curves are flattened when added, finely enough (0.1 px)
// that the flattening never shows. Every built-in shape runs the same way round (clockwise
// on screen), so with the non-zero rule overlapping shapes of one path merge into one
// outline, and a `reverse` shape inside another cuts a hole.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;  // fills always close; strokes join the ends only when closed
    };

    // ---- building point by point
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 end);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 end);
    // An arc of the circle about `center`, from `startDeg` to `endDeg` (screen degrees:
    // 0 is +x, 90 is down), joined to the current point by a line.
    Path& arcTo(Vec2 center, float radius, float startDeg, float endDeg);
    Path& close();

    // ---- whole shapes, each its own closed contour
    Path& addCircle(Vec2 center, float radius, bool reverse = false);
    Path& addEllipse(Vec2 center, Vec2 radii, float rotationDeg = 0, bool reverse = false);
    Path& addRect(const Rect& r, bool reverse = false);
    // Corner radius is limited to half the shorter side.
    Path& addRoundedRect(const Rect& r, float radius, bool reverse = false);
    Path& addRotatedRect(Vec2 center, Vec2 size, float rotationDeg, bool reverse = false);
    Path& addPolygon(const std::vector<Vec2>& points);
    // A segment with round ends: the body of a thick line.
    Path& addCapsule(Vec2 a, Vec2 b, float radius);
    Path& add(const Path& other);

    static Path circle(Vec2 center, float radius) { return Path().addCircle(center, radius); }
    static Path ellipse(Vec2 center, Vec2 radii, float rotationDeg = 0) {
        return Path().addEllipse(center, radii, rotationDeg);
    }
    static Path rect(const Rect& r) { return Path().addRect(r); }
    static Path roundedRect(const Rect& r, float radius) { return Path().addRoundedRect(r, radius); }
    static Path polygon(const std::vector<Vec2>& points) { return Path().addPolygon(points); }

    // Moves every point: scaled, then rotated (screen degrees) about the origin, then offset.
    // Shapes drawn about (0, 0) can so be placed and turned in one go.
    Path& transform(Vec2 offset, float rotationDeg = 0, Vec2 scale = {1, 1});

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const;
    // The bounding box of every point ({0,0,0,0} when empty).
    Rect bounds() const;

private:
    Contour& current();
    std::vector<Contour> contours_;
};

}  // namespace engine
