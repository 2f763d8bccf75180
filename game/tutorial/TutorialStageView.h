// TutorialStageView: one stage of the tutorial, its steps shown one after the other. Used
// once per run: fresh, then showing step 0..n-1, then finished.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialStageType.h"
#include "game/tutorial/TutorialStepView.h"

namespace Project::Meta::Tutorial::Services {
class TutorialHandler;
}

namespace Project::UI::Meta::Tutorial {

class TutorialStageView : public engine::Component {
public:
    using TutorialStageType = Project::Meta::Tutorial::Services::TutorialStageType;

    TutorialStageType stageType = TutorialStageType::Empty;
    std::vector<engine::Ref<TutorialStepView>> steps;

    TutorialStageType StageType() const { return stageType; }
    TutorialStepView* CurrentStep() const { return _currentStep.get(); }
    int currentStepId() const { return _currentStepId; }

    void Construct(Project::Meta::Tutorial::Services::TutorialHandler* tutorialHandler);
    // Shows the next step and the stage.
    void Activate();
    // Hides the step on show; shows the next one (false) or finishes the stage (true).
    bool TryDeactivate();

private:
    engine::Ref<Project::Meta::Tutorial::Services::TutorialHandler> _tutorialHandler;
    engine::Ref<TutorialStepView> _currentStep;
    int _currentStepId = 0;
};

}  // namespace Project::UI::Meta::Tutorial
