/*
 * Draws worlds into a surface in memory: init() starts SDL without subsystems, then creates the
 * surface, a software renderer on it and the painter, and shutdown() takes them down in reverse.
 * render() redraws the surface, and screenshot() calls it before saving, so the picture shows the
 * world passed in.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <SDL2/SDL_image.h>

#include "engine/platform/SdlRuntime.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform() = default;

HeadlessPlatform::~HeadlessPlatform() {
    shutdown();
}

void HeadlessPlatform::shutdown() {
    // Each part goes before the one it draws on: painter, renderer, surface, then SDL itself.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (started_) SdlRuntime::release(0);
    started_ = false;
}

bool HeadlessPlatform::init(const PlatformOptions&, std::string& error) {
    shutdown();
    // No subsystem at all: the software renderer draws into memory without a video driver.
    if (!SdlRuntime::acquire(0, error)) return false;
    started_ = true;
    // Opaque pixels (no alpha channel), so screenshots are what a player would see.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // renderer_ is also null when the surface could not be made, so this one test covers both.
    if (!renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        shutdown();
        return false;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_);
    return true;
}

void HeadlessPlatform::render(World& world) {
    if (!painter_) return;
    painter_->beginFrame();
    WorldRenderer::draw(world, *painter_);
    // SDL batches drawing, so without the flush the surface could still lack part of the frame.
    SDL_RenderFlush(renderer_);
}

SDL_Surface* HeadlessPlatform::surface() {
    if (renderer_) SDL_RenderFlush(renderer_);
    return surface_;
}

bool HeadlessPlatform::screenshot(World& world, const std::string& path, std::string& error) {
    if (!painter_) {
        error = "screenshot: the headless renderer is not running";
        return false;
    }
    render(world);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "screenshot: cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
