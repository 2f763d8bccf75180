// The town screens' tutorial reports: which operations report a step (one per call, whatever
// the call achieves) and which report none.
#include <gtest/gtest.h>

#include <functional>

#include "ScreensFixture.h"
#include "game/town/Chose_Weapon.h"
#include "game/town/Traps_city_plan.h"
#include "game/town/Upgrade_barricade.h"
#include "game/town/Upgrade_weapon.h"

namespace {

// Each test starts from a booted game with a real store file, through the SetUp of ScreensFixture.
class TownScreensTutorialStepsTest : public testsupport::ScreensFixture {};

TEST_F(TownScreensTutorialStepsTest, EachReportingOperationAdvancesTheStageByOneStep) {
    Upgrade_weapon* shop = nullptr;
    Upgrade_barricade* barricade = nullptr;
    Traps_city_plan* plan = nullptr;
    Chose_Weapon* loadout = nullptr;
    data().Money = 100;  // too little for anything: refused purchases still report
    world().build([&] {
        shop = make<Upgrade_weapon>("Upgrade_weapon");
        barricade = make<Upgrade_barricade>("Upgrade_barricade");
        // The screens are built bare, with no labels, toggles or panels attached, so every call
        // below also has to work with its controls unset.
        plan = make<Traps_city_plan>("Traps_city_plan");
        loadout = make<Chose_Weapon>("Chose_Weapon");
    });
    game.frames(1);
    // Started after the frame in which the screens start, so that nothing they report while
    // starting counts. The stage has 40 steps and the cases expect 7 in all, so it can't run out.
    tutorialStage();

    struct Case {
        const char* name;
        std::function<void()> call;
        int steps;
    };
    const Case cases[] = {
        {"Traps_city_plan.ButtonCheck", [&] { plan->ButtonCheck(6); }, 1},
        {"Traps_city_plan.ButtonCheck on a mine", [&] { plan->ButtonCheck(0); }, 1},
        {"Traps_city_plan.ButtonCheckpeople", [&] { plan->ButtonCheckpeople(0); }, 0},
        {"Traps_city_plan.RestartData", [&] { plan->RestartData(); }, 0},
        {"Traps_city_plan.SaveData", [&] { plan->SaveData(); }, 0},
        {"Upgrade_weapon.UpgradeGun", [&] { shop->UpgradeGun(); }, 1},
        {"Upgrade_weapon.RestartData", [&] { shop->RestartData(); }, 1},
        {"Upgrade_weapon.Upload_data+AmmoWIbor", [&] { shop->Upload_data(3), shop->AmmoWIbor(3); }, 0},
        {"Upgrade_weapon.ByuWeapon", [&] { shop->ByuWeapon(); }, 0},
        {"Upgrade_weapon.BuyAmmo", [&] { shop->BuyAmmo(); }, 0},
        {"Upgrade_weapon.SaveData", [&] { shop->SaveData(); }, 0},
        {"Upgrade_barricade.UpdateBarricada", [&] { barricade->UpdateBarricada(); }, 0},
        {"Chose_Weapon.ChangeWeapon", [&] { loadout->ChangeWeapon(0); }, 1},
        {"Chose_Weapon.ChooseWeapon", [&] { loadout->ChooseWeapon(0); }, 1},
        {"Chose_Weapon.RestartData", [&] { loadout->RestartData(); }, 1},
        {"Chose_Weapon.SaveData", [&] { loadout->SaveData(); }, 0},
    };
    // The cases share one set of screens, so what one call changes is there for the next. The step
    // count is read again before each call, and only the difference is compared: a wrong count in
    // one case doesn't carry over to the following ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = stepsDone();
        c.call();
        EXPECT_EQ(stepsDone() - before, c.steps);
    }
}

}  // namespace
