/*
 * Keeps an unsaved plan of traps and squad members in cells_ and squad_, and works out the stock
 * on show by comparing that plan with the one in the live record. A press on a cell runs Refresh
 * to get current numbers, changes one cell, runs Refresh again, then redraws that cell, the labels
 * and the toggles. Nothing reaches the record until SaveData, which writes plan, stock and people
 * together. Reload must fill the cells from the record before the stock is derived, since the
 * derivation needs both plans.
 */
#include "game/town/Traps_city_plan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/progress/SlashList.h"
#include "game/town/TownRecord.h"
#include "game/tutorial/TutorialHandler.h"

namespace {

using Project::Meta::Tutorial::Services::TutorialHandler;

constexpr std::size_t kCells = Traps_city_plan::kCells;
constexpr std::size_t kSquad = Traps_city_plan::kSquadCells;

// The trap codes of a saved plan; a cell whose character is missing or not a code 0-4 is
// empty. `bad` counts those cells.
std::array<int, kCells> readPlan(const std::string& plan, int& bad) {
    std::array<int, kCells> cells{};
    bad = 0;
    for (std::size_t k = 0; k < kCells; ++k) {
        // A missing character becomes '\0', which fails the range test below, so short plans and
        // wrong codes take the same path.
        const char ch = k < plan.size() ? plan[k] : '\0';
        if (ch >= '0' && ch <= '4')
            cells[k] = ch - '0';
        else
            ++bad;
    }
    return cells;
}

// The manned squad cells of a saved squad plan ("1" manned, "0" empty; anything else or a
// missing character is empty and counted in `bad`).
std::array<bool, kSquad> readSquad(const std::string& squad, int& bad) {
    std::array<bool, kSquad> cells{};
    bad = 0;
    for (std::size_t k = 0; k < kSquad; ++k) {
        const char ch = k < squad.size() ? squad[k] : '\0';
        cells[k] = ch == '1';
        if (ch != '0' && ch != '1') ++bad;
    }
    return cells;
}

int countKind(const std::array<int, kCells>& cells, int kind) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), kind));
}

int countManned(const std::array<bool, kSquad>& cells) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

void show(const engine::Ref<engine::Label>& label, int value) {
    if (auto* l = label.get()) l->setText(std::to_string(value));
}

// A toggle that is not set counts as off, so its kind cannot be chosen.
bool isOn(const engine::Ref<engine::Toggle>& toggle) {
    const auto* t = toggle.get();
    return t && t->isOn();
}

void enableWhen(const engine::Ref<engine::Toggle>& toggle, bool enabled) {
    if (auto* t = toggle.get()) t->interactable = enabled;
}

}  // namespace

void Traps_city_plan::Start() {
    RestartData();
}

void Traps_city_plan::OnEnable() {
    // Before Start the cells on screen are still empty, so Refresh would count every saved trap as
    // taken off and show too much stock. Start does the full load instead.
    if (!hasStarted()) return;
    Refresh();
    ShowStock();
    FollowStock();
}

bool Traps_city_plan::Refresh() {
    auto* progress = town::liveProgress("Traps_city_plan");
    if (!progress) return false;
    Traps = progress->Traps();
    Traps_position = progress->Traps_position();
    People_position = progress->People_position();

    // Both readers reset this count and it is not used here; LoadData is where bad cells are
    // logged.
    int bad = 0;
    const std::array<int, kCells> savedPlan = readPlan(Traps_position, bad);
    const std::array<bool, kSquad> savedSquad = readSquad(People_position, bad);
    const std::vector<int32_t> stock = Helpers::readSlashInts(Traps, kKinds, 0);
    count = std::min<int>(kKinds, static_cast<int>(Helpers::readSlashItems(Traps).size()));

    // The live stock less what the plan on screen lays beyond the saved plan.
    for (int kind = 1; kind <= kKinds; ++kind) {
        // With 5 mines in stock, 2 in the saved plan and 3 on screen, extra is 1 and 4 are shown.
        // With only 1 on screen, extra is -1 and 6 are shown. The floor of 0 covers a live stock
        // that has fallen below what the screen has laid.
        const int extra = countKind(cells_, kind) - countKind(savedPlan, kind);
        *counter(kind) = std::max(0, stock[static_cast<std::size_t>(kind - 1)] - extra);
    }
    const int savedManned = countManned(savedSquad);
    // Caps the people outside so that they and the saved squad stay within four. With 3 manned in
    // the saved squad and 2 people held, outside becomes 1; taking one person off on screen then
    // gives 1 - (2 - 3) = 2.
    const int outside = std::clamp(progress->People(), 0, std::max(0, kMostPeople - savedManned));
    People = std::max(0, outside - (countManned(squad_) - savedManned));
    return true;
}

// Codes 1-4 follow the item order of the saved stock list, so Refresh and SaveData depend on this
// mapping. Any code outside 1-5 gives null, and callers dereference without a test, so they must
// pass a valid code.
int* Traps_city_plan::counter(int code) {
    switch (code) {
        case 1:
            return &gas_balon;
        case 2:
            return &mina;
        case 3:
            return &zvezda;
        case 4:
            return &trap;
        case kPerson:
            return &People;
        default:
            return nullptr;
    }
}

void Traps_city_plan::Reload() {
    auto* progress = town::liveProgress("Traps_city_plan");
    if (!progress) return;
    Traps_position = progress->Traps_position();
    People_position = progress->People_position();
    // LoadData reads the two strings just copied, and Refresh needs the cells it fills. Once both
    // plans match, the difference is zero and the stock on show is the record's own.
    LoadData();
    Refresh();
    const int manned = countManned(squad_);
    // Tests the record's raw number, because People has already been capped by Refresh and would
    // hide the excess.
    if (progress->People() + manned > kMostPeople)
        engine::Log::error("Traps_city_plan: " + std::to_string(progress->People()) +
                           " people held beside a squad of " + std::to_string(manned) + "; at most " +
                           std::to_string(kMostPeople) + " together");
    ShowStock();
}

void Traps_city_plan::RestartData() {
    Reload();
    FollowStock();
}

void Traps_city_plan::LoadData() {
    int badCells = 0;
    int badSquad = 0;
    cells_ = readPlan(Traps_position, badCells);
    squad_ = readSquad(People_position, badSquad);
    if (badCells > 0)
        engine::Log::error("Traps_city_plan: trap plan \"" + Traps_position + "\" has " + std::to_string(badCells) +
                           " cells without a trap code; they are empty");
    if (badSquad > 0)
        engine::Log::error("Traps_city_plan: squad plan \"" + People_position + "\" has " + std::to_string(badSquad) +
                           " cells without a squad code; they are empty");
    for (int k = 0; k < kCells; ++k) ShowCell(k);
    for (int k = 0; k < kSquadCells; ++k) ShowSquadCell(k);
}

int Traps_city_plan::BoolCheck() const {
    if (isOn(gasbaloon_toggle)) return 1;
    if (isOn(mine_toggle)) return 2;
    if (isOn(zvezda_toggle)) return 3;
    if (isOn(trap_toggle)) return 4;
    return 0;
}

void Traps_city_plan::ButtonCheck(int cell) {
    // Reported ahead of every check, so a press that changes no cell counts as a step too.
    if (auto* tutorial = TutorialHandler::Single.get()) tutorial->SuccessStep();
    if (cell < 0 || cell >= kCells) {
        engine::Log::error("Traps_city_plan: there is no trap cell " + std::to_string(cell));
        return;
    }
    if (!Refresh()) return;
    // A reference into cells_, so the second Refresh already counts the change made through it.
    int& code = cells_[static_cast<std::size_t>(cell)];
    if (code == 0) {
        const int kind = BoolCheck();
        // The stock test is needed even though toggles are disabled at 0: disabling one does not
        // switch it off, so BoolCheck can still return its kind. Testing for 0 first keeps counter
        // from returning null.
        if (kind == 0 || *counter(kind) <= 0) return;
        code = kind;
    } else {
        code = 0;
    }
    Refresh();
    ShowCell(cell);
    ShowStock();
    FollowStock();
}

void Traps_city_plan::ButtonCheckpeople(int cell) {
    if (cell < 0 || cell >= kSquadCells) {
        engine::Log::error("Traps_city_plan: there is no squad cell " + std::to_string(cell));
        return;
    }
    if (!Refresh()) return;
    auto manned = squad_[static_cast<std::size_t>(cell)];
    if (!manned) {
        if (!isOn(People_toggle) || People <= 0) return;
        manned = true;
    } else {
        manned = false;
    }
    // manned is a copy, so it must be stored before Refresh counts the squad again.
    squad_[static_cast<std::size_t>(cell)] = manned;
    Refresh();
    ShowSquadCell(cell);
    ShowStock();
    FollowStock();
}

void Traps_city_plan::SaveData() {
    auto* progress = town::liveProgress("Traps_city_plan");
    // Refresh must come before the strings are built, as it overwrites them with the saved plans
    // and sets the counters written below.
    if (!progress || !Refresh()) return;
    std::string plan;
    for (int code : cells_) plan += static_cast<char>('0' + code);
    std::string squad;
    for (bool manned : squad_) squad += manned ? '1' : '0';
    Traps_position = plan;
    People_position = squad;
    Traps = Helpers::writeSlashList(std::vector<int32_t>{gas_balon, mina, zvezda, trap});
    engine::Log::info(People_position);
    // The stock and plans must change together. Saving 2 mines on screen over 1 saved, with 3 in
    // stock, writes a stock of 2; the next Refresh then finds no difference, so a repeated save
    // takes nothing more.
    progress->Traps() = Traps;
    progress->Traps_position() = Traps_position;
    progress->People_position() = People_position;
    progress->People() = People;
    progress->SaveProgressData();
}

void Traps_city_plan::ShowCell(int cell) {
    auto* button = Nums[static_cast<std::size_t>(cell)].get();
    if (!button) return;
    // Indexed directly by cell code. This holds because readPlan and BoolCheck let only 0-4 into
    // cells_; a new kind needs an entry here as well.
    static constexpr std::string Traps_city_plan::*kPictures[] = {
        &Traps_city_plan::none_image, &Traps_city_plan::gas_image, &Traps_city_plan::mine_image,
        &Traps_city_plan::zvezda_image, &Traps_city_plan::trap_image};
    button->image = this->*kPictures[cells_[static_cast<std::size_t>(cell)]];
}

void Traps_city_plan::ShowSquadCell(int cell) {
    auto* button = Nums2[static_cast<std::size_t>(cell)].get();
    if (!button) return;
    const std::string& own = people_images[static_cast<std::size_t>(cell)];
    if (!squad_[static_cast<std::size_t>(cell)])
        button->image = none_image;
    else
        button->image = own.empty() ? people_image : own;
}

void Traps_city_plan::ShowStock() {
    show(ui_gasbaloon, gas_balon);
    show(ui_mine, mina);
    show(ui_zvezda, zvezda);
    show(ui_trap, trap);
    show(ui_People, People);
}

void Traps_city_plan::FollowStock() {
    enableWhen(gasbaloon_toggle, gas_balon > 0);
    enableWhen(mine_toggle, mina > 0);
    enableWhen(zvezda_toggle, zvezda > 0);
    enableWhen(trap_toggle, trap > 0);
    enableWhen(People_toggle, People > 0);
}
