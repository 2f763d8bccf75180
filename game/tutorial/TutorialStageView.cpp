/*
 * Walks through a stage's steps with an index that already points at the following step while one
 * is on show. Activate shows a step and advances the index; TryDeactivate hides it, then either
 * calls Activate again or reports the finished stage to the handler.
 */
#include "game/tutorial/TutorialStageView.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "game/tutorial/TutorialHandler.h"

namespace Project::UI::Meta::Tutorial {

void TutorialStageView::Construct(Project::Meta::Tutorial::Services::TutorialHandler* tutorialHandler) {
    _tutorialHandler = tutorialHandler;
}

void TutorialStageView::Activate() {
    if (_currentStepId < 0 || _currentStepId >= static_cast<int>(steps.size()) ||
        !steps[static_cast<size_t>(_currentStepId)]) {
        engine::Log::error("tutorial stage " + std::to_string(static_cast<int>(stageType)) + " has no step " +
                           std::to_string(_currentStepId));
        return;
    }
    TutorialStepView* step = steps[static_cast<size_t>(_currentStepId)].get();
    _currentStep = step;
    step->Activate();
    // With two steps, the first Activate leaves the index at 1, so TryDeactivate sees 1 < 2 and
    // shows the second; the next call sees 2 and finishes.
    ++_currentStepId;
    gameObject().setActive(true);
}

bool TutorialStageView::TryDeactivate() {
    TutorialStepView* step = _currentStep.get();
    // With no step on show this returns before the handler is reached, so a finished stage is not
    // reported twice.
    if (!step) return true;
    gameObject().setActive(false);
    step->Deactivate();
    _currentStep = nullptr;
    if (_currentStepId < static_cast<int>(steps.size())) {
        Activate();
        return false;
    }
    if (auto* handler = _tutorialHandler.get()) handler->SuccessStage(stageType);
    return true;
}

}  // namespace Project::UI::Meta::Tutorial
