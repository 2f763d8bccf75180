/*
 * Shows and hides one step; a pausing step also sets the world's time scale to 0 when shown and to
 * 1, whatever it was before, when hidden.
 */
#include "game/tutorial/TutorialStepView.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Project::UI::Meta::Tutorial {

void TutorialStepView::Activate() {
    if (isPaused) {
        engine::Log::error("Time 0");
        world().setTimeScale(0);
    }
    gameObject().setActive(true);
}

void TutorialStepView::Deactivate() {
    if (isPaused) {
        engine::Log::error("Time 1");
        world().setTimeScale(1);
    }
    gameObject().setActive(false);
}

}  // namespace Project::UI::Meta::Tutorial
