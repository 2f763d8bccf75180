/*
 * Plays clips through the world's Audio at the source's own volume, staying silent unless the
 * source is active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::play() {
    playOneShot(clip, 1);
}

void AudioSource::playOneShot(const std::string& otherClip, float volumeScale) {
    if (!isActiveAndEnabled() || otherClip.empty()) return;
    world().audio().play(otherClip, volume * volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnAwake) play();
}

}  // namespace engine
