/*
 * Switches the world's global volume between 0 and 1, reading that volume back as the mute state.
 */
#include "game/services/SoundControl.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

void SoundControl::TurnOffSound() {
    world().audio().setVolume(0);
}

void SoundControl::TurnOnSound() {
    if (IsMuted()) world().audio().setVolume(1);
}

bool SoundControl::IsMuted() const {
    return world().audio().volume() == 0;
}
