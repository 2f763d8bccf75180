// Upgrade_barricade: the town screen that raises the barricade level for money, one level at a
// time from 1 to 8; the next level costs the current level times 3000. The level sets the
// barricade's maximum hit points and the hub's repair step, and the fight's barricade picture.
//
// One current value: the level and the money are read from the live record right before they
// are shown or used, and an upgrade changes the live record at once, so no other town screen
// can lose it or write a stale money copy over it, and it is never paid twice. SaveData stores
// the record, so that what was bought stays bought even if the game is closed next.
//
// A record with a level above 8 (a hand-edited save) shows 8 with the button disabled; one
// below 1 is read as 1 (a level 0 upgrade would be free). Both are logged.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class Upgrade_barricade : public engine::Component {
public:
    static constexpr int kMaxLevel = 8;
    static constexpr int kPricePerLevel = 3000;

    // Level and money on show, read from the record before every use.
    int upgrade_barricade = 1;
    int money = 0;
    engine::Ref<engine::Label> lvl;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Button> knopka;

    void Start() override;
    // Each opening of the screen shows the record as it is now.
    void OnEnable() override;

    // Shows the level and the price of the next one; the button is enabled below level 8.
    void Info();
    // Buys the next level when the money covers it; otherwise nothing changes.
    void UpdateBarricada();
    // Stores the record (upgrades are already in it).
    void SaveData();

    // Price of the level after `level`.
    static int32_t Price(int level) { return static_cast<int32_t>(level) * kPricePerLevel; }

private:
    // Reads the level and money from the live record; false when none is loaded.
    bool Refresh();
};
