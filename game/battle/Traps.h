// Traps: the traps of the saved trap plan in a fight. At set-up it places a copy of the
// right trap template on the battle spot of every filled cell of ProgressData.Traps_position
// (20 characters, 4 rows of 5, row-major; cell k lies on the spot named "<k/5>_<k%5>"), as a
// child of the spot. SaveData writes the traps that are still armed back into the plan, so
// that traps that went off are used up; it does not store the record (the director's
// leaving operation does, right after).
//
// Plan codes: 0 empty, 1 gas balloon (`gas`), 2 mine (`mina`), 3 star (`zvezda`), 4 bear
// trap (`kapkan`). SaveData recognises a placed trap by its object name, so the templates
// must be named as kGasName, kMineName, kStarName and kBearTrapName say.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class Traps : public engine::Component {
private:
    // Index of the cell being placed, 0-19.
    int count = 0;

public:
    engine::TemplatePtr gas;
    engine::TemplatePtr zvezda;
    engine::TemplatePtr mina;
    engine::TemplatePtr kapkan;
    // The battle spot of each cell, [row][column]; found by name at set-up.
    std::array<std::array<engine::Ref<engine::GameObject>, 5>, 4> TrapsPosition{};
    // The trap plan as read at set-up; rebuilt by SaveData.
    std::string Traps_positions;

    static constexpr int kRows = 4;
    static constexpr int kColumns = 5;
    static constexpr int kCells = kRows * kColumns;

    // Template names; a placed trap bears the name followed by "(Clone)".
    static constexpr const char* kGasName = "gas cylinder";
    static constexpr const char* kMineName = "mine_0";
    static constexpr const char* kStarName = "pentagram1";
    static constexpr const char* kBearTrapName = "trap part 1";

    void Start() override;

    // Writes the traps still armed back into ProgressData.Traps_position: per cell the code
    // of the armed trap lying on its spot, else "0". No save. Before set-up it changes nothing.
    void SaveData();

    // Name of the battle spot of a cell: row, "_", column ("1_2").
    static std::string SpotName(int row, int column);

private:
    const engine::TemplatePtr* TemplateFor(char code) const;
    // Code ('1'-'4') of the armed trap among the spot's direct children, else '0'.
    static char ArmedTrapCode(const engine::GameObject* spot);

    bool ready_ = false;  // set-up has read the plan
};
