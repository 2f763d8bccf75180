// BattleLayout: where things stand on the field of a fight, in world units (the camera shows
// x -8.89..8.89 and y -5..5). The barricade stands in the left third with the avatar and the
// squad behind it; the dead come in from the right edge along four lanes, lane 1 the farthest
// (highest on screen) and lane 4 the nearest. The background pictures draw the lanes at these
// heights.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace scenes::battle {

struct BattleLayout {
    static constexpr float kPixelsPerUnit = 72;
    static constexpr float kViewHalfWidth = 640.f / 72.f;
    static constexpr float kViewHalfHeight = 5;

    // Ground height of each lane (the feet of the dead), lane 1 first.
    static constexpr std::array<float, 4> kLaneY{1.2f, -0.4f, -2.0f, -3.6f};
    // The far edge of the field; above it is the town and the sky.
    static constexpr float kHorizonY = 2.2f;

    // Lanes run from just beyond the right edge to the front of the barricade.
    static constexpr float kLaneStartX = 9.4f;
    static constexpr float kLaneEndX = -2.75f;
    // The director's spot, where every enemy appears (off screen, right).
    static constexpr engine::Vec2 kSpawn{10.6f, -1.2f};

    // The barricade: its picture's bottom centre and its trigger box.
    static constexpr engine::Vec2 kBarricadeBase{-3.75f, -4.35f};
    static constexpr engine::Vec2 kBarricadeBoxCentre{-3.55f, -1.2f};
    static constexpr engine::Vec2 kBarricadeBoxSize{1.3f, 6.6f};

    // The avatar's start and the yard behind the barricade it may walk in.
    static constexpr engine::Vec2 kAvatarStart{-6.6f, -1.2f};
    static constexpr float kAvatarMinX = -8.3f, kAvatarMaxX = -5.5f;
    static constexpr float kAvatarMinY = -4.1f, kAvatarMaxY = 1.2f;

    // The squad stands right behind the barricade, one member on each lane. A member's range
    // runs along its own lane from the muzzle (at most 0.9 in front of the feet) to about the
    // right edge of the view, so that walkers still off screen are not shot at, and is lower
    // than the lanes' spacing.
    static constexpr float kSurvivorX = -4.95f;
    static constexpr float kSurvivorRange = kViewHalfWidth - kSurvivorX - 0.9f;
    static constexpr float kSurvivorRangeHeight = 1.3f;

    // Battle spots (trap cells): row r on lane r + 1, column 0 nearest the barricade.
    static constexpr float kSpotFirstX = -1.75f;
    static constexpr float kSpotStepX = 1.85f;

    static constexpr float spotX(int column) { return kSpotFirstX + kSpotStepX * static_cast<float>(column); }
    // World to reference pixels (the camera sits at the origin).
    static constexpr engine::Vec2 toScreen(engine::Vec2 w) {
        return {640.f + w.x * kPixelsPerUnit, 360.f - w.y * kPixelsPerUnit};
    }
};

}  // namespace scenes::battle
