// FieldDecor: the living bits of a battle field and its backdrop fit.
//   - Wanderers: crows picking at the rubble, rats scurrying along the bottom edge, scraps of
//     paper stirring in the wind; each drifts at random (Wanderer) and flips its picture as
//     it goes.
//   - The fitted background: a one-unit sprite stretched to the view by SpriteScaler (full
//     width, 1.75 view heights), the usual target of spawner.reference.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

namespace scenes {

enum class DecorKind { Crow, Rat, Paper };

struct DecorSpot {
    DecorKind kind;
    engine::Vec2 position;
};

class FieldDecor {
public:
    static constexpr int kDecorOrder = 1;
    static constexpr int kBackgroundOrder = -10;

    // Two crows along the far edge of the field, a rat and paper scraps along the near edge,
    // for the battle field seen by the 10-unit-high camera on the origin.
    static std::vector<DecorSpot> defaultSpots();

    // One wandering decoration per spot, under `parent` (or as roots). Objects are named
    // "crow", "rat" and "paper".
    static std::vector<engine::GameObject*> addWanderers(engine::World& world, engine::GameObject* parent,
                                                         const std::vector<DecorSpot>& spots = defaultSpots());

    // The object "background" at the origin: a sprite of one unit square showing `image`,
    // fitted to the view when it starts. The returned sprite is what the director's
    // `reference` shows the fight's backdrop in.
    static engine::SpriteRenderer& addFittedBackground(engine::World& world, engine::GameObject* parent,
                                                       const std::string& image);

    static std::string crowFrame(int i) { return "deco.crow." + std::to_string(i); }
    static std::string ratFrame(int i) { return "deco.rat." + std::to_string(i); }
    static std::string paperFrame(int i) { return "deco.paper." + std::to_string(i); }
    static void registerArt();
    static engine::Bitmap drawCrow(int frame);
    static engine::Bitmap drawRat(int frame);
    static engine::Bitmap drawPaper(int frame);
};

}  // namespace scenes
