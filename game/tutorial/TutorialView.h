// TutorialView: the set of stage overlays; it starts a stage's view and passes on a done step.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialStageView.h"

namespace Project::UI::Meta::Tutorial {

class TutorialView : public engine::Component {
public:
    using TutorialStageType = Project::Meta::Tutorial::Services::TutorialStageType;

    engine::Ref<Project::Meta::Tutorial::Services::TutorialHandler> tutorialHandler;
    std::vector<engine::Ref<TutorialStageView>> stages;

    void ActivateStage(TutorialStageType stageType);
    void SuccessStep();
    TutorialStageView* currentStageView() const { return _currentStageView.get(); }

private:
    engine::Ref<TutorialStageView> _currentStageView;
};

}  // namespace Project::UI::Meta::Tutorial
