// TutorialHandler: the persistent service the game asks for tutorial stages and tells when
// a step is done. The finished stages are the very set held by the saved record, so adding
// one changes the record; a finished stage is saved at once and never shown again. The
// running stage is not saved: after a restart it begins again from its first step.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/core/progress/StageSet.h"
#include "game/tutorial/TutorialStageType.h"

namespace Project::UI::Meta::Tutorial {
class TutorialView;
}

namespace Project::Meta::Tutorial::Services {

class TutorialHandler : public engine::Component {
public:
    engine::Ref<Project::UI::Meta::Tutorial::TutorialView> tutorialView;

    static inline engine::Ref<TutorialHandler> Single;

    void Awake() override;

    // Hands over the record's set of finished stages (after every load and reset).
    void setTutorialStages(std::shared_ptr<Corvane::Core::Progress::StageSet> stages);
    const std::shared_ptr<Corvane::Core::Progress::StageSet>& tutorialStages() const { return _tutorialStages; }

    // Starts the stage unless it is finished or another stage runs; true when it started.
    bool TryActivateStage(TutorialStageType stageType);
    bool IsSuccessStage(TutorialStageType stageType) const;
    // The step on show is done: the next one replaces it, or the stage ends.
    void SuccessStep();
    // Records the stage as finished and saves (called by the stage view).
    void SuccessStage(TutorialStageType stageType);
    TutorialStageType currentStage() const { return _currentStageType; }

private:
    std::shared_ptr<Corvane::Core::Progress::StageSet> _tutorialStages;
    TutorialStageType _currentStageType = TutorialStageType::Empty;
};

}  // namespace Project::Meta::Tutorial::Services
