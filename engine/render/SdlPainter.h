// SdlPainter: the Painter on an SDL_Renderer; the same code draws into a window (logical
// size 1280 x 720, letterboxed) and into a software renderer on a plain surface (headless
// screenshots).
//
//   - Images: one texture per ImageLibrary entry and renderer, made on first use, remade
//     when the entry is replaced. Unknown names draw a magenta box and are logged once.
//   - Circles, rounded rectangles and lines are triangle geometry with a one-pixel soft edge
//     (the outer ring fades to transparent), so they look smooth without multisampling.
//     Lines have square (butt) ends.
//   - Text: SdlTextRenderer (DejaVu Sans, cached, sharp at any window size).
//   - Clip rectangles are in reference pixels.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class SdlTextRenderer;

class SdlPainter final : public Painter {
public:
    // `renderer` must outlive the painter.
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Call before drawing a frame: picks up how many output pixels a reference pixel is now
    // (window size, render target), for sharp text and one-pixel soft edges.
    void beginFrame();
    float scale() const { return scale_; }

    void clear(Color c) override;
    void fillRect(const Rect& r, Color c) override;
    void fillRoundedRect(const Rect& r, float radius, Color c) override;
    void drawRect(const Rect& r, Color c, float thickness) override;
    void fillCircle(Vec2 center, float radius, Color c) override;
    void drawLine(Vec2 a, Vec2 b, Color c, float thickness) override;
    void drawImage(const std::string& image, const Rect& dst, Color tint = Color::white(), float rotationDeg = 0,
                   bool flipX = false) override;
    void drawImagePart(const std::string& image, const Rect& uv, const Rect& dst, Color tint) override;
    void drawText(const std::string& utf8, const Rect& box, const TextStyle& style) override;
    Vec2 measureText(const std::string& utf8, const TextStyle& style) override;
    void setClip(const Rect& r) override;
    void clearClip() override;

    SdlTextRenderer& text() { return *text_; }
    size_t cachedImageTextures() const { return images_.size(); }
    // Drops every image texture (they are made again on use).
    void dropImageTextures();

private:
    struct ImageTexture {
        SDL_Texture* texture = nullptr;  // null: the image is missing or empty
        uint64_t serial = 0;
        int w = 0;
        int h = 0;
    };
    // The texture for a library image, or null (after drawing nothing) when it is unknown.
    const ImageTexture* texture(const std::string& name);
    void missing(const std::string& name, const Rect& dst, Color tint);
    // Fills a convex outline with a soft one-pixel rim.
    void fillConvex(const std::vector<Vec2>& points, Color c);

    SDL_Renderer* renderer_;
    float scale_ = 1;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unordered_map<std::string, ImageTexture> images_;
    std::set<std::string> reportedMissing_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
