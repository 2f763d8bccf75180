// SavedRanges: every saved number and list of the record read into the range the game can
// play with. The stored texts come from this game or from a person with the save editor (or
// a file editor), so anything may be in them; a value out of range is logged at error level
// with its key and read as the nearest sound value. The store itself is not touched: the
// sound value reaches it with the next save.
//
//   Location 0-5 (else town 0); Country 0 (only region 0 has towns); Ferst_launch 1 or 2
//   (anything else plays as 2, "first fight done"); Money, Tickets, Gas, b1-b10 and the trap
//   counts 0 to kMaxCount; upgrade_barricade 1-8; BarricadHp 0 to 50 x upgrade_barricade;
//   People 0 to 4 less the squad; EnemyTown0 six rosters of enemy kinds 0-8 (an empty or
//   unusable roster is the new game's roster of that town); TownPeople0 six populations
//   within +-kMaxCount; Weapon eleven 0/1 items with the basic weapon owned; UpgradeWeapon
//   eleven levels 0 to kMaxWeaponLevel; ChoseWeapon two owned weapon numbers (else the basic
//   weapon); Traps_position twenty trap codes 0-5; People_position four 0/1 cells; the level
//   progress one entry per location 0-5 with UnlockLevelId 0 to the location's level count.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/progress/ProgressData.h"

namespace Corvane::Core::Progress {

struct SavedLimits {
    static constexpr int32_t kTowns = 6;
    static constexpr int32_t kEnemyKinds = 9;
    static constexpr int32_t kWeapons = 11;
    static constexpr int32_t kMaxCount = 1000000000;
    static constexpr int32_t kMaxWeaponLevel = 10000;
    static constexpr int32_t kMaxBarricadeLevel = 8;
    static constexpr int32_t kHitPointsPerLevel = 50;
    static constexpr int32_t kSquadSize = 4;
    // Levels of each location (index = location number) when the static level data is known;
    // empty: the level progress is only kept at 0 or above.
    std::vector<int32_t> levelsPerLocation;
};

// Brings every field of `record` into range (see above), logging each change. Returns the
// number of fields changed.
int readIntoRange(ProgressData& record, const SavedLimits& limits = {});

}  // namespace Corvane::Core::Progress
