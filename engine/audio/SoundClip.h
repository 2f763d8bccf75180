// SoundClip: a sound held in memory as 16-bit PCM at 44100 Hz, mono or interleaved stereo.
// The game makes its sounds in code (Synth) and registers them in the SoundLibrary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int channels = 1;              // 1 mono, 2 stereo (left, right interleaved)
    std::vector<int16_t> samples;  // frames x channels values

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float duration() const { return static_cast<float>(frames()) / static_cast<float>(kSampleRate); }
    bool empty() const { return samples.empty(); }
};

}  // namespace engine
