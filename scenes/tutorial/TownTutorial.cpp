/*
 * Builds the two guided stages of the town and shows the player which control to press. build()
 * makes an object for each stage and, under it, one for each step with a step view, a pointer and
 * a hint bubble. While a step is on show, the pointer's Update looks for a visible control bound
 * to the step's target, stores its rectangle and places the bubble; draw() works from that stored
 * result, so it shows nothing until Update has found a target. pointsAt() starts from the handler
 * instead and asks which target the current step names.
 */
#include "scenes/tutorial/TownTutorial.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/boot/SceneIds.h"
#include "game/localization/LocalizedLabel.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialStageView.h"
#include "game/tutorial/TutorialView.h"

namespace scenes::tutorial {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Project::Meta::Tutorial::Services::TutorialHandler;
using Project::Meta::Tutorial::Services::TutorialStageType;
using Project::UI::Meta::Tutorial::TutorialStageView;
using Project::UI::Meta::Tutorial::TutorialStepView;
using Project::UI::Meta::Tutorial::TutorialView;

namespace {

constexpr Color kPointer = Color::rgb(0xFF, 0xD8, 0x3A);
constexpr float kBubbleW = 420, kBubbleH = 64;

struct Step {
    const char* target;
    const char* hintKey;
};

const std::vector<Step> kUpWeapon = {
    {"WeaponShopPanel.Open", "tutorial_open_shop"},          {"Upgrade_weapon.UpgradeGun", "tutorial_upgrade_gun"},
    {"LoadoutPanel.Open", "tutorial_open_loadout"},          {"Chose_Weapon.ChangeWeapon", "tutorial_change_slot"},
    {"Chose_Weapon.ChooseWeapon", "tutorial_choose_weapon"}, {"Townscript.StartBattle", "tutorial_to_fight"},
    {"CardLevelView.StartLevel", "tutorial_pick_level"}};
const std::vector<Step> kTraps = {{"PlannerPanel.Open", "tutorial_open_planner"},
                                  {"Traps_city_plan.ButtonCheck", "tutorial_lay_trap"},
                                  {"Townscript.StartBattle", "tutorial_to_fight"},
                                  {"CardLevelView.StartLevel", "tutorial_pick_level"}};

// Makes the stage and its steps hidden, and appends them in the order of the list, which is the
// order they are meant to be played in. Any type but UpWeapon gets the object name Traps.
void stage(TutorialView& view, TutorialStageType type, const std::vector<Step>& steps) {
    engine::World& world = view.world();
    GameObject& stageObject =
        world.createObject(type == TutorialStageType::UpWeapon ? "UpWeapon" : "Traps", &view.gameObject());
    auto& stageView = stageObject.addComponent<TutorialStageView>();
    stageView.stageType = type;
    for (size_t i = 0; i < steps.size(); ++i) {
        GameObject& stepObject = world.createObject("Step" + std::to_string(i + 1), &stageObject);
        // The step view and the pointer must share one object: pointsAt() finds the pointer by
        // asking the step's object for it.
        auto& step = stepObject.addComponent<TutorialStepView>();
        auto& pointer = stepObject.addComponent<TutorialPointer>();
        // The overlay spans the whole screen so that it can draw around a control anywhere. It and
        // the bubble are no raycast targets, since they would otherwise stand between the player's
        // tap and the control.
        pointer.rect = engine::Canvas::kScreen;
        pointer.raycastTarget = false;
        pointer.target = steps[i].target;
        engine::Image& bubble = engine::UiFactory::panel(stepObject, "Hint", {430, 560, kBubbleW, kBubbleH},
                                                         Color::rgb(0x1A, 0x20, 0x2C, 0xF0), 16);
        bubble.raycastTarget = false;
        engine::TextStyle style;
        style.size = 22;
        style.wrap = true;
        style.bold = true;
        style.color = Color::white();
        engine::Label& hint =
            engine::UiFactory::label(bubble.gameObject(), "Text", {14, 4, kBubbleW - 28, kBubbleH - 8}, "", style);
        hint.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>().key = steps[i].hintKey;
        pointer.bubble = &bubble;
        stepObject.setActive(false);
        stageView.steps.push_back(&step);
    }
    stageObject.setActive(false);
    view.stages.push_back(&stageView);
}

}  // namespace

// A control bound to `target`, or to it with arguments ("Traps_city_plan.ButtonCheck(7)"
// for "Traps_city_plan.ButtonCheck"), as the whole binding or one of its "+" parts.
static bool boundTo(const engine::UiControl& c, const std::string& target) {
    // An exact match is settled here; the loop below is for bindings that carry arguments.
    if (c.hasBinding(target)) return true;
    const std::string& b = c.binding;
    // For "A.B+Traps_city_plan.ButtonCheck(7)" the first part fails, start moves to 4, and the
    // second part matches because "(" follows the target. After the last part start is size + 1,
    // which ends the loop.
    for (size_t start = 0; start <= b.size();) {
        size_t end = b.find('+', start);
        if (end == std::string::npos) end = b.size();
        const std::string_view part(b.data() + start, end - start);
        // Requiring "(" right after the target keeps a longer name with the same beginning from
        // matching, and the size test keeps that index inside the part.
        if (part.size() > target.size() && part.substr(0, target.size()) == target && part[target.size()] == '(')
            return true;
        start = end + 1;
    }
    return false;
}

bool TutorialPointer::targetRect(Rect& out) const {
    // The last such control that a tap would reach (a locked level card's cover takes the
    // tap, so on the level map this is the open level); else the first one on show.
    const engine::UiSystem& ui = world().ui();
    engine::UiControl* first = nullptr;
    engine::UiControl* reachable = nullptr;
    for (engine::UiControl* c : ui.visibleControls()) {
        if (!boundTo(*c, target)) continue;
        if (!first) first = c;
        // Only the centre is tested, so a control covered there counts as out of reach even if its
        // edges are free. Later matches replace earlier ones.
        if (ui.controlAt(c->screenRect().center()) == c) reachable = c;
    }
    engine::UiControl* chosen = reachable ? reachable : first;
    if (!chosen) return false;
    out = chosen->screenRect();
    return true;
}

void TutorialPointer::Update() {
    engine::UiElement* b = bubble.get();
    // The town's steps lead through the town: a step left on show when the player goes to a
    // fight or the world map waits there, out of sight, until the player is back.
    const bool inTown = world().sceneIndex() == SceneIds::kTown;
    if (b) b->gameObject().setActive(inTown);
    // Outside the town the search is skipped and the flag turns false, which also stops draw().
    _hasTarget = inTown && targetRect(_target);
    if (!b || !inTown) return;
    if (!_hasTarget) {
        b->rect = {640 - kBubbleW / 2, 520, kBubbleW, kBubbleH};
        return;
    }
    // Right of a target at the left edge, else below it (above when there is no room).
    if (_target.x + _target.w < 320) {
        // The 86 pixels leave room for the sideways arrow, whose tail reaches at most 8 + 4 + 68 =
        // 80 pixels from the target.
        b->rect = {_target.x + _target.w + 86, _target.y + _target.h / 2 - kBubbleH / 2, kBubbleW, kBubbleH};
        return;
    }
    const float below = _target.y + _target.h + 70;
    // A target from y 540 to 600 gives below = 670, and 670 + 64 = 734 does not fit, so the bubble
    // goes above at 540 - 70 - 64 = 406.
    const float y = below + kBubbleH < 716 ? below : _target.y - 70 - kBubbleH;
    // Centred on the target but kept on screen: a target centred at 1200 would give 990 and is
    // held at 1276 - 420 = 856.
    const float x = std::clamp(_target.x + _target.w / 2 - kBubbleW / 2, 4.f, 1276.f - kBubbleW);
    b->rect = {x, std::clamp(y, 4.f, 716.f - kBubbleH), kBubbleW, kBubbleH};
}

void TutorialPointer::draw(engine::Painter& painter, const Rect& /*screen*/) const {
    if (!_hasTarget) return;
    // Swings between 0 and 1 about once a second, so the ring stands 4 to 8 pixels off the target.
    // Unscaled time keeps it moving when game time is slowed or stopped.
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(world().time().unscaledTime) * 6.f);
    const float grow = 4 + 4 * pulse;
    const Rect ring{_target.x - grow, _target.y - grow, _target.w + 2 * grow, _target.h + 2 * grow};
    painter.drawRect(ring, Color::rgb(0x1A, 0x16, 0x14, 0xC0), 7);
    painter.drawRect(ring, kPointer, 4);
    // Recognises the placement chosen in Update by the bubble's position: only the left-edge case
    // puts it wholly to the right of the target.
    if (bubble.get() && bubble->rect.x > _target.x + _target.w) {
        // An arrow from the bubble on the right.
        const Vec2 tip{ring.x + ring.w + 4, _target.y + _target.h / 2};
        const Vec2 tail{tip.x + 60 + 8 * pulse, tip.y};
        // The wide dark pass comes first and the narrower bright one over it, which leaves a dark
        // outline.
        for (auto [thick, ink] : {std::pair{12.f, Color::rgb(0x1A, 0x16, 0x14)}, std::pair{7.f, kPointer}}) {
            painter.drawLine(tail, tip, ink, thick);
            painter.drawLine(tip, {tip.x + 18, tip.y - 16}, ink, thick);
            painter.drawLine(tip, {tip.x + 18, tip.y + 16}, ink, thick);
        }
        return;
    }
    // An arrow from the bubble's side to the target.
    const bool fromBelow = bubble.get() && bubble->rect.y > _target.y;
    const float tipY = fromBelow ? ring.y + ring.h + 4 : ring.y - 4;
    // Flips the tail and both barbs together, so one set of lines serves an arrow from below and
    // one from above.
    const float dir = fromBelow ? 1.f : -1.f;
    const Vec2 tip{_target.x + _target.w / 2, tipY};
    const Vec2 tail{tip.x, tip.y + dir * (52 + 8 * pulse)};
    for (auto [thick, ink] : {std::pair{12.f, Color::rgb(0x1A, 0x16, 0x14)}, std::pair{7.f, kPointer}}) {
        painter.drawLine(tail, tip, ink, thick);
        painter.drawLine(tip, {tip.x - 16, tip.y + dir * 18}, ink, thick);
        painter.drawLine(tip, {tip.x + 16, tip.y + dir * 18}, ink, thick);
    }
}

void TownTutorial::build(TutorialView& view) {
    // The sorting order is set only on a canvas added here; a view that already has one keeps its
    // own. The stages are appended, so a second call on the same view would double them.
    if (!view.gameObject().getComponent<engine::Canvas>())
        view.gameObject().addComponent<engine::Canvas>().sortingOrder = 50;
    stage(view, TutorialStageType::UpWeapon, kUpWeapon);
    stage(view, TutorialStageType::Traps, kTraps);
}

bool TownTutorial::pointsAt(const std::string& target) {
    TutorialHandler* handler = TutorialHandler::Single.get();
    if (!handler || handler->currentStage() == TutorialStageType::Empty) return false;
    TutorialView* view = handler->tutorialView.get();
    TutorialStageView* stage = view ? view->currentStageView() : nullptr;
    TutorialStepView* step = stage ? stage->CurrentStep() : nullptr;
    const TutorialPointer* pointer = step ? step->gameObject().getComponent<TutorialPointer>() : nullptr;
    // Compares the whole name, without the allowance for arguments that boundTo() makes, so
    // callers pass it as written in the step lists.
    return pointer && pointer->target == target;
}

}  // namespace scenes::tutorial
