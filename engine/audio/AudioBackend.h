// AudioBackend: where Audio sends the sounds it plays. The null back end (headless runs,
// tests) plays nothing; the SDL_mixer one plays through the sound device. Exactly one is
// installed at a time, through Audio::setBackend.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts one play of the SoundLibrary clip `clip` at `volume` in [0, 1] (the source's
    // own volume), under the global volume `master` in [0, 1].
    virtual void play(const std::string& clip, float volume, float master) = 0;
    // The global volume changed: it applies to sounds already playing too.
    virtual void setMasterVolume(float master) = 0;
    virtual void stopAll() = 0;
};

}  // namespace engine
