// BattleTraps: the trap templates of a fight and the field they lie on.
//
//   const scenes::TrapField field = scenes::BattleTraps::addTrapField(world, nullptr, layout);
//   collect.bind(...)  // see bindSaveData
//
// Templates (named as Traps::SaveData expects; a placed copy is "<name>(Clone)"):
//   "gas cylinder"  UniversTraps.vzriv; a projectile sets it off: a gas fireball that hurts
//                   every enemy in kGasBlastRadius for half a second (Uron_lovuski).
//   "mine_0"        UniversTraps.mine; the first enemy sets it off: a blast of
//                   kMineBlastRadius (Uron_lovuski).
//   "pentagram1"    UniversTraps.zvezda; the first enemy vanishes in a column of light.
//   "trap part 1"   UniversTraps.trap; the open jaws ("jaws", part_trap) go and the closed
//                   ones ("closed", anim) hold the first enemy for good.
// Every effect is a child named by its role, inactive until the trap goes off.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Template.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

class Traps;

namespace scenes {

struct TrapTemplates {
    engine::TemplatePtr gas;
    engine::TemplatePtr mina;
    engine::TemplatePtr zvezda;
    engine::TemplatePtr kapkan;
};

// Where the twenty battle spots lie: row r on the ground of lane r + 1 (the walkers' feet),
// column c at columnX[c], column 0 nearest the barricade. The defaults are the battle
// field's lanes.
struct TrapFieldLayout {
    std::array<float, 4> rowY{1.2f, -0.4f, -2.0f, -3.6f};
    std::array<float, 5> columnX{-1.75f, 0.1f, 1.95f, 3.8f, 5.65f};
};

struct TrapField {
    Traps* traps = nullptr;  // on the object "traps"
    // The spots, [row][column], named "<row>_<column>".
    std::array<std::array<engine::GameObject*, 5>, 4> spots{};
};

class BattleTraps {
public:
    // Damage per physics step of the blasts (50 steps a second, for about half a second).
    static constexpr int kMineBlastDamage = 9;
    static constexpr int kGasBlastDamage = 12;
    static constexpr float kMineBlastRadius = 0.9f;
    static constexpr float kGasBlastRadius = 1.5f;
    // Traps lie on the ground under the walkers; effects show over them.
    static constexpr int kTrapOrder = 1;
    static constexpr int kEffectOrder = 8;

    // The four templates; registers their art and sounds.
    static TrapTemplates makeTemplates();

    // The twenty spots (under `parent`, or as roots) and the object "traps" with its Traps
    // component, holding the four templates. Build it inside the scene builder: the traps
    // of the plan are placed when Traps starts.
    static TrapField addTrapField(engine::World& world, engine::GameObject* parent, const TrapFieldLayout& layout = {});

    // Binds "Traps.SaveData" on `button`. Call it before binding the director's leaving
    // handler, so that the button's binding reads "Traps.SaveData+spawner.Nextscene" and the
    // armed traps are written back before the director saves the record.
    static void bindSaveData(engine::Button& button, Traps& traps);
};

}  // namespace scenes
