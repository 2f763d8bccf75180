// Audio: sound playback with one global volume in [0, 1] (filled in by the audio module).
#pragma once

namespace engine {

class Audio {
public:
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

private:
    float volume_ = 1;
};

}  // namespace engine
