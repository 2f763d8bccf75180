// TrapArt: the pictures and sounds of the battle traps and their effects, drawn and
// synthesised by code on first use (ImageLibrary / SoundLibrary generators):
//   traps    a red gas cylinder, an olive disc mine, a glowing pentagram scratched into the
//            ground, a steel bear trap (open, and closed for a sprung one);
//   effects  a dirt-and-fire mine blast, a bluish gas fireball, the star's violet light
//            column, blood splashes and hit sparks, and the survivors' tracer round.
// Each kind has its own silhouette and colour so that the five read apart at a glance.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace scenes {

class TrapArt {
public:
    static constexpr const char* kGas = "trap.gas";
    static constexpr const char* kMine = "trap.mine";
    static constexpr const char* kStar = "trap.star";
    static constexpr const char* kBearOpen = "trap.bear.open";
    static constexpr const char* kBearClosed = "trap.bear.closed";
    static constexpr const char* kTracer = "fx.tracer";

    // Frames of the effects, oldest first; each frame's image name from its index.
    static constexpr int kBlastFrames = 6;
    static constexpr int kGasBlastFrames = 6;
    static constexpr int kStarFlashFrames = 5;
    static constexpr int kBloodFrames = 3;
    static constexpr int kSparkFrames = 3;
    static std::string blastFrame(int i) { return "fx.blast." + std::to_string(i); }
    static std::string gasBlastFrame(int i) { return "fx.gasblast." + std::to_string(i); }
    static std::string starFlashFrame(int i) { return "fx.starflash." + std::to_string(i); }
    static std::string bloodFrame(int i) { return "fx.blood." + std::to_string(i); }
    static std::string sparkFrame(int i) { return "fx.spark." + std::to_string(i); }

    static constexpr const char* kGasSound = "trap.gas.blast";
    static constexpr const char* kMineSound = "trap.mine.blast";
    static constexpr const char* kStarSound = "trap.star.chime";
    static constexpr const char* kBearSound = "trap.bear.snap";

    // Registers every picture and sound above (generators; drawn on first use). Names that
    // are already registered are left alone.
    static void registerArt();

    // The pictures, for tools and tests.
    static engine::Bitmap drawGas();
    static engine::Bitmap drawMine();
    static engine::Bitmap drawStar();
    static engine::Bitmap drawBearTrap(bool closed);
    static engine::Bitmap drawBlast(int frame, bool gas);
    static engine::Bitmap drawStarFlash(int frame);
    static engine::Bitmap drawBlood(int frame);
    static engine::Bitmap drawSpark(int frame);
    static engine::Bitmap drawTracer();
};

}  // namespace scenes
