// NullAudioBackend: plays nothing and needs no device. Audio keeps its record of plays
// whatever the back end, so headless runs and tests can still ask what was played.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void play(const std::string&, float, float) override { ++plays_; }
    void setMasterVolume(float) override {}
    void stopAll() override {}
    int plays() const { return plays_; }

private:
    int plays_ = 0;
};

}  // namespace engine
