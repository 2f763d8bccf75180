/*
 * Turns the saved trap plan into objects on the field and back again. The plan is a text with one
 * code character per cell, row after row. Start places a trap under the battle spot of each filled
 * cell and remembers the spots; SaveData later looks at the children of those spots and writes a
 * new plan holding only the traps still armed. SaveData needs a Start that found a loaded record,
 * otherwise it leaves the plan alone.
 */
#include "game/battle/Traps.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/battle/UniversTraps.h"
#include "game/core/progress/ProcessingProgress.h"

using Corvane::Core::Progress::ProcessingProgress;

namespace {

ProcessingProgress* loadedProgress() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? p : nullptr;
}

// A trap that went off is spent even while its object is still on the field (a balloon, a
// mine or a star is removed half a second after it went off): leaving the fight in that
// half second must not hand it back.
bool isArmedTrap(const engine::GameObject& o) {
    if (o.isDestroyPending()) return false;
    const auto* trap = o.getComponent<UniversTraps>();
    // An object without a UniversTraps component cannot report that it went off, so it counts as
    // armed as long as it exists.
    return !trap || trap->IsArmed();
}

}  // namespace

std::string Traps::SpotName(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

// Null means the cell is empty or its code is unknown. A non-null result may still point to a
// template that was never set, which Start checks separately. The codes must match the table in
// ArmedTrapCode, or a trap would come back as another kind.
const engine::TemplatePtr* Traps::TemplateFor(char code) const {
    switch (code) {
        case '1':
            return &gas;
        case '2':
            return &mina;
        case '3':
            return &zvezda;
        case '4':
            return &kapkan;
        default:
            return nullptr;
    }
}

void Traps::Start() {
    ProcessingProgress* progress = loadedProgress();
    if (!progress) {
        engine::Log::error("Traps: no saved record; no trap is placed");
        return;
    }
    Traps_positions = progress->Traps_position();
    ready_ = true;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Cells are numbered row by row, the order in which SaveData writes them: the first
            // cell of row 1 follows the last cell of row 0.
            count = r * kColumns + c;
            engine::GameObject* spot = world().find(SpotName(r, c));
            // Stored even when the spot was not found; ArmedTrapCode reads a null spot as an empty
            // cell.
            TrapsPosition[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = spot;
            // A plan shorter than 20 cells leaves the missing cells empty.
            const char code = static_cast<std::size_t>(count) < Traps_positions.size()
                                  ? Traps_positions[static_cast<std::size_t>(count)]
                                  : '0';
            const engine::TemplatePtr* chosen = TemplateFor(code);
            if (!chosen) continue;
            if (!*chosen) {
                engine::Log::error(std::string("Traps: no template for trap code ") + code + "; cell " +
                                   std::to_string(count) + " stays empty");
                continue;
            }
            if (!spot) {
                engine::Log::error("Traps: no battle spot " + SpotName(r, c) + "; its trap is not placed");
                continue;
            }
            const engine::Transform& at = spot->transform();
            // The trap becomes a child of its spot, which is where ArmedTrapCode looks for it when
            // the plan is written back.
            world().instantiate(*chosen, at.position(), at.rotation(), spot);
        }
    }
}

char Traps::ArmedTrapCode(const engine::GameObject* spot) {
    if (!spot) return '0';
    struct Kind {
        const char* name;
        char code;
    };
    static const Kind kKinds[] = {{kGasName, '1'}, {kMineName, '2'}, {kStarName, '3'}, {kBearTrapName, '4'}};
    for (const Kind& kind : kKinds) {
        // Placed traps are recognised by their template's name plus the suffix an instantiated
        // object carries, so renaming a template or a placed trap would make its cell read as
        // empty.
        const std::string placed = std::string(kind.name) + "(Clone)";
        for (const auto& child : spot->children())
            if (child->name() == placed && isArmedTrap(*child)) return kind.code;
    }
    return '0';
}

void Traps::SaveData() {
    // Without a set-up the spots were never looked at: writing would empty the whole plan.
    if (!ready_) {
        engine::Log::error("Traps: SaveData before the traps were placed; the trap plan stays as it is");
        return;
    }
    std::string plan;
    plan.reserve(kCells);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            plan += ArmedTrapCode(TrapsPosition[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].get());
    // The local copy is renewed before the record is checked, so it holds the new plan even when
    // nothing can be written back.
    Traps_positions = plan;
    ProcessingProgress* progress = loadedProgress();
    if (!progress) {
        engine::Log::error("Traps: no saved record; the trap plan is not written back");
        return;
    }
    progress->Traps_position() = plan;
}
