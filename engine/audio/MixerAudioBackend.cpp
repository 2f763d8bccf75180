/*
 * Plays library clips through SDL_mixer. A clip is converted to 16-bit stereo on its first play
 * and cached in chunks_, then reused until the library's serial for it changes. Each play takes a
 * free channel, or the oldest busy one. The chunks point into sample buffers owned by this class,
 * so a channel must stop before its buffer is changed or freed.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/audio/SoundLibrary.h"

namespace engine {

namespace {
// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.5 gives 64, and 2 is clamped to
// 128.
int mixerVolume(float v) {
    return static_cast<int>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: chunks are built in exactly this format, SDL converts for
    // the device.
    if (Mix_OpenAudioDevice(SoundClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        // Balances the successful init above, since no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());  // private constructor
}

// The order matters: channels stop first, then the chunks are freed, and the device closes only
// when nothing uses it.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) release(c);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::release(Chunk& c) {
    if (!c.chunk) return;
    // Channels still playing this chunk are halted, as they read straight from c.pcm, which the
    // caller is about to overwrite or destroy.
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& clip) {
    const uint64_t serial = SoundLibrary::serial(clip);
    auto it = chunks_.find(clip);
    if (it != chunks_.end() && it->second.serial == serial) return it->second.chunk;
    const SoundClip* sound = SoundLibrary::get(clip);
    if (!sound || sound->empty()) return nullptr;

    Chunk& c = chunks_[clip];
    // Must come before pcm is touched: the old chunk still points into it.
    release(c);
    c.serial = SoundLibrary::serial(clip);
    c.pcm.clear();
    if (sound->channels == 2) {
        c.pcm = sound->samples;
    } else {
        // The device was opened in stereo, so each mono sample is written twice, left and right:
        // 5, 7 becomes 5, 5, 7, 7.
        c.pcm.reserve(sound->samples.size() * 2);
        for (int16_t v : sound->samples) {
            c.pcm.push_back(v);
            c.pcm.push_back(v);
        }
    }
    // QuickLoad does not copy the samples, so c.pcm has to outlive the chunk. The length is in
    // bytes: 200 samples make 400.
    c.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    if (!c.chunk) Log::error("sound '" + clip + "' cannot be played: " + Mix_GetError());
    return c.chunk;
}

void MixerAudioBackend::play(const std::string& clip, float volume, float master) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    Mix_MasterVolume(mixerVolume(master));
    // The channel's volume is set before it starts, so no sound begins at another's level.
    int channel = -1;
    for (int ch = 0; ch < kChannels && channel < 0; ++ch)
        if (!Mix_Playing(ch)) channel = ch;
    if (channel < 0) {
        // Every channel busy: the oldest sound makes way for the new one.
        channel = Mix_GroupOldest(-1);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) Log::error("sound '" + clip + "' cannot be played: " + Mix_GetError());
}

void MixerAudioBackend::setMasterVolume(float master) {
    Mix_MasterVolume(mixerVolume(master));
}

void MixerAudioBackend::stopAll() {
    Mix_HaltChannel(-1);
}

int MixerAudioBackend::playing() const {
    return Mix_Playing(-1);
}

bool MixerAudioBackend::isPlaying(const std::string& clip) const {
    auto it = chunks_.find(clip);
    if (it == chunks_.end() || !it->second.chunk) return false;
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) return true;
    return false;
}

}  // namespace engine
