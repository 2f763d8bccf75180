/*
 * Draws the fight's field at a reduced scale and puts the planner's buttons on it, so that each
 * button lies where its trap or survivor stands in battle. Positions come from the battle layout
 * through onField, which keeps plan and fight in step when the layout changes. A Traps_city_plan
 * component receives the buttons, toggles, counters and pictures as they are made, and presses go
 * to it with the cell's index. A live view keeps the backdrop and barricade in line with the
 * progress record while the panel is open.
 */
#include "scenes/town/PlannerPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/Barricada.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/town/Traps_city_plan.h"
#include "game/town/Upgrade_barricade.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BarricadeArt.h"
#include "scenes/art/TrapArt.h"
#include "scenes/battle/BattleLayout.h"
#include "scenes/town/TownPanelParts.h"
#include "scenes/town/TownScreenArt.h"

namespace scenes::town {

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using engine::Vec2;
using L = scenes::battle::BattleLayout;
using P = TownPanelParts;
using Corvane::Core::Progress::ProcessingProgress;

namespace {

// The field is the fight's 1280 x 720 view at this scale.
constexpr float kScale = 0.578f;
// About 739.84 x 416.16 units. On the 1060 x 500 sheet this leaves a column of some 296 units
// beside the field and room for the hint under it.
constexpr Vec2 kField{1280 * kScale, 720 * kScale};
constexpr Vec2 kCell{72, 54};
constexpr Vec2 kSquadCell{44, 56};

// Takes a battle world position to a point inside the field frame: toScreen gives view pixels and
// the scale shrinks them, so view point (640, 360) lands at (369.92, 208.08).
Vec2 onField(Vec2 world) {
    const Vec2 s = L::toScreen(world);
    return {s.x * kScale, s.y * kScale};
}

// One row of the kind list. A row's position is also its index in toggles and counters, so a
// change of order must be repeated where these are assigned to the plan.
struct Kind {
    const char* name;     // the toggle's object name (its field)
    const char* counter;  // the stock label's
    const char* key;      // its caption
    // Null for the squad, which has no trap art; the squad's own picture is used then.
    const char* picture;
};

}  // namespace

void buildPlannerPanel(const TownPanel& panel) {
    art::BackgroundArt::registerImages();
    art::BarricadeArt::registerImages();
    TownScreenArt::registerImages();
    const Vec2 size{1060, 500};
    engine::GameObject& sheet = P::sheet(panel, size);
    auto& plan = sheet.addComponent<Traps_city_plan>();
    plan.none_image = TownScreenArt::cell(0);
    plan.gas_image = TownScreenArt::cell(1);
    plan.mine_image = TownScreenArt::cell(2);
    plan.zvezda_image = TownScreenArt::cell(3);
    plan.trap_image = TownScreenArt::cell(4);
    plan.people_image = TownScreenArt::squad(true);

    // The fight's field of the current town, with the barricade of the current level.
    engine::Image& fieldFrame = kit::plate(sheet, "Field", {0, 0, kField.x, kField.y}, P::kInset, 12);
    engine::Image& field = kit::picture(fieldFrame.gameObject(), "Lanes", {0, 0, kField.x, kField.y}, "");
    field.preserveAspect = false;
    const Vec2 base = onField(L::kBarricadeBase);
    // World units times pixels per unit give the size in the fight, and kScale brings it down to
    // the panel.
    const Vec2 barricadeSize{art::BarricadeArt::kWidth * L::kPixelsPerUnit * kScale,
                             art::BarricadeArt::kHeight * L::kPixelsPerUnit * kScale};
    // The base point is the middle of the barricade's bottom edge, so the rect starts half a width
    // to its left and a full height above it.
    engine::Image& barricade =
        kit::picture(fieldFrame.gameObject(), "Barricade",
                     {base.x - barricadeSize.x / 2, base.y - barricadeSize.y, barricadeSize.x, barricadeSize.y}, "");
    barricade.preserveAspect = false;
    // Runs when the frame is shown and after each frame's update. Until a loaded record exists it
    // returns early and leaves the pictures as they are. Town and level are clamped first, so an
    // odd record still gives an existing picture: level 0 shows as level 1.
    P::live(fieldFrame.gameObject(), [fieldRef = engine::Ref<engine::Image>(&field),
                                      barRef = engine::Ref<engine::Image>(&barricade)] {
        ProcessingProgress* progress = ProcessingProgress::Single.get();
        if (!progress || !progress->isLoaded()) return;
        if (engine::Image* f = fieldRef.get())
            f->image =
                art::BackgroundArt::imageName(std::clamp(progress->Location(), 0, art::BackgroundArt::kTowns - 1), 0);
        if (engine::Image* b = barRef.get())
            b->image = art::BarricadeArt::imageName(
                Barricada::PictureIndex(std::clamp(progress->upgrade_barricade(), 1, Upgrade_barricade::kMaxLevel)));
    });

    // Trap cell k on the battle spot of row k / 5 (lane k / 5 + 1), column k % 5.
    for (int k = 0; k < Traps_city_plan::kCells; ++k) {
        // Cells are numbered along the rows: with five columns, cell 7 is row 1, column 2.
        const int row = k / Traps_city_plan::kColumns;
        const int column = k % Traps_city_plan::kColumns;
        const Vec2 at = onField({L::spotX(column), L::kLaneY[static_cast<std::size_t>(row)]});
        engine::Button& cell = kit::button(fieldFrame.gameObject(), "Nums_" + std::to_string(k),
                                           Rect::centered(at, kCell.x, kCell.y), "", Color::white());
        cell.image = plan.none_image;
        engine::bind<&Traps_city_plan::ButtonCheck>(cell, plan, k);
        plan.Nums[static_cast<std::size_t>(k)] = &cell;
    }
    // Squad position k right behind the barricade on lane k + 1, standing on the lane.
    for (int k = 0; k < Traps_city_plan::kSquadCells; ++k) {
        const Vec2 feet = onField({L::kSurvivorX, L::kLaneY[static_cast<std::size_t>(k)]});
        // Feet are the middle of the cell's bottom edge, lowered by 8 units: for a lane at y = 200
        // the 56-unit cell runs from 152 to 208.
        engine::Button& cell = kit::button(
            fieldFrame.gameObject(), "Nums2_" + std::to_string(k),
            {feet.x - kSquadCell.x / 2, feet.y - kSquadCell.y + 8, kSquadCell.x, kSquadCell.y}, "", Color::white());
        cell.image = TownScreenArt::squad(false);
        plan.people_images[static_cast<std::size_t>(k)] = TownScreenArt::squadMember(k);
        engine::bind<&Traps_city_plan::ButtonCheckpeople>(cell, plan, k);
        plan.Nums2[static_cast<std::size_t>(k)] = &cell;
    }
    plan.none_image = TownScreenArt::cell(0);
    kit::text(sheet, "Hint", {0, kField.y + 10, kField.x, 70}, "plan_hint", P::left(TextRole::Note, Look::kMuted));

    // The kinds: a toggle each with the trap's picture, its name and the stock held.
    const float x = kField.x + 24;
    const float w = size.x - x;
    auto& group = sheet.addComponent<engine::ToggleGroup>();
    // Pressing the active kind again turns it off, so the planner can have no kind selected.
    group.allowSwitchOff = true;
    const Kind kinds[] = {
        {"gasbaloon_toggle", "ui_gasbaloon", "plan_gas", TrapArt::kGas},
        {"mine_toggle", "ui_mine", "plan_mine", TrapArt::kMine},
        {"zvezda_toggle", "ui_zvezda", "plan_star", TrapArt::kStar},
        {"trap_toggle", "ui_trap", "plan_bear", TrapArt::kBearOpen},
        {"People_toggle", "ui_People", "plan_people", nullptr},
    };
    engine::Toggle* toggles[5] = {};
    engine::Label* counters[5] = {};
    for (int i = 0; i < 5; ++i) {
        const Kind& kind = kinds[i];
        // Toggles are 62 high at a step of 70; the fifth ends at 342, which clears the undo button
        // at 376.
        auto& toggle =
            engine::UiFactory::toggle(sheet, kind.name, {x, 70.f * static_cast<float>(i), w, 62}, "", false, &group);
        toggle.look = engine::Toggle::Look::Highlight;
        toggle.color = P::kTile;
        // The toggle's built-in label is hidden because the name is drawn separately, to the right
        // of the icon.
        if (engine::GameObject* caption = toggle.gameObject().findChild("Label")) caption->setActive(false);
        kit::picture(toggle.gameObject(), "Icon", {10, 6, 64, 50},
                     kind.picture ? kind.picture : TownScreenArt::squad(true));
        kit::text(toggle.gameObject(), "Name", {84, 0, w - 150, 62}, kind.key, P::left(TextRole::Body, Look::kText));
        counters[i] = &kit::label(toggle.gameObject(), kind.counter, {w - 70, 0, 56, 62}, "0",
                                  Look::style(TextRole::Number, Look::kGold, TextAlign::Right));
        toggles[i] = &toggle;
    }
    plan.gasbaloon_toggle = toggles[0];
    plan.mine_toggle = toggles[1];
    plan.zvezda_toggle = toggles[2];
    plan.trap_toggle = toggles[3];
    plan.People_toggle = toggles[4];
    plan.ui_gasbaloon = counters[0];
    plan.ui_mine = counters[1];
    plan.ui_zvezda = counters[2];
    plan.ui_trap = counters[3];
    plan.ui_People = counters[4];

    engine::Button& undo = kit::button(sheet, "RestartData", {x, size.y - 124, w, 56}, "town_undo", Look::kSteel, 24);
    engine::bind<&Traps_city_plan::RestartData>(undo, plan);
    engine::Button& close =
        kit::button(sheet, "SaveData", {x, size.y - 56, w, 56}, "town_save_close", Look::kAction, 24);
    // Also takes over the frame's own close control and its close callback, so the plan is saved
    // on those ways out too.
    bindSaveAndClose<&Traps_city_plan::SaveData>(close, panel, plan);
}

}  // namespace scenes::town
