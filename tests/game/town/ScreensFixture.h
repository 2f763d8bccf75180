// ScreensFixture: a booted game (progress service with a real store file, tutorial handler) and
// helpers to build a town screen's controls in a test world: labels, buttons, toggles and
// images named after the fields they fill. tutorialStage() gives the tutorial a running stage
// of many steps, so a test can count the steps a screen reports.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/tutorial/TutorialStageView.h"
#include "game/tutorial/TutorialStepView.h"
#include "game/tutorial/TutorialView.h"
#include "support/BootFixture.h"

namespace testsupport {

class ScreensFixture : public ::testing::Test {
protected:
    using ProgressData = Corvane::Core::Progress::ProgressData;

    void SetUp() override { ASSERT_TRUE(game.boot()); }

    ProgressData& data() { return game.progress().data(); }
    engine::World& world() { return *game.world; }

    template <class T>
    T* make(const std::string& name, engine::GameObject* parent = nullptr) {
        return &world().createObject(name, parent).addComponent<T>();
    }
    engine::Label* label(const std::string& name) { return make<engine::Label>(name); }
    engine::Button* button(const std::string& name) { return make<engine::Button>(name); }
    engine::Toggle* toggle(const std::string& name) { return make<engine::Toggle>(name); }

    // Starts stage UpWeapon with `steps` steps; stepsDone() counts the steps reported since.
    void tutorialStage(int steps = 40) {
        using namespace Project::UI::Meta::Tutorial;
        auto* handler = Project::Meta::Tutorial::Services::TutorialHandler::Single.get();
        ASSERT_NE(handler, nullptr);
        world().build([&] {
            auto& view = world().createObject("view", &handler->gameObject()).addComponent<TutorialView>();
            view.tutorialHandler = handler;
            handler->tutorialView = &view;
            engine::GameObject& stageObject = world().createObject("stage", &view.gameObject());
            stage_ = &stageObject.addComponent<TutorialStageView>();
            stage_->stageType = Project::Meta::Tutorial::Services::TutorialStageType::UpWeapon;
            for (int i = 0; i < steps; ++i) {
                engine::GameObject& stepObject = world().createObject("step", &stageObject);
                stage_->steps.push_back(&stepObject.addComponent<TutorialStepView>());
                stepObject.setActive(false);
            }
            stageObject.setActive(false);
            view.stages.push_back(stage_);
        });
        ASSERT_TRUE(handler->TryActivateStage(Project::Meta::Tutorial::Services::TutorialStageType::UpWeapon));
        stepsAtStart_ = stage_->currentStepId();
    }
    int stepsDone() const { return stage_ ? stage_->currentStepId() - stepsAtStart_ : 0; }

    BootFixture game;

private:
    Project::UI::Meta::Tutorial::TutorialStageView* stage_ = nullptr;
    int stepsAtStart_ = 0;
};

}  // namespace testsupport
