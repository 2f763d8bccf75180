// The town scene as built: every town's houses are buttons "0", "1"... in reading order with
// their marks and hours, the hub's labels and controls are in place, and the town's tutorial
// steps point at the controls that report them (a press elsewhere leaves the step alone).
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/localization/LocaleDropdown.h"
#include "game/town/HouseMark.h"
#include "game/town/Townscript.h"
#include "game/tutorial/TutorialStageView.h"
#include "game/tutorial/TutorialView.h"
#include "scenes/town/TownScene.h"
#include "scenes/tutorial/TownTutorial.h"
#include "support/BootFixture.h"

namespace {

using Project::Meta::Tutorial::Services::TutorialHandler;
using Project::UI::Meta::Tutorial::TutorialView;
using scenes::tutorial::TownTutorial;
using testsupport::BootFixture;

// Boots the game with a tutorial view attached and the town registered but not yet loaded. Tests
// change progress first if they need to, then call open(), press controls with tap() and read the
// tutorial's position with stepOnShow().
class TownSceneTest : public ::testing::Test {
protected:
    // The boot comes first because everything after it uses the world and the handler singleton;
    // if it fails, the assertion leaves SetUp before either is touched.
    void SetUp() override {
        ASSERT_TRUE(f.boot());
        TutorialHandler* handler = TutorialHandler::Single.get();
        f.world->build([&] {
            auto& view = f.world->createObject("TutorialView", &handler->gameObject()).addComponent<TutorialView>();
            view.tutorialHandler = handler;
            // The link runs both ways, view to handler and handler to view, and is complete before
            // the steps are built into the view.
            handler->tutorialView = &view;
            TownTutorial::build(view);
            // The local reference hides the member of the same name, so the member needs the
            // explicit this.
            this->view = &view;
        });
        f.world->registerScene(4, scenes::town::buildTownScene);
    }
    // Loading happens here and not in SetUp, so a test can still alter the progress that the scene
    // will be built from.
    Townscript& open() {
        f.world->loadSceneNow(4);
        f.frames(2);
        return *f.world->findObjectOfType<Townscript>();
    }
    // A tap at the centre of the visible control with this object name, through hit testing.
    bool tap(const std::string& name) {
        // Only visible controls are searched, so a false result means that the control is missing
        // or hidden. True means only that the tap was sent: whatever lies on top at that point
        // receives it, so callers check the effect separately.
        for (engine::UiControl* c : f.world->ui().visibleControls()) {
            if (c->gameObject().name() != name) continue;
            const engine::Vec2 at = c->screenRect().center();
            // Press and release are queued together and handled within the single frame that
            // follows.
            f.world->input().pushPointer({0, engine::PointerPhase::Down, at});
            f.world->input().pushPointer({0, engine::PointerPhase::Up, at});
            f.frames(1);
            return true;
        }
        return false;
    }
    // Returns 0 when there is no current stage or no current step; the steps themselves count from
    // 1.
    int stepOnShow() {
        auto* stage = view->currentStageView();
        return stage && stage->CurrentStep() ? stage->currentStepId() : 0;
    }

    BootFixture f;
    TutorialView* view = nullptr;
};

TEST_F(TownSceneTest, EveryTownHasTenToThirteenHousesNumberedInReadingOrder) {
    Townscript& town = open();
    for (int t = 0; t < Townscript::kTowns; ++t) {
        SCOPED_TRACE(t);
        engine::GameObject* screen = town.Screen[static_cast<size_t>(t)].get();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->activeSelf(), t == 0) << "only the current town is on show";
        const int n = scenes::town::houseCount(t);
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 13);
        // With exactly n children, finding the names "0" to n-1 below proves that the numbering
        // has no gaps and that nothing else hangs under the screen.
        ASSERT_EQ(screen->childCount(), n) << "a town screen's children are its houses";
        // Starts up and to the left of the screen, so that house 0 passes the same order check as
        // the rest.
        engine::Rect previous{-1, -1, 0, 0};
        for (int i = 0; i < n; ++i) {
            engine::GameObject* house = screen->findChild(std::to_string(i));
            ASSERT_NE(house, nullptr) << "house " << i;
            auto* button = house->getComponent<engine::Button>();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->binding, "Townscript.Buttonclicer");
            EXPECT_NE(town::HouseMark::mark(*button), nullptr);
            EXPECT_NE(house->findChild("Hours"), nullptr);
            const engine::Rect r = button->rect;
            // Houses whose tops differ by at most 40 count as one row and must run left to right.
            // After a house at x 300, y 100, one at x 500, y 130 is later in the same row, x 100,
            // y 130 is out of order, and x 100, y 141 starts a new row.
            const bool later = r.y > previous.y + 40 || (std::abs(r.y - previous.y) <= 40 && r.x > previous.x);
            EXPECT_TRUE(later) << "house " << i << " follows house " << i - 1;
            previous = r;
        }
    }
    EXPECT_EQ(town.countbuldings, 10);
    for (const auto* label :
         {&town.Money_, &town.Tiketstore, &town.Gas_, &town.servv, &town.barhp, &town.ui, &town.ui1, &town.barhpup,
          &town.PriceBarricadeHpText, &town.gasfr, &town.ui_gas, &town.ui_gold, &town.ui_people, &town.ui_hpbarricad,
          &town.zvezdain, &town.trapin, &town.minain, &town.gas_baloonin})
        EXPECT_NE(label->get(), nullptr);
    EXPECT_NE(town.ScreenMaps.get(), nullptr);
    EXPECT_NE(town.LocaleDropdown.get(), nullptr);
}

TEST_F(TownSceneTest, TheUpWeaponStepsMoveOnOnlyForTheControlTheyPointAt) {
    open();
    ASSERT_EQ(TutorialHandler::Single->currentStage(), Project::Meta::Tutorial::Services::TutorialStageType::UpWeapon);
    EXPECT_EQ(stepOnShow(), 1);
    EXPECT_TRUE(TownTutorial::pointsAt("WeaponShopPanel.Open"));
    ASSERT_TRUE(tap("PlannerEntry"));
    EXPECT_EQ(stepOnShow(), 1) << "the planner is not on this stage's road";
    EXPECT_TRUE(f.world->find("PlannerPanel") != nullptr) << "but it opens";
    // The planner is put away first, since the next tap goes through hit testing and an open panel
    // could take it.
    f.world->find("PlannerPanel")->setActive(false);
    f.frames(1);
    ASSERT_TRUE(tap("WeaponShopEntry"));
    EXPECT_EQ(stepOnShow(), 2);
    EXPECT_TRUE(TownTutorial::pointsAt("Upgrade_weapon.UpgradeGun"));
    ASSERT_EQ(view->stages.size(), 2u);
    EXPECT_EQ(view->stages[0]->steps.size(), 7u);
    EXPECT_EQ(view->stages[1]->steps.size(), 4u);
}

TEST_F(TownSceneTest, TheLastStepPointsAtTheOpenLevelCard) {
    // Only location 0 is opened, up to level 3, which makes Card4 the open card and leaves cards 5
    // and 10 locked. It has to be set before open() builds the scene.
    for (auto& l : f.progress().Locations()) l.UnlockLevelId = l.Id == 0 ? 3 : 0;
    open();
    // Five reported successes carry the stage from step 1 to step 6 without pressing the controls;
    // the move to step 7 is then made by a real tap.
    for (int i = 0; i < 5; ++i) TutorialHandler::Single->SuccessStep();
    ASSERT_EQ(stepOnShow(), 6);
    ASSERT_TRUE(tap("StartBattle"));
    ASSERT_EQ(stepOnShow(), 7) << "the fight button reports its step";
    f.frames(1);
    auto* stage = view->currentStageView();
    auto* pointer = stage->CurrentStep()->gameObject().getComponent<scenes::tutorial::TutorialPointer>();
    ASSERT_NE(pointer, nullptr);
    // Filled in by targetRect, which returns whether there was a target to measure, so it is
    // asserted before the corners are compared.
    engine::Rect aimed;
    ASSERT_TRUE(pointer->targetRect(aimed));
    const engine::GameObject* card4 = f.world->find("Card4/Face");
    ASSERT_NE(card4, nullptr);
    const engine::Rect open = card4->getComponent<engine::Button>()->screenRect();
    EXPECT_EQ(aimed.x, open.x);
    EXPECT_EQ(aimed.y, open.y);
    // The cover of a locked card takes a tap at any point of the card; an open card's face
    // takes its own.
    for (int n : {4, 5, 10}) {
        const auto* face = f.world->find("Card" + std::to_string(n) + "/Face")->getComponent<engine::Button>();
        const engine::Rect r = face->screenRect();
        // The centre and two opposite corners, 8 inside the edges, are probed. On card 4 each must
        // hit the face itself; on cards 5 and 10 none may, because the cover lies over it.
        for (engine::Vec2 p : {r.center(), engine::Vec2{r.x + 8, r.y + 8}, engine::Vec2{r.x + r.w - 8, r.y + r.h - 8}})
            EXPECT_EQ(f.world->ui().controlAt(p) == face, n == 4) << "card " << n;
    }
}

}  // namespace
