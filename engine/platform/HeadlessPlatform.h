// HeadlessPlatform: no window, no sound device, no events. The caller steps the frames;
// screenshots draw the current frame with SDL's software renderer into a 1280 x 720
// surface (the same Painter code as the window) and save it as PNG.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

class SdlPainter;

class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool init(const PlatformOptions& options, std::string& error) override;
    bool pollEvents(World&) override { return true; }
    void present(World&) override {}
    bool screenshot(World& world, const std::string& path, std::string& error) override;
    bool isHeadless() const override { return true; }

    // Draws the world's current frame into the surface (what screenshot() saves).
    void render(World& world);
    // Finishes pending drawing so the surface can be read. Null before init().
    SDL_Surface* surface();
    SdlPainter& painter() { return *painter_; }

private:
    void shutdown();

    bool started_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
