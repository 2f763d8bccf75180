// AudioSource: a sound that belongs to an object (a gun's shot, a trap's snap). Each play()
// plays the clip once through the world's Audio.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::string clip;  // SoundLibrary name
    float volume = 1;  // 0..1, under the global volume
    // Plays each time the source becomes active and enabled (a pooled effect replays).
    bool playOnAwake = false;

    // Plays the clip once; a source that is not active and enabled stays silent.
    void play();
    // Plays another clip once from this source, at `volumeScale` times its volume.
    void playOneShot(const std::string& otherClip, float volumeScale = 1);

    void OnEnable() override;
};

}  // namespace engine
