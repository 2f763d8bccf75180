// SoundControl: the component behind the sound-off and sound-on controls. It mutes and
// unmutes all of the game's sound at once through the global volume, which is its only
// state: muted means a global volume of exactly 0. The choice is not saved, and the end of
// an ad turns sound back on (AdsMediation sets the volume to 1).
#pragma once

#include "engine/core/Component.h"

class SoundControl : public engine::Component {
public:
    // Global volume 0.
    void TurnOffSound();
    // Full volume again, but only from the muted state: a volume between 0 and 1 set
    // elsewhere stays as it is.
    void TurnOnSound();
    // The global volume is 0.
    bool IsMuted() const;
};
