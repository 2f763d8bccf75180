// FightLayers: the collision layers of the fight's trigger shapes, and which layers each one
// touches. Only pairs that some component reacts to are made:
//   enemy       projectiles, traps, blasts, the barricade, the avatar, survivors' ranges
//   projectile  enemies, traps (a shot sets off a gas cylinder), the end zones
//   trap        enemies, projectiles
//   blast       enemies (explosions and a trap's blast hurt walkers only)
//   barricade, avatar, range   enemies
//   end zone    projectiles (shots die at the screen's edge)
// Enemies never pair with enemies: walkers crowd a lane without a single contact. Every mask
// keeps the engine's default layer, so a shape a scene forgot to place still meets everything.
#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace scenes::battle {

class FightLayers {
public:
    enum Layer : uint16_t {
        kDefault = 0x0001,
        kEnemy = 0x0002,
        kProjectile = 0x0004,
        kTrap = 0x0008,
        kBlast = 0x0010,
        kBarricade = 0x0020,
        kAvatar = 0x0040,
        kRange = 0x0080,
        kEndZone = 0x0100,
    };

    static constexpr uint16_t touches(Layer layer) {
        switch (layer) {
            case kEnemy:
                return kDefault | kProjectile | kTrap | kBlast | kBarricade | kAvatar | kRange;
            case kProjectile:
                return kDefault | kEnemy | kTrap | kEndZone;
            case kTrap:
                return kDefault | kEnemy | kProjectile;
            case kEndZone:
                return kDefault | kProjectile;
            case kBlast:
            case kBarricade:
            case kAvatar:
            case kRange:
                return kDefault | kEnemy;
            case kDefault:
                break;
        }
        return 0xFFFF;
    }

    // Puts the shape on `layer`, touching what that layer touches.
    static void put(engine::Collider2D& shape, Layer layer) {
        shape.layer = layer;
        shape.mask = touches(layer);
    }
};

}  // namespace scenes::battle
