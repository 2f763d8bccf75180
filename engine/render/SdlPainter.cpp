/*
 * Carries out the Painter calls on an SDL_Renderer. Rounded rectangles, circles and lines are
 * turned into outlines for fillConvex(), which adds the soft rim and submits triangles, while
 * plain rectangles go straight to SDL. Images are looked up by name in a texture cache that
 * compares serials with ImageLibrary, and text is handed to SdlTextRenderer. beginFrame() stores
 * the render scale that sets segment counts, rim width and text sharpness, so it must run before
 * drawing whenever that scale may have changed.
 */
#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SdlTextRenderer.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Clamps first, so a channel above 1 saturates instead of wrapping; 0.5 becomes 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(clampf(v, 0, 1) * 255.f));
}

SDL_Color sdlColor(Color c, float alphaScale = 1) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale)};
}

// Turns negative sizes into the same area with positive ones: {10, 0, -4, 5} becomes {6, 0, 4, 5}.
Rect normalized(const Rect& r) {
    return {std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::fabs(r.w), std::fabs(r.h)};
}

SDL_FRect sdlRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

// Gives fully transparent pixels next to drawn ones the colour of their neighbours. Textures
// hold straight alpha, so without this a scaled sprite's edge would blend towards the black
// of its empty pixels and get a dark rim.
Bitmap withBledEdges(const Bitmap& src) {
    // Neighbours are read from `src` and results written to `out`, so a bled colour is not picked
    // up by the next pixel and spreads one pixel only.
    Bitmap out = src;
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            if (src.at(x, y).a != 0) continue;
            int r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Pixel p = src.get(x + dx, y + dy);
                    if (p.a == 0) continue;
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    weight += p.a;
                }
            // The average is weighted by alpha: reds of 200 at alpha 255 and 100 at alpha 51 give
            // 56100 / 306 = 183. Alpha stays 0, so the pixel itself remains invisible and only
            // filtering sees its colour.
            if (weight > 0)
                out.at(x, y) = {static_cast<uint8_t>(r / weight), static_cast<uint8_t>(g / weight),
                                static_cast<uint8_t>(b / weight), 0};
        }
    }
    return out;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<SdlTextRenderer>(renderer)) {
    beginFrame();
}

// Image textures go here and the text renderer's own go when text_ is destroyed; both need the SDL
// renderer to be alive still.
SdlPainter::~SdlPainter() {
    dropImageTextures();
}

void SdlPainter::dropImageTextures() {
    for (auto& [name, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    images_.clear();
}

void SdlPainter::beginFrame() {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // With unequal axes the smaller scale counts. A zero scale becomes 1 because other methods
    // divide by scale_.
    const float s = std::min(sx, sy);
    scale_ = s > 0 ? s : 1.f;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::clear(Color c) {
    // Black letterbox bars, then the colour over the reference area (the whole target when
    // nothing is letterboxed).
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Color k = sdlColor(c);
    // With blending off, a translucent colour replaces the black just drawn instead of mixing with
    // it. Blend mode is then restored, since the other shapes count on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::fillRect(const Rect& r, Color c) {
    if (c.a <= 0 || r.w == 0 || r.h == 0) return;
    const SDL_Color k = sdlColor(c);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    const SDL_FRect f = sdlRect(normalized(r));
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlPainter::drawRect(const Rect& rect, Color c, float thickness) {
    const Rect r = normalized(rect);
    // Capped at half the shorter side so opposite bands meet without overlapping: a 100 x 20 box
    // with thickness 15 gets bands of 10.
    const float t = std::min({std::fabs(thickness), r.w / 2, r.h / 2});
    if (t <= 0) return;
    fillRect({r.x, r.y, r.w, t}, c);
    fillRect({r.x, r.y + r.h - t, r.w, t}, c);
    // The side bands start below the top one and stop above the bottom one, so a translucent
    // colour is not laid twice at the corners.
    fillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    fillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void SdlPainter::fillRoundedRect(const Rect& rect, float radius, Color c) {
    const Rect r = normalized(rect);
    const float rad = clampf(radius, 0, std::min(r.w, r.h) / 2);
    // A corner of less than half an output pixel would not show, so a plain rectangle does.
    if (rad * scale_ < 0.5f) {
        fillRect(r, c);
        return;
    }
    // About one segment for every two output pixels of radius: radius 12 at scale 2 gives 12
    // segments a corner.
    const int n = std::clamp(static_cast<int>(std::ceil(rad * scale_ / 2)), 3, 32);
    const Vec2 centers[4] = {{r.x + rad, r.y + rad},
                             {r.x + r.w - rad, r.y + rad},
                             {r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + rad, r.y + r.h - rad}};
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(4 * (n + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= n; ++i) {
            // With y down, 180 degrees points left and 270 up, so the arcs run clockwise on screen
            // from the top-left corner and join into one outline. Where two arcs meet in the same
            // point, fillConvex() drops the duplicate.
            const float a =
                (180.f + 90.f * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(n))) *
                kDegToRad;
            points.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * rad);
        }
    }
    fillConvex(points, c);
}

void SdlPainter::fillCircle(Vec2 center, float radius, Color c) {
    const float r = std::fabs(radius);
    if (r <= 0 || c.a <= 0) return;
    // Chords within a third of an output pixel of the true circle.
    const float px = r * scale_;
    // A chord strays from its arc by r * (1 - cos(pi / n)); solving that for 0.35 output pixels
    // gives n. A radius of 50 output pixels needs 27 segments. Tiny circles skip the formula,
    // whose acos argument could fall below -1.
    const int n =
        px <= 0.35f
            ? 12
            : std::clamp(static_cast<int>(std::ceil(kPi / std::acos(1 - 0.35f / std::max(px, 0.36f)))), 12, 256);
    std::vector<Vec2> points(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        points[static_cast<size_t>(i)] = center + Vec2{std::cos(a), std::sin(a)} * r;
    }
    fillConvex(points, c);
}

void SdlPainter::drawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    const Vec2 d = b - a;
    const float len = d.length();
    // A line without length has no direction, and dividing by `len` below would fail.
    if (len < 1e-4f || c.a <= 0) return;
    // Lines thinner than an output pixel fade instead of vanishing.
    const float minWidth = 1.f / scale_;
    const float w = std::max(std::fabs(thickness), minWidth);
    // At scale 1 a thickness of 0.5 is drawn one pixel wide at half the alpha.
    const float alpha = std::fabs(thickness) < minWidth ? std::fabs(thickness) / minWidth : 1.f;
    const Vec2 n = perpendicular(d / len) * (w / 2);
    fillConvex({a + n, b + n, b - n, a - n}, {c.r, c.g, c.b, c.a * alpha});
}

// Takes either winding and builds a solid fan around the centroid plus a ring that fades to alpha
// 0. The fan is only right for convex outlines. Fewer than three distinct points draw nothing.
void SdlPainter::fillConvex(const std::vector<Vec2>& input, Color c) {
    if (c.a <= 0) return;
    std::vector<Vec2> p;
    p.reserve(input.size());
    // Points that nearly coincide, the last and first included, are merged, since an edge of no
    // length has no normal.
    for (Vec2 v : input)
        if (p.empty() || Vec2::distance(p.back(), v) > 1e-4f) p.push_back(v);
    while (p.size() > 1 && Vec2::distance(p.front(), p.back()) <= 1e-4f) p.pop_back();
    const size_t n = p.size();
    if (n < 3) return;

    float area = 0;
    Vec2 centroid;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 q = p[(i + 1) % n];
        // Sums twice the signed area; only its sign is used, to learn which way the outline runs.
        area += p[i].x * q.y - q.x * p[i].y;
        centroid += p[i];
    }
    centroid = centroid / static_cast<float>(n);
    const float outward = area > 0 ? 1.f : -1.f;

    std::vector<Vec2> edgeNormal(n);
    for (size_t i = 0; i < n; ++i) {
        // For a clockwise square on screen the area is positive and the top edge (1, 0) gets the
        // normal (0, -1), which points up and out.
        const Vec2 e = (p[(i + 1) % n] - p[i]).normalized();
        edgeNormal[i] = Vec2{e.y, -e.x} * outward;
    }
    // The rim straddles the true edge: half a pixel in, half out.
    const float half = 0.5f / scale_;
    const SDL_Color solid = sdlColor(c);
    const SDL_Color faded{solid.r, solid.g, solid.b, 0};

    // Members rather than locals, so their memory is reused from shape to shape.
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({{centroid.x, centroid.y}, solid, {0, 0}});
    for (size_t i = 0; i < n; ++i) {
        const Vec2 n0 = edgeNormal[(i + n - 1) % n], n1 = edgeNormal[i];
        Vec2 m = (n0 + n1).normalized();
        const float cosHalf = Vec2::dot(m, n1);
        // Lengthening the shift keeps the rim equally wide along both edges. At a right angle
        // cosHalf is 0.707, so half a pixel becomes 0.707 along the diagonal, 0.5 on each axis.
        // The cap of 2 stops sharp corners from growing spikes.
        const float miter = cosHalf > 0.5f ? 1.f / cosHalf : 2.f;
        m = m * (half * miter);
        const Vec2 in = p[i] - m, out = p[i] + m;
        vertices_.push_back({{in.x, in.y}, solid, {0, 0}});
        vertices_.push_back({{out.x, out.y}, faded, {0, 0}});
    }
    for (size_t i = 0; i < n; ++i) {
        // Vertex 0 is the centroid, and point i owns 1 + 2i (inner) and 2 + 2i (outer). Each edge
        // adds one fan triangle and two for the rim; the modulo joins the last edge to the first
        // point.
        const int in0 = static_cast<int>(1 + 2 * i), out0 = in0 + 1;
        const int in1 = static_cast<int>(1 + 2 * ((i + 1) % n)), out1 = in1 + 1;
        indices_.insert(indices_.end(), {0, in0, in1, in0, out0, out1, in0, out1, in1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// The returned pointer refers to a map entry, which stays put as other names are added, but is
// gone after dropImageTextures().
const SdlPainter::ImageTexture* SdlPainter::texture(const std::string& name) {
    const uint64_t serial = ImageLibrary::serial(name);
    if (serial == 0) return nullptr;
    auto it = images_.find(name);
    // A failed image is cached as well, with a null texture, so it is not tried again until its
    // serial changes.
    if (it != images_.end() && it->second.serial == serial) return it->second.texture ? &it->second : nullptr;

    ImageTexture& t = images_[name];
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = {};
    const Bitmap* img = ImageLibrary::get(name);
    // The generator may have just replaced the entry; take the serial of what we upload.
    t.serial = ImageLibrary::serial(name);
    if (!img || img->empty()) return nullptr;
    t.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img->width(), img->height());
    if (!t.texture) {
        Log::error("image '" + name + "' cannot become a texture: " + SDL_GetError());
        return nullptr;
    }
    const Bitmap upload = withBledEdges(*img);
    // Four bytes a pixel in RGBA order give the row pitch.
    SDL_UpdateTexture(t.texture, nullptr, upload.data(), upload.width() * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.w = img->width();
    t.h = img->height();
    return &t;
}

void SdlPainter::missing(const std::string& name, const Rect& dst, Color tint) {
    // insert() reports true only for a new name, which limits the log to one line a name even if
    // it is drawn every frame.
    if (reportedMissing_.insert(name).second) Log::error("image '" + name + "' is missing");
    fillRect(dst, {1, 0, 1, tint.a});
}

void SdlPainter::drawImage(const std::string& image, const Rect& dst, Color tint, float rotationDeg, bool flipX) {
    if (tint.a <= 0) return;
    const ImageTexture* t = texture(image);
    if (!t) {
        missing(image, dst, tint);
        return;
    }
    const SDL_Color k = sdlColor(tint);
    // Both modulations stay set on the shared texture after the call, so they are set again for
    // each draw.
    SDL_SetTextureColorMod(t->texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t->texture, k.a);
    const SDL_FRect d = sdlRect(normalized(dst));
    // SDL turns clockwise; our angles run counter-clockwise on screen.
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &d, -static_cast<double>(rotationDeg), nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPainter::drawImagePart(const std::string& image, const Rect& uv, const Rect& dst, Color tint) {
    if (tint.a <= 0 || dst.w == 0 || dst.h == 0) return;
    const ImageTexture* t = texture(image);
    if (!t) {
        missing(image, dst, tint);
        return;
    }
    // Geometry takes float texture coordinates: a bar filled to 37% shows exactly that.
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->texture, 255);
    const SDL_Color k = sdlColor(tint);
    // `uv` is in fractions of the image: {0.5, 0, 0.5, 1} takes its right half. `dst` is not
    // normalised here, so a negative width mirrors the picture.
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const SDL_Vertex quad[4] = {{{dst.x, dst.y}, k, {u0, v0}},
                                {{dst.x + dst.w, dst.y}, k, {u1, v0}},
                                {{dst.x + dst.w, dst.y + dst.h}, k, {u1, v1}},
                                {{dst.x, dst.y + dst.h}, k, {u0, v1}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t->texture, quad, 4, order, 6);
}

void SdlPainter::drawText(const std::string& utf8, const Rect& box, const TextStyle& style) {
    text_->draw(utf8, box, style, scale_);
}

Vec2 SdlPainter::measureText(const std::string& utf8, const TextStyle& style) {
    return text_->measure(utf8, style);
}

void SdlPainter::setClip(const Rect& rect) {
    // Far beyond any screen, and safe to turn into int.
    constexpr float kFar = 1e6f;
    Rect r = normalized(rect);
    r = {clampf(r.x, -kFar, kFar), clampf(r.y, -kFar, kFar), clampf(r.w, 0, kFar), clampf(r.h, 0, kFar)};
    // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with w = 5.2 clips from
    // 10 to 16.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::clearClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
