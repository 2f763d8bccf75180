// TownTutorial: the authored steps of the town's two tutorial stages, built under the
// tutorial view of the boot scene (they survive scene changes with the handler). Each step is
// an overlay with a pointer at the control the player is led to and a short localized hint;
// no step pauses the game (the fight starts from a timed routine). The steps follow, in
// order, the actions that report steps:
//
//   UpWeapon: the weapon shop entry, a weapon upgrade (Upgrade_weapon.UpgradeGun), the
//             loadout entry, a loadout slot (Chose_Weapon.ChangeWeapon), a weapon for it
//             (Chose_Weapon.ChooseWeapon), the fight button, the open level card.
//   Traps:    the planner entry, a cell of the trap plan (Traps_city_plan.ButtonCheck), the
//             fight button, the open level card.
//
// A step's pointer finds its control by binding (a "+" part is enough), so the screens only
// need to bind their controls to the names above.
#pragma once

#include <string>

#include "engine/ui/UiControl.h"

namespace Project::UI::Meta::Tutorial {
class TutorialView;
}

namespace scenes::tutorial {

// The overlay of one step: the pointer at the control bound to `target` (the last one a tap
// would reach, so the open level among the level cards) and
// the hint bubble beside it (at the bottom of the screen while the control is not shown);
// nothing outside the town scene.
class TutorialPointer : public engine::UiElement {
public:
    std::string target;
    engine::Ref<engine::UiElement> bubble;

    void Update() override;
    void draw(engine::Painter& painter, const engine::Rect& screen) const override;
    // The target's rectangle on screen; false while no such control is visible.
    bool targetRect(engine::Rect& out) const;

private:
    engine::Rect _target{};
    bool _hasTarget = false;
};

struct TownTutorial {
    // Adds the stage views of UpWeapon and Traps to `view` (on the view's own canvas).
    static void build(Project::UI::Meta::Tutorial::TutorialView& view);
    // True when a stage runs and its step on show points at controls bound to `target`.
    static bool pointsAt(const std::string& target);
};

}  // namespace scenes::tutorial
