/*
 * Lays out text with SDL_ttf and draws it from cached line textures. Line breaks and spacing come
 * from a font at the reference size, whereas glyphs are rendered at that size times the output
 * scale and shrunk back when drawn, so a larger window sharpens text without moving its breaks.
 * Fonts are kept until destruction, failed ones included. line() finds or renders a texture and
 * marks it as most recently used, and draw() calls evict() only once it has finished with those
 * textures.
 */
#include "engine/render/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

#ifndef LASTLINE_FONT_DIR
// Used unless the build defines its own font folder.
#define LASTLINE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

namespace {
// Keeps blank lines: "a\n" gives "a" and "". There is at least one entry even for an empty string,
// so size() - 1 cannot wrap around.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t nl = s.find('\n', start);
        out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Runs of spaces yield no empty words, so wrapped text has single spaces between words.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t sp = s.find(' ', start);
        const std::string word = s.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
        if (!word.empty()) out.push_back(word);
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    return out;
}

// Byte length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t codepointLength(const std::string& s, size_t i) {
    // Continuation bytes have the form 10xxxxxx, so counting them finds the end: C3 A9 gives 2.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(clampf(v, 0, 1) * 255.f));
}
}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf counts its initialisations, so this object may hold one of its own.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, cached] : lines_) SDL_DestroyTexture(cached.texture);
    // Fonts must be closed before TTF_Quit(); null entries stand for files that did not open.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlTextRenderer::font(int pixels, bool bold, int outline) {
    // The outline belongs in the key because it is set on the font object itself; sharing one
    // object would give plain text an outline.
    const FontKey key{pixels, bold, outline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfReady_) {
        const std::string path = std::string(LASTLINE_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        f = TTF_OpenFont(path.c_str(), pixels);
        // One message for the whole renderer, whichever face or size failed first.
        if (!f && !reportedFont_) {
            reportedFont_ = true;
            Log::error("text: cannot open " + path + ": " + TTF_GetError());
        }
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failure is kept too, so a missing font costs one attempt, not one a frame.
    fonts_[key] = f;
    return f;
}

bool SdlTextRenderer::fontsAvailable() {
    return font(24, false) != nullptr && font(24, true) != nullptr;
}

int SdlTextRenderer::textWidth(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    // Text that is empty or cannot be measured counts as 0 wide and so fits any box.
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Fills each line greedily with as many words as fit. Without a font nothing can be measured, so
// only the newlines break.
std::vector<std::string> SdlTextRenderer::wrap(const std::string& utf8, const TextStyle& style, float width) {
    TTF_Font* f = font(std::max(1, static_cast<int>(std::lround(style.size))), style.bold);
    if (!f) return splitLines(utf8);
    const int maxW = std::max(1, static_cast<int>(std::floor(width)));
    std::vector<std::string> out;
    for (const std::string& paragraph : splitLines(utf8)) {
        std::string current;
        for (std::string word : splitWords(paragraph)) {
            const std::string candidate = current.empty() ? word : current + " " + word;
            if (textWidth(f, candidate) <= maxW) {
                current = candidate;
                continue;
            }
            if (!current.empty()) out.push_back(current);
            current.clear();
            // A word wider than the box is broken between letters.
            while (textWidth(f, word) > maxW) {
                size_t cut = 0;
                while (cut < word.size()) {
                    const size_t next = cut + codepointLength(word, cut);
                    // `cut > 0` takes at least one letter even if it is wider than the box;
                    // otherwise the loop would never advance.
                    if (cut > 0 && textWidth(f, word.substr(0, next)) > maxW) break;
                    cut = next;
                }
                // A single letter that is too wide cannot be split, so it stays whole.
                if (cut >= word.size()) break;
                out.push_back(word.substr(0, cut));
                word = word.substr(cut);
            }
            current = word;
        }
        // Also runs for a blank paragraph, which keeps its empty line.
        out.push_back(current);
    }
    return out;
}

// Measures the text as written, breaking at newlines only; the width of a box plays no part.
Vec2 SdlTextRenderer::measure(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return {0, 0};
    const std::vector<std::string> lines = splitLines(utf8);
    TTF_Font* f = font(std::max(1, static_cast<int>(std::lround(style.size))), style.bold);
    if (!f) {
        size_t longest = 0;
        for (const auto& l : lines) longest = std::max(longest, l.size());
        // A rough guess without a font, counted in bytes: size 20, ten bytes and two lines give
        // 110 x 48.
        return {static_cast<float>(longest) * style.size * 0.55f, static_cast<float>(lines.size()) * style.size * 1.2f};
    }
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, textWidth(f, l));
    // The last line counts its full height, the others the line skip: height 28 and skip 30 make
    // 88 for three lines.
    const float height =
        static_cast<float>(TTF_FontHeight(f)) + static_cast<float>((lines.size() - 1) * TTF_FontLineSkip(f));
    return {static_cast<float>(widest), height};
}

const SdlTextRenderer::CachedLine* SdlTextRenderer::line(const std::string& text, int pixels, bool bold, int outline) {
    if (text.empty()) return nullptr;
    std::string key = text;
    // The separator keeps text apart from size: without it "a1" at 2 pixels and "a" at 12 would
    // share a key.
    key += '\x1f';
    key += std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(outline);
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        // splice() moves the node without copying it, so the stored lruPos stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.lruPos);
        return &it->second;
    }
    TTF_Font* f = font(pixels, bold, outline);
    if (!f) return nullptr;
    // Rendered in white because colour modulation multiplies: one texture then serves the fill and
    // its shadows in any colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    // The list entry, the map entry and the pixel total must change together, as evict() undoes
    // all three.
    lru_.push_front(key);
    CachedLine& cached = lines_[key];
    cached = {texture, w, h, lru_.begin()};
    pixels_ += static_cast<size_t>(w) * static_cast<size_t>(h);
    return &cached;
}

// Drops the least recently used lines until both limits hold. A single line above the pixel limit
// goes too, leaving the cache empty.
void SdlTextRenderer::evict() {
    while (!lru_.empty() && (lru_.size() > kMaxTextures || pixels_ > kMaxTexturePixels)) {
        auto it = lines_.find(lru_.back());
        if (it != lines_.end()) {
            pixels_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h);
            SDL_DestroyTexture(it->second.texture);
            lines_.erase(it);
        }
        lru_.pop_back();
    }
}

void SdlTextRenderer::draw(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) {
    if (utf8.empty() || style.color.a <= 0) return;
    TTF_Font* layoutFont = font(std::max(1, static_cast<int>(std::lround(style.size))), style.bold);
    if (!layoutFont) return;
    const float s = scale > 0 ? scale : 1.f;
    const std::vector<std::string> lines = style.wrap ? wrap(utf8, style, box.w) : splitLines(utf8);
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(layoutFont));
    const float total =
        static_cast<float>(TTF_FontHeight(layoutFont)) + lineSkip * static_cast<float>(lines.size() - 1);
    // Size 20 at scale 1.5 is rendered at 30 pixels; blit divides by 1.5 again, so a texture 300
    // wide covers 200 reference pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * s)));
    // A requested outline is at least one output pixel wide, however small the scale.
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * s))) : 0;
    const float shadowOffset = std::max(1.f, style.size / 14.f);

    auto blit = [&](const CachedLine& l, float x, float y, Color c, float alpha) {
        SDL_SetTextureColorMod(l.texture, byte(c.r), byte(c.g), byte(c.b));
        SDL_SetTextureAlphaMod(l.texture, byte(c.a * alpha));
        const SDL_FRect dst{x, y, static_cast<float>(l.w) / s, static_cast<float>(l.h) / s};
        SDL_RenderCopyF(renderer_, l.texture, nullptr, &dst);
    };

    // Centres the block vertically; text taller than the box spills equally above and below.
    float y = box.y + (box.h - total) / 2;
    for (const std::string& text : lines) {
        const CachedLine* found = line(text, pixels, style.bold, 0);
        // Blank lines have no texture but still take up their height.
        if (!found) {
            y += lineSkip;
            continue;
        }
        const CachedLine& fill = *found;
        // Alignment uses the width of the rendered texture, which can differ slightly from the
        // layout font's.
        const float w = static_cast<float>(fill.w) / s;
        float x = box.x;
        if (style.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
        if (style.align == TextAlign::Right) x = box.x + box.w - w;

        if (style.shadow) {
            // Shadows come first, then the ring, then the fill, since each covers what is below
            // it.
            blit(fill, x + shadowOffset * 1.5f, y + shadowOffset * 1.5f, Color::black(), style.color.a * 0.25f);
            blit(fill, x + shadowOffset, y + shadowOffset, Color::black(), style.color.a * 0.4f);
        }
        if (outline > 0) {
            if (const CachedLine* ring = line(text, pixels, style.bold, outline)) {
                // The outlined texture is larger by the outline on every side, so it moves up and
                // left by that much to line up with the fill.
                const float o = static_cast<float>(outline) / s;
                blit(*ring, x - o, y - o, style.outlineColor, style.color.a);
            }
        }
        blit(fill, x, y, style.color, 1);
        y += lineSkip;
    }
    // Only now: a texture of this text may not go while it is being drawn.
    evict();
}

}  // namespace engine
