// MixerAudioBackend: plays sounds through SDL_mixer (44100 Hz, 16-bit stereo). Clips are
// turned into mixer chunks on first play and kept; a clip replaced in the SoundLibrary is
// rebuilt. The global volume is the mixer's master volume. Opens on any SDL audio driver,
// "dummy" included.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;  // sounds that can play at once

    // Opens the sound device; null with a one-line reason when there is none.
    static std::unique_ptr<MixerAudioBackend> open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }
    void play(const std::string& clip, float volume, float master) override;
    void setMasterVolume(float master) override;
    void stopAll() override;
    // Sounds playing now, in all and of one clip.
    int playing() const;
    bool isPlaying(const std::string& clip) const;

private:
    MixerAudioBackend() = default;
    struct Chunk {
        uint64_t serial = 0;
        std::vector<int16_t> pcm;  // device format; the mixer chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const std::string& clip);
    void release(Chunk& c);

    std::map<std::string, Chunk> chunks_;
};

}  // namespace engine
