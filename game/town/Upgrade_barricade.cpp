/*
 * Sells barricade levels one at a time. Showing and buying both start with Refresh, which copies
 * the level and money from the live record into the two fields. A purchase is written straight
 * back to that record, and Info then reads it again to draw the result.
 */
#include "game/town/Upgrade_barricade.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/town/TownRecord.h"

void Upgrade_barricade::Start() {
    Info();
}

// Does nothing until Start has run, because Start draws the screen the first time.
void Upgrade_barricade::OnEnable() {
    if (hasStarted()) Info();
}

bool Upgrade_barricade::Refresh() {
    auto* progress = town::liveProgress("Upgrade_barricade");
    // Without a record the fields keep their last values; Info still draws them but disables the
    // button.
    if (!progress) return false;
    const int32_t stored = progress->upgrade_barricade();
    if (stored > kMaxLevel) {
        engine::Log::error("Upgrade_barricade: saved level " + std::to_string(stored) + " is above " +
                           std::to_string(kMaxLevel) + "; shown as " + std::to_string(kMaxLevel));
        upgrade_barricade = kMaxLevel;
    } else if (stored < 1) {
        engine::Log::error("Upgrade_barricade: saved level " + std::to_string(stored) + " is below 1; read as 1");
        upgrade_barricade = 1;
    } else {
        upgrade_barricade = stored;
    }
    money = progress->Money();
    return true;
}

void Upgrade_barricade::Info() {
    const bool loaded = Refresh();
    if (auto* l = lvl.get()) l->setText(std::to_string(upgrade_barricade));
    if (auto* p = price.get()) p->setText(std::to_string(Price(upgrade_barricade)));
    if (auto* b = knopka.get()) b->interactable = loaded && upgrade_barricade < kMaxLevel;
}

void Upgrade_barricade::UpdateBarricada() {
    if (!Refresh()) return;
    if (upgrade_barricade >= kMaxLevel) {
        Info();
        return;
    }
    // At level 3 the cost is 3 x 3000 = 9000, so 10000 money becomes 1000 and the record gets
    // level 4. The fields keep the old values until Info calls Refresh.
    const int32_t cost = Price(upgrade_barricade);
    if (money >= cost) {
        auto* progress = town::liveProgress("Upgrade_barricade");
        progress->Money() = money - cost;
        progress->upgrade_barricade() = upgrade_barricade + 1;
    }
    Info();
}

void Upgrade_barricade::SaveData() {
    if (auto* progress = town::liveProgress("Upgrade_barricade")) progress->SaveProgressData();
}
