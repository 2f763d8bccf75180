// SurvivorSquad: the four survivor objects of a battle scene, one per squad position, all
// inactive until the director brings out the manned ones (spawner.People).
//
//   const auto squad = scenes::SurvivorSquad::addSurvivors(world, field, layout);
//   for (std::size_t p = 0; p < 4; ++p) director.People[p] = squad[p];
//
// Survivor k is named "survivor<k>" and stands with its feet at layout.positions[k] (its
// lane), facing right. Its range is a box from its muzzle along its lane, `rangeLength` long and
// `rangeHeight` high, so it fires only at walkers of its own lane. Children: "weapon" (the gun,
// hidden when it flees) with "firepoint" at the muzzle.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct SurvivorLayout {
    // Where each squad member's feet are: behind the barricade, one per lane (lane k + 1,
    // at the lane's ground height).
    std::array<engine::Vec2, 4> positions{engine::Vec2{-4.95f, 1.2f}, engine::Vec2{-4.95f, -0.4f},
                                          engine::Vec2{-4.95f, -2.0f}, engine::Vec2{-4.95f, -3.6f}};
    // The range reaches from the muzzle to about the right edge of the view, so that walkers
    // still off screen are not shot at.
    float rangeLength = 13.2f;
    // Centred on the muzzle's height; less than the lanes' spacing, so only the own lane.
    float rangeHeight = 1.3f;
    int sortingOrder = 6;
};

// A squad member's gun, by squad position.
struct SurvivorGun {
    int damage;
    float fireRate;  // shots per second, before the random pause of up to a second
    int magazin;
    float time_reload;  // seconds
};

class SurvivorSquad {
public:
    // The ranger's rifle, the mechanic's shotgun, the medic's submachine gun, the veteran's
    // pistol. A squad helps hold its lanes but does not hold them alone: it is lost with a
    // lost fight and only found again in houses, so a fight must stay winnable without it.
    static constexpr std::array<SurvivorGun, 4> kGuns{
        {{35, 0.8f, 5, 2.5f}, {48, 0.6f, 4, 3.f}, {14, 3.f, 20, 2.5f}, {20, 1.5f, 8, 1.5f}}};

    // Builds the four survivors under `parent`; `bullet` is their projectile (empty: the
    // survivors' own tracer, BattleEffects::makeSurvivorShotTemplate).
    static std::array<engine::GameObject*, 4> addSurvivors(engine::World& world, engine::GameObject& parent,
                                                           const SurvivorLayout& layout = {},
                                                           engine::TemplatePtr bullet = {});
};

}  // namespace scenes
