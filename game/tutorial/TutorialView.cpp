/*
 * Finds the stage overlay for a requested type, hands it the handler and starts it, then forwards
 * completed steps to it. ActivateStage has to come first, because SuccessStep works on the stage
 * it remembered.
 */
#include "game/tutorial/TutorialView.h"

#include "engine/Log.h"
#include "game/tutorial/TutorialHandler.h"

namespace Project::UI::Meta::Tutorial {

void TutorialView::ActivateStage(TutorialStageType stageType) {
    for (const auto& ref : stages) {
        TutorialStageView* stage = ref.get();
        // Empty entries are passed over, and the first stage of the type wins.
        if (!stage || stage->stageType != stageType) continue;
        _currentStageView = stage;
        stage->Construct(tutorialHandler.get());
        stage->Activate();
        return;
    }
    engine::Log::error("no view for tutorial stage " + std::to_string(static_cast<int>(stageType)));
}

void TutorialView::SuccessStep() {
    TutorialStageView* stage = _currentStageView.get();
    // A finished stage stays remembered but has no current step, so further calls do nothing.
    if (stage && stage->CurrentStep()) stage->TryDeactivate();
}

}  // namespace Project::UI::Meta::Tutorial
