// CampaignRecord: what the saved record says, as the campaign player reads it through the
// `store` query (the lines it prints: "KEY int N", "KEY text VALUE"). Values it cannot read
// stay at those of a new game; numbers are kept in the ranges the game uses.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace scenes {

struct CampaignRecord {
    static constexpr int kTowns = 6;

    int money = 0, tickets = 0, gas = 0, hp = 0, barricadeLevel = 1, people = 0, location = 0, firstLaunch = 1;
    std::array<int, 4> traps{};  // gas balloons, mines, stars, bear traps
    std::array<int, 11> owned{}, upgrades{}, cartridges{};
    std::array<int, 2> loadout{};
    std::string trapPlan, squadPlan;
    std::array<int, kTowns> unlocked{};  // per town: the first level not yet won (0-40)
    std::vector<int> tutorialStages;

    int maxHp() const { return 50 * barricadeLevel; }
    int hpStep() const { return 5 * barricadeLevel + 5; }
    bool finished(int stage) const;

    static CampaignRecord fromStore(const std::vector<std::string>& lines);
};

}  // namespace scenes
