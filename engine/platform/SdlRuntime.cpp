/*
 * Counts the platforms that hold SDL: the first acquire() starts SDL and SDL_image, the last
 * release() stops them, and subsystems are left to SDL's own counting in between.
 */
#include "engine/platform/SdlRuntime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

namespace {
int gHolders = 0;
bool gImageReady = false;
}  // namespace

bool SdlRuntime::acquire(uint32_t subsystems, std::string& error) {
    if (gHolders == 0 && SDL_Init(0) != 0) {
        error = std::string("SDL did not start: ") + SDL_GetError();
        return false;
    }
    if (subsystems != 0 && SDL_InitSubSystem(subsystems) != 0) {
        error = std::string("SDL did not start: ") + SDL_GetError();
        // With no other holder, the SDL_Init(0) above has to be undone, since a failed acquire()
        // is not counted.
        if (gHolders == 0) SDL_Quit();
        return false;
    }
    if (gHolders == 0) gImageReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    ++gHolders;
    return true;
}

void SdlRuntime::release(uint32_t subsystems) {
    if (gHolders <= 0) return;
    if (subsystems != 0) SDL_QuitSubSystem(subsystems);
    if (--gHolders > 0) return;
    if (gImageReady) IMG_Quit();
    gImageReady = false;
    SDL_Quit();
}

}  // namespace engine
