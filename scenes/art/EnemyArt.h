// EnemyArt: the pictures of the nine enemy kinds in the image library. Every frame of a kind
// shares one canvas size, so that the animator can swap frames on one sprite: wide enough on
// the right for the body that falls backwards and lies on the ground at the end of its death.
//
// Names: "enemy_{k}" (standing), "enemy_{k}_walk_{f}" and "enemy_{k}_attack_{f}" (f 0-3),
// "enemy_{k}_run_{f}" (f 0-3, the kinds that can run) and "enemy_{k}_death_{f}" (f 0-4, the
// last one lying down).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "scenes/art/EnemyLooks.h"

namespace scenes::art {

class EnemyArt {
public:
    static constexpr int kKinds = EnemyLooks::kKinds;

    // How a kind's sprite is placed: its size in world units and the pivot (the ground point
    // under the hips) as a fraction of the picture, (0, 0) bottom left.
    struct Placement {
        engine::Vec2 size;
        engine::Vec2 pivot;
        float height = 0;  // world units from the ground to the top of the standing figure
    };

    static Placement placement(int kind);
    static std::string imageName(int kind);
    // clip: "walk", "run", "attack" or "death".
    static std::string frameName(int kind, const std::string& clip, int frame);
    // True for the kinds drawn with a run cycle (the runner and the child).
    static bool hasRun(int kind) { return kind == 3 || kind == 5; }

    static engine::Bitmap draw(int kind, EnemyClip clip, int frame);
    // Registers a generator for every name above (cheap: nothing is drawn until shown).
    static void registerImages();
};

}  // namespace scenes::art
