// SdlTextRenderer: text for SdlPainter, with SDL_ttf and DejaVu Sans (Latin and Cyrillic).
// Lines are laid out in reference pixels but rasterised at the output resolution, so text
// stays sharp in a large window. Fonts are kept per pixel size, weight and outline; line
// textures are rendered white (tinted when drawn, so one texture serves every colour) and
// kept in a bounded least-recently-used cache.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class SdlTextRenderer {
public:
    static constexpr size_t kMaxTextures = 256;
    static constexpr size_t kMaxTexturePixels = 16u << 20;  // all cached line textures together

    // `renderer` must outlive this object. Holds one SDL_ttf initialisation of its own.
    explicit SdlTextRenderer(SDL_Renderer* renderer);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // `scale`: output pixels per reference pixel.
    void draw(const std::string& utf8, const Rect& box, const TextStyle& style, float scale);
    // Widest line and height of every line ('\n' breaks lines; no wrapping).
    Vec2 measure(const std::string& utf8, const TextStyle& style);
    // The lines the text breaks into inside `width` (wrapping on spaces; a word longer than
    // the width is broken between letters).
    std::vector<std::string> wrap(const std::string& utf8, const TextStyle& style, float width);

    size_t cachedTextures() const { return lru_.size(); }
    // False when the font files could not be opened (text then draws nothing).
    bool fontsAvailable();

private:
    struct CachedLine {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::list<std::string>::iterator lruPos;
    };
    using FontKey = std::tuple<int, bool, int>;  // pixel size, bold, outline

    TTF_Font* font(int pixels, bool bold, int outline = 0);
    int textWidth(TTF_Font* f, const std::string& s);
    // A white rendering of one line; null for an empty line or when rendering fails.
    const CachedLine* line(const std::string& text, int pixels, bool bold, int outline);
    void evict();

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    bool reportedFont_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedLine> lines_;
    std::list<std::string> lru_;  // most recently used first
    size_t pixels_ = 0;
};

}  // namespace engine
