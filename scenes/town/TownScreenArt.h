// TownScreenArt: the pictures of the town's planning screens, composed from the fight's own art
// so that what the player lays out in town looks like what the fight will show.
//
//   "plan.cell.{c}"   a trap cell of the plan (c 0-4: empty, gas balloon, mine, star, bear
//                     trap): a patch of trodden ground with a chalk rim and the trap on it
//   "plan.squad.0"    an empty squad position behind the barricade (a dashed outline)
//   "plan.squad.5"    a manned squad position; "plan.squad.5.{k}" manned by squad member k
//                     (the figure the fight shows there)
//   "loadout.slot"    the frame of a loadout slot; "loadout.empty" the picture of an empty one
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace scenes::town {

class TownScreenArt {
public:
    static constexpr int kCellWidth = 96;
    static constexpr int kCellHeight = 72;

    static std::string cell(int code) { return "plan.cell." + std::to_string(code); }
    static std::string squad(bool manned) { return manned ? "plan.squad.5" : "plan.squad.0"; }
    // Squad position k manned by squad member k.
    static std::string squadMember(int k) { return "plan.squad.5." + std::to_string(k); }
    static constexpr const char* kSlotEmpty = "loadout.empty";

    // Registers every picture above (drawn on first use); names already there are kept.
    static void registerImages();

    static engine::Bitmap drawCell(int code);
    static engine::Bitmap drawSquad(bool manned, int member = 0);
    static engine::Bitmap drawEmptySlot();
};

}  // namespace scenes::town
