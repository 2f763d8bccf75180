// Audio: sound playback with one global volume in [0, 1]. Each world has one (World::audio());
// the sound device behind it is a process-wide AudioBackend that the platform installs
// (SDL_mixer in a window run, the null back end otherwise).
//
// Every play is recorded, whatever the back end: Audio::playCount("shot") and lastPlays()
// tell tests and the automation what the game played and how loud.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

struct AudioPlay {
    std::string clip;
    float volume = 1;  // what was heard: the source's volume times the global volume
};

class Audio {
public:
    float volume() const { return volume_; }
    // Clamped to [0, 1]; applies to sounds already playing.
    void setVolume(float v);
    // Plays the SoundLibrary clip once at `volume` (clamped to [0, 1]) times the global
    // volume. An unknown clip is logged once and not played.
    void play(const std::string& clip, float volume = 1);

    // Installs the process-wide back end (null: the null back end). The old one is stopped.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // ---- the record of plays (since the last resetRecord)
    static int playCount(const std::string& clip);
    static int totalPlays();
    // The newest plays, oldest first (at most kRecordedPlays).
    static std::vector<AudioPlay> lastPlays();
    static void resetRecord();
    static constexpr size_t kRecordedPlays = 64;

private:
    float volume_ = 1;
};

}  // namespace engine
