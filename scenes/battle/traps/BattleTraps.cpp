/*
 * Builds the four trap templates and lays out the grid of spots they are placed on. Each template
 * has a root with a trigger box, a sound and a UniversTraps, plus a hidden child that UniversTraps
 * reaches through `anim`. The gas and mine children also carry a damage circle, while the other
 * two are pictures only. The field gives the templates to one Traps component, which places the
 * planned traps when it starts.
 */
#include "scenes/battle/traps/BattleTraps.h"

#include "engine/ui/Bind.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/battle/Traps.h"
#include "game/battle/UniversTraps.h"
#include "game/battle/Uron_lovuski.h"
#include "scenes/art/TrapArt.h"
#include "scenes/battle/FightLayers.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {

engine::SpriteRenderer& sprite(GameObject& o, const std::string& image, Vec2 size, int order,
                               Vec2 pivot = {0.5f, 0.5f}) {
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.image = image;
    s.size = size;
    s.sortingOrder = order;
    s.pivot = pivot;
    return s;
}

// Collects the names of frames 0 to count - 1. effect() reads the first one unchecked, so `count`
// must be at least 1.
std::vector<std::string> frames(int count, std::string (*name)(int)) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(name(i));
    return out;
}

// A one-shot effect child, inactive until its trap goes off; it plays once when shown.
GameObject& effect(GameObject& trap, const char* name, std::vector<std::string> clip, float fps, Vec2 size,
                   Vec2 offset) {
    engine::World& world = trap.world();
    GameObject& fx = world.createObject(name, &trap);
    fx.transform().setLocalPosition({offset, 0});
    sprite(fx, clip.front(), size, BattleTraps::kEffectOrder);
    fx.addComponent<engine::Animator>().addClip("play", std::move(clip), fps, false);
    // Hidden already here, before blast() adds the circle and the damage, so a blast cannot hurt
    // anyone until its trap shows it.
    fx.setActive(false);
    return fx;
}

// Turns an effect into a damaging area. The damage applies per physics step: at 50 steps a second,
// the gas blast's 12 comes to about 300 for an enemy that stays inside for half a second.
void blast(GameObject& fx, float radius, int damage) {
    auto& shape = fx.addComponent<engine::CircleCollider2D>();
    shape.radius = radius;
    battle::FightLayers::put(shape, battle::FightLayers::kBlast);
    fx.addComponent<Uron_lovuski>().damage = damage;
}

// Adds the parts shared by the four traps. The returned component has no kind yet: the caller sets
// exactly one of vzriv, mine, zvezda and trap, and points `anim` at the child to show.
UniversTraps& trapRoot(GameObject& root, const char* sound, Vec2 shape, Vec2 shapeOffset) {
    auto& box = root.addComponent<engine::BoxCollider2D>();
    box.size = shape;
    box.offset = shapeOffset;
    battle::FightLayers::put(box, battle::FightLayers::kTrap);
    root.addComponent<engine::AudioSource>().clip = sound;
    return root.addComponent<UniversTraps>();
}

}  // namespace

TrapTemplates BattleTraps::makeTemplates() {
    TrapArt::registerArt();
    TrapTemplates t;
    // The blasts last as long as the trap stays after going off: 6 frames at 12 a second.
    t.gas = engine::makeTemplate(Traps::kGasName, [](GameObject& root) {
        // The cylinder stands on its spot, as tall as a walker's chest: a shot along the
        // lane at a gun's height goes through its body and sets it off.
        sprite(root, TrapArt::kGas, {0.56f, 0.84f}, kTrapOrder, {0.5f, 0.08f});
        // The box reaches from 0.03 below the spot to 0.83 above it, about the height of the
        // picture. A flat box like the mine's would let shots pass over it.
        UniversTraps& trap = trapRoot(root, TrapArt::kGasSound, {0.44f, 0.86f}, {0, 0.4f});
        trap.vzriv = true;
        // The picture is 3.3 units wide and the damage circle 3 units, so the drawn fire reaches
        // 0.15 past the real edge on each side.
        GameObject& fx = effect(root, "blast", frames(TrapArt::kGasBlastFrames, &TrapArt::gasBlastFrame), 12,
                                {kGasBlastRadius * 2.2f, kGasBlastRadius * 2.2f}, {0, 0.2f});
        blast(fx, kGasBlastRadius, kGasBlastDamage);
        trap.anim = &fx;
    });
    t.mina = engine::makeTemplate(Traps::kMineName, [](GameObject& root) {
        sprite(root, TrapArt::kMine, {0.8f, 0.44f}, kTrapOrder);
        UniversTraps& trap = trapRoot(root, TrapArt::kMineSound, {0.6f, 0.36f}, {});
        trap.mine = true;
        // Drawn 2.16 units wide around a damage circle of 1.8.
        GameObject& fx = effect(root, "blast", frames(TrapArt::kBlastFrames, &TrapArt::blastFrame), 12,
                                {kMineBlastRadius * 2.4f, kMineBlastRadius * 2.4f}, {0, 0.3f});
        blast(fx, kMineBlastRadius, kMineBlastDamage);
        trap.anim = &fx;
    });
    t.zvezda = engine::makeTemplate(Traps::kStarName, [](GameObject& root) {
        sprite(root, TrapArt::kStar, {0.9f, 0.49f}, kTrapOrder);
        UniversTraps& trap = trapRoot(root, TrapArt::kStarSound, {0.6f, 0.36f}, {});
        trap.zvezda = true;
        // No blast() here: the flash has neither collider nor damage. At 1.12 tall and raised by
        // 0.5, its foot stays on the star.
        trap.anim = &effect(root, "flash", frames(TrapArt::kStarFlashFrames, &TrapArt::starFlashFrame), 10,
                            {0.72f, 1.12f}, {0, 0.5f});
    });
    t.kapkan = engine::makeTemplate(Traps::kBearTrapName, [](GameObject& root) {
        UniversTraps& trap = trapRoot(root, TrapArt::kBearSound, {0.5f, 0.34f}, {});
        trap.trap = true;
        // The open jaws are a child, not a sprite on the root, so they can disappear while the
        // root and its UniversTraps stay.
        GameObject& jaws = root.world().createObject("jaws", &root);
        sprite(jaws, TrapArt::kBearOpen, {0.88f, 0.56f}, kTrapOrder);
        trap.part_trap = &jaws;
        // The closed jaws grip the walker's feet: they draw over it.
        GameObject& closed = root.world().createObject("closed", &root);
        // A still picture without an Animator, at order 7, over the open jaws at 1 and under the
        // blasts at 8.
        sprite(closed, TrapArt::kBearClosed, {0.88f, 0.56f}, kEffectOrder - 1);
        closed.setActive(false);
        trap.anim = &closed;
    });
    return t;
}

TrapField BattleTraps::addTrapField(engine::World& world, GameObject* parent, const TrapFieldLayout& layout) {
    TrapField field;
    const TrapTemplates templates = makeTemplates();
    // The spots and the templates are made in one build, so both are there when Traps starts and
    // places the plan.
    world.build([&] {
        // The layout and the result have fixed sizes of 4 rows and 5 columns and are indexed
        // without a check, so kRows and kColumns must not grow past them alone.
        for (int r = 0; r < Traps::kRows; ++r) {
            for (int c = 0; c < Traps::kColumns; ++c) {
                GameObject& spot = world.createObject(Traps::SpotName(r, c), parent);
                // This sets a world position even under a parent, so the layout is in world units.
                // Row 2, column 3 lies at (3.8, -2) by default.
                spot.transform().setPosition(
                    {layout.columnX[static_cast<std::size_t>(c)], layout.rowY[static_cast<std::size_t>(r)], 0});
                field.spots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = &spot;
            }
        }
        GameObject& holder = world.createObject("traps", parent);
        Traps& traps = holder.addComponent<Traps>();
        traps.gas = templates.gas;
        traps.mina = templates.mina;
        traps.zvezda = templates.zvezda;
        traps.kapkan = templates.kapkan;
        field.traps = &traps;
    });
    return field;
}

void BattleTraps::bindSaveData(engine::Button& button, Traps& traps) {
    engine::bind<&Traps::SaveData>(button, traps);
}

}  // namespace scenes
