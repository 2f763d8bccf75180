// TutorialStepView: one step of a tutorial stage, an overlay authored in the scene. A step
// that pauses stops the game's time while it is on show.
#pragma once

#include "engine/core/Component.h"

namespace Project::UI::Meta::Tutorial {

class TutorialStepView : public engine::Component {
public:
    bool isPaused = false;

    void Activate();
    void Deactivate();
};

}  // namespace Project::UI::Meta::Tutorial
