// BackgroundArt: the field behind a fight, one for each town and level group, plus the first
// fight's. The four lanes are drawn into the ground at the heights the battle scene uses, so
// the player reads the road at a glance; the towns differ in place (river port, mill town,
// hill village, rail junction, factory district, coastal fortress) and the level groups of a
// town in the hour and the weather (day, dusk, night, storm).
//
// Names: "bg_town{t}_group{g}" (t 0-5, g 0-3) and "bg_first_fight" (the burning outskirts of
// the first fight), 1280 x 720 each, shown over the whole camera view; "yard_cover", the
// crates of the yard, a sprite of its own so the avatar can stand behind them.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace scenes::art {

class BackgroundArt {
public:
    static constexpr int kTowns = 6;
    static constexpr int kGroups = 4;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr const char* kFirstFight = "bg_first_fight";
    // The crates and the barrel at the back of the yard, standing on the picture's bottom
    // edge (reference pixels: one world unit is 72).
    static constexpr const char* kYardCover = "yard_cover";
    static constexpr int kYardCoverWidth = 126;
    static constexpr int kYardCoverHeight = 52;

    static std::string imageName(int town, int group) {
        return "bg_town" + std::to_string(town) + "_group" + std::to_string(group);
    }
    // town -1 draws the first fight's picture.
    static engine::Bitmap draw(int town, int group);
    static engine::Bitmap yardCover();
    static void registerImages();
};

}  // namespace scenes::art
