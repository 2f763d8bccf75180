// Tutorial stages: refusals, step-by-step advance, the save at the end and paused steps.
#include <gtest/gtest.h>

#include "game/tutorial/TutorialView.h"
#include "support/BootFixture.h"

using namespace Project::Meta::Tutorial::Services;
using namespace Project::UI::Meta::Tutorial;
using testsupport::BootFixture;

namespace {

// Boots the game, then hangs a tutorial view under the live handler with two stages: UpWeapon,
// three steps with the middle one paused, and Traps, one unpaused step. The tests drive the
// handler and read its effect from the active flags of these objects.
class TutorialStagesTest : public ::testing::Test {
protected:
    // The boot comes first because the handler is fetched from Single afterwards. A fatal failure
    // here keeps the test body from running, so the tests use the pointers without checking them.
    // Handler and view are linked in both directions.
    void SetUp() override {
        ASSERT_TRUE(f.boot());
        handler = TutorialHandler::Single.get();
        ASSERT_NE(handler, nullptr);
        engine::World& w = *f.world;
        engine::GameObject& viewObject = w.createObject("view", &handler->gameObject());
        view = &viewObject.addComponent<TutorialView>();
        view->tutorialHandler = handler;
        handler->tutorialView = view;
        upWeapon = addStage(TutorialStageType::UpWeapon, {false, true, false});
        traps = addStage(TutorialStageType::Traps, {false});
    }

    // Builds one stage with one step per entry of paused, in that order, so {false, true, false}
    // makes steps[1] the paused one. Stage and steps start inactive, so an active flag seen later
    // was set by the handler or the view. The returned pointer refers to a component in the world,
    // and the fixture does not own it.
    TutorialStageView* addStage(TutorialStageType type, std::vector<bool> paused) {
        engine::World& w = *f.world;
        engine::GameObject& stageObject = w.createObject("stage", &view->gameObject());
        auto& stage = stageObject.addComponent<TutorialStageView>();
        stage.stageType = type;
        for (bool p : paused) {
            engine::GameObject& stepObject = w.createObject("step", &stageObject);
            auto& step = stepObject.addComponent<TutorialStepView>();
            step.isPaused = p;
            stepObject.setActive(false);
            stage.steps.push_back(&step);
        }
        stageObject.setActive(false);
        view->stages.push_back(&stage);
        return &stage;
    }

    BootFixture f;
    TutorialHandler* handler = nullptr;
    TutorialView* view = nullptr;
    TutorialStageView* upWeapon = nullptr;
    TutorialStageView* traps = nullptr;
};

// The refusal of Traps comes from UpWeapon still running: the three-step test shows Traps being
// accepted once UpWeapon is finished.
TEST_F(TutorialStagesTest, NewGameStartsUpWeaponAndRefusesTraps) {
    EXPECT_TRUE(handler->TryActivateStage(TutorialStageType::UpWeapon));
    EXPECT_FALSE(handler->TryActivateStage(TutorialStageType::Traps)) << "another stage runs";
    EXPECT_TRUE(upWeapon->gameObject().activeSelf());
    EXPECT_TRUE(upWeapon->steps[0]->gameObject().activeSelf());
}

// Each SuccessStep hides the shown step and shows the next. The stage counts as done only after
// the third call, which also hides the stage and stores its number, 2 for UpWeapon.
TEST_F(TutorialStagesTest, AThreeStepStageNeedsExactlyThreeSteps) {
    ASSERT_TRUE(handler->TryActivateStage(TutorialStageType::UpWeapon));
    handler->SuccessStep();
    EXPECT_TRUE(upWeapon->steps[1]->gameObject().activeSelf());
    EXPECT_FALSE(upWeapon->steps[0]->gameObject().activeSelf());
    handler->SuccessStep();
    EXPECT_FALSE(handler->IsSuccessStage(TutorialStageType::UpWeapon));
    handler->SuccessStep();
    EXPECT_TRUE(handler->IsSuccessStage(TutorialStageType::UpWeapon));
    EXPECT_FALSE(upWeapon->gameObject().activeSelf());
    EXPECT_EQ(f.store().getString("tutorialProgress"), "[2]") << "a finished stage is saved at once";
    EXPECT_TRUE(f.progress().TutorialStages()->contains(2)) << "the record's own set changed";
    handler->SuccessStep();  // a fourth does nothing
    EXPECT_EQ(handler->currentStage(), TutorialStageType::Empty);
    EXPECT_TRUE(handler->TryActivateStage(TutorialStageType::Traps)) << "Traps starts after UpWeapon";
    EXPECT_FALSE(handler->TryActivateStage(TutorialStageType::UpWeapon));
}

// Time is compared for exact equality: with a scale of 0, ten frames must add nothing at all.
// Leaving the paused step has to put the scale back to 1.
TEST_F(TutorialStagesTest, APausedStepStopsTimeWhileShown) {
    ASSERT_TRUE(handler->TryActivateStage(TutorialStageType::UpWeapon));
    handler->SuccessStep();
    EXPECT_EQ(f.world->time().timeScale, 0) << "step 2 pauses";
    const double before = f.world->time().time;
    f.frames(10);
    EXPECT_EQ(f.world->time().time, before);
    handler->SuccessStep();
    EXPECT_EQ(f.world->time().timeScale, 1);
}

// Putting 2 and 3 straight into the record's set marks both stages finished without playing them,
// so each activation is refused and a further SuccessStep shows nothing.
TEST_F(TutorialStagesTest, StepsWithNoStageRunningDoNothing) {
    handler->SuccessStep();
    EXPECT_EQ(handler->currentStage(), TutorialStageType::Empty);
    f.progress().TutorialStages()->add(2);
    f.progress().TutorialStages()->add(3);
    EXPECT_FALSE(handler->TryActivateStage(TutorialStageType::UpWeapon));
    EXPECT_FALSE(handler->TryActivateStage(TutorialStageType::Traps));
    handler->SuccessStep();
    EXPECT_FALSE(upWeapon->gameObject().activeSelf());
}

TEST_F(TutorialStagesTest, AStageWithoutAViewIsLoggedNotCrashed) {
    view->stages.clear();
    // Drops messages logged earlier, so an error found below can only come from the activation.
    engine::Log::takeNew();
    EXPECT_TRUE(handler->TryActivateStage(TutorialStageType::Traps));
    bool logged = false;
    for (const auto& l : engine::Log::takeNew()) logged |= l.level == engine::LogLevel::Error;
    EXPECT_TRUE(logged);
    // Has no expectation of its own: the step must simply return although the stage has no view.
    handler->SuccessStep();
}

}  // namespace
