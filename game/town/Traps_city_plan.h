// Traps_city_plan: the town's planning screen for the next fight. Twenty trap cells, four rows
// of five laid out like the fight's lanes, take traps from the trap stock; four squad cells
// take people held outside the squad. Pressing an empty cell lays the kind whose toggle is on
// (the first on, in the order gas balloon, mine, star, bear trap); pressing a filled cell
// gives its trap (or person) back. SaveData writes the plan and the stock into the record and
// stores it; RestartData (the undo control) goes back to the saved plan.
//
// Cell codes, as the saved plan holds them: 0 empty, 1 gas balloon, 2 mine, 3 star, 4 bear
// trap, and on squad cells 5 (saved as "1") for a person. Trap cell k is row k / 5, column
// k % 5 of the fight's trap spots.
//
// One current value: the stock and the people are never a stale copy. What the screen shows
// is the live record's stock less what the plan on screen takes beyond the saved plan, read
// again before every use, so traps or people found by a search while the screen was open are
// there, and SaveData moves only the difference. The squad and those held outside it are
// never more than four together.
//
// A saved plan that is too short or holds codes outside the table leaves those cells empty
// and logs; nothing reads outside the saved strings.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine

class Traps_city_plan : public engine::Component {
public:
    static constexpr int kCells = 20;
    static constexpr int kSquadCells = 4;
    static constexpr int kColumns = 5;
    static constexpr int kKinds = 4;       // trap kinds 1-4
    static constexpr int kPerson = 5;      // code of a person on a squad cell
    static constexpr int kMostPeople = 4;  // squad and people held outside it together

    std::array<engine::Ref<engine::Button>, kCells> Nums{};
    std::array<engine::Ref<engine::Button>, kSquadCells> Nums2{};
    // Cell pictures by code (image library names).
    std::string none_image;
    std::string gas_image;
    std::string mine_image;
    std::string zvezda_image;
    std::string trap_image;
    std::string people_image;
    // A person's picture per squad cell (the squad member who stands there in the fight);
    // an empty entry shows people_image.
    std::array<std::string, kSquadCells> people_images{};
    engine::Ref<engine::Toggle> gasbaloon_toggle;
    engine::Ref<engine::Toggle> mine_toggle;
    engine::Ref<engine::Toggle> zvezda_toggle;
    engine::Ref<engine::Toggle> trap_toggle;
    engine::Ref<engine::Toggle> People_toggle;
    engine::Ref<engine::Label> ui_gasbaloon;
    engine::Ref<engine::Label> ui_mine;
    engine::Ref<engine::Label> ui_zvezda;
    engine::Ref<engine::Label> ui_trap;
    engine::Ref<engine::Label> ui_People;
    // Stock on show: gas balloons, people held outside the squad, mines, stars, bear traps.
    int gas_balon = 0;
    int People = 0;
    int mina = 0;
    int zvezda = 0;
    int trap = 0;
    // Stock items read from the saved list at the last load.
    int count = 0;
    // The saved texts as last read.
    std::string Traps;
    std::string Traps_position;
    std::string People_position;

    void Start() override;
    // Each opening of the screen shows the live stock again (the plan on screen stays).
    void OnEnable() override;

    // The plan from the record again; every unsaved change is dropped.
    void Reload();
    // The undo control: Reload, then the toggles follow the stock.
    void RestartData();
    // Draws the cells from the saved plan.
    void LoadData();
    // Tutorial step; lays the selected kind on an empty trap cell, or takes a trap off.
    void ButtonCheck(int cell);
    // Puts a person on an empty squad cell (people toggle on), or takes one off.
    void ButtonCheckpeople(int cell);
    // The selected trap code 1-4, or 0 when no trap toggle is on.
    int BoolCheck() const;
    // Writes the plan, the stock and the people into the record and stores it.
    void SaveData();

    // The cells on screen, for the interface and tests.
    int cellCode(int cell) const { return cell >= 0 && cell < kCells ? cells_[static_cast<std::size_t>(cell)] : 0; }
    bool squadCell(int cell) const { return cell >= 0 && cell < kSquadCells && squad_[static_cast<std::size_t>(cell)]; }

private:
    // Stock and people on show from the live record and the plan on screen; false when no
    // record is loaded.
    bool Refresh();
    int* counter(int code);
    void ShowCell(int cell);
    void ShowSquadCell(int cell);
    void ShowStock();
    // Toggles are enabled while their stock is above 0.
    void FollowStock();

    std::array<int, kCells> cells_{};
    std::array<bool, kSquadCells> squad_{};
};
