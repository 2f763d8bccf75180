// SurvivorArt: the four squad members, drawn by code on first use, each told apart at a
// glance by outfit, headgear and gun:
//   0 the ranger    green field jacket, wide brown hat, long rifle
//   1 the mechanic  orange overalls, yellow hard hat, pump shotgun
//   2 the medic     pale blue scrubs with a red cross, red bandana, submachine gun
//   3 the veteran   grey greatcoat, olive helmet, pistol
// Per survivor: two idle frames (breathing, facing the lanes on the right), two run frames
// (fleeing to the left, gun gone), and the gun at rest, firing and lowered for the reload.
// Also the four shot sounds.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace scenes {

class SurvivorArt {
public:
    static constexpr int kCount = 4;

    // Body canvas in pixels and the size it is shown at in world units.
    static constexpr int kBodyWidth = 64;
    static constexpr int kBodyHeight = 96;
    static constexpr engine::Vec2 kBodySize{0.9f, 1.35f};
    // Gun canvas in pixels and its world size.
    static constexpr int kGunWidth = 64;
    static constexpr int kGunHeight = 24;
    static constexpr engine::Vec2 kGunSize{0.9f, 0.3375f};

    static std::string idleFrame(int survivor, int frame) { return name(survivor, "idle", frame); }
    static std::string runFrame(int survivor, int frame) { return name(survivor, "run", frame); }
    static std::string gun(int survivor) { return "survivor" + std::to_string(survivor) + ".gun"; }
    static std::string gunFiring(int survivor) { return gun(survivor) + ".fire"; }
    static std::string gunReloading(int survivor) { return gun(survivor) + ".reload"; }
    static std::string shotSound(int survivor) { return "survivor" + std::to_string(survivor) + ".shot"; }

    // The body's pivot: its feet (the sprite stands on its object's position).
    static constexpr engine::Vec2 kBodyPivot{0.5f, 4.f / kBodyHeight};
    // Where the gun sits and where its muzzle is, in world units: the hand relative to the
    // feet, the grip and the muzzle relative to the gun's centre.
    static engine::Vec2 handOffset();
    static engine::Vec2 gripOffset();
    static engine::Vec2 muzzleOffset(int survivor);

    // Registers every survivor's pictures and sounds (generators; names already there stay).
    static void registerArt();

    static engine::Bitmap drawIdle(int survivor, int frame);
    static engine::Bitmap drawRun(int survivor, int frame);
    // pose: 0 at rest, 1 firing (muzzle flash), 2 lowered for the reload.
    static engine::Bitmap drawGun(int survivor, int pose);

private:
    static std::string name(int survivor, const char* clip, int frame) {
        return "survivor" + std::to_string(survivor) + "." + clip + std::to_string(frame);
    }
};

}  // namespace scenes
