/*
 * Tracks the running tutorial stage and the finished ones, and passes steps on to the view.
 * TryActivateStage marks a stage as running, which blocks others until SuccessStage clears the
 * mark, adds the stage to the shared set and saves.
 */
#include "game/tutorial/TutorialHandler.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/tutorial/TutorialView.h"

namespace Project::Meta::Tutorial::Services {

void TutorialHandler::Awake() {
    Single = this;
    world().dontDestroyOnLoad(gameObject());
}

void TutorialHandler::setTutorialStages(std::shared_ptr<Corvane::Core::Progress::StageSet> stages) {
    _tutorialStages = std::move(stages);
}

bool TutorialHandler::TryActivateStage(TutorialStageType stageType) {
    if (IsSuccessStage(stageType) || _currentStageType != TutorialStageType::Empty) return false;
    // Set before the view is called, so a request for a stage made from inside that call is turned
    // down.
    _currentStageType = stageType;
    if (auto* view = tutorialView.get()) view->ActivateStage(stageType);
    return true;
}

bool TutorialHandler::IsSuccessStage(TutorialStageType stageType) const {
    // Without a set no stage counts as finished.
    return _tutorialStages && _tutorialStages->contains(static_cast<int32_t>(stageType));
}

void TutorialHandler::SuccessStep() {
    if (auto* view = tutorialView.get()) view->SuccessStep();
}

void TutorialHandler::SuccessStage(TutorialStageType stageType) {
    _currentStageType = TutorialStageType::Empty;
    // A set made here lets the stage count as finished until setTutorialStages replaces it.
    if (!_tutorialStages) _tutorialStages = std::make_shared<Corvane::Core::Progress::StageSet>();
    _tutorialStages->add(static_cast<int32_t>(stageType));
    if (auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get()) progress->SaveProgressData();
}

}  // namespace Project::Meta::Tutorial::Services
