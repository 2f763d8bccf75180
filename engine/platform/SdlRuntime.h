// SdlRuntime: SDL and SDL_image started for as long as any platform needs them. Platforms
// own SDL's lifetime: each holds what it acquired and releases it when it goes, and the last
// release shuts SDL down. (SDL_ttf is held by the text renderer, SDL_mixer by the mixer back
// end; both count their own starts.)
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SdlRuntime {
public:
    // Starts SDL's core and the given subsystems (SDL_INIT_* flags; 0 for none, as headless
    // runs need no video, audio or event subsystem). False with a one-line reason.
    static bool acquire(uint32_t subsystems, std::string& error);
    static void release(uint32_t subsystems);
};

}  // namespace engine
