// Fuzz target: the saved record as a person with a file editor could leave it. The input is
// split at line breaks into the record's list texts and numbers (in a fixed order); the
// record is read into range, which must leave every value in range, and reading it again
// must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "game/core/progress/SavedRanges.h"
#include "game/core/progress/SlashList.h"

using namespace Corvane::Core::Progress;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEcho(false);
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(16);
    ProgressData r;
    std::string* texts[] = {&r.EnemyTown0, &r.TownPeople0,    &r.ChoseWeapon,     &r.Traps,
                            &r.Weapon,     &r.Traps_position, &r.People_position, &r.UpgradeWeapon};
    for (size_t i = 0; i < 8; ++i) *texts[i] = parts[i];
    int32_t* numbers[] = {&r.Location,   &r.Country,           &r.Ferst_launch, &r.Money,
                          &r.BarricadHp, &r.upgrade_barricade, &r.People,       &r.b5};
    for (size_t i = 0; i < 8; ++i) *numbers[i] = Helpers::toInt(parts[8 + i]);
    r.locations = std::vector<ProgressLocationData>{{0, Helpers::toInt(parts[9])}, {7, 1}, {3, -4}};

    SavedLimits limits;
    limits.levelsPerLocation = {30, 30, 20, 20, 10, 10};
    readIntoRange(r, limits);
    if (readIntoRange(r, limits) != 0) std::abort();
    if (r.Location < 0 || r.Location > 5 || r.Country != 0) std::abort();
    if (r.BarricadHp < 0 || r.BarricadHp > 50 * r.upgrade_barricade) std::abort();
    if (r.Traps_position.size() != 20 || r.People_position.size() != 4) std::abort();
    const std::vector<int32_t> slots = Helpers::readSlashInts(r.ChoseWeapon, 2, -1);
    const std::vector<int32_t> owned = Helpers::readSlashInts(r.Weapon, 11, 0);
    for (int32_t w : slots)
        if (w < 0 || w > 10 || owned[static_cast<size_t>(w)] != 1) std::abort();
    const std::vector<std::string> rosters = Helpers::readSlashItems(r.EnemyTown0);
    if (rosters.size() < 6) std::abort();
    for (size_t t = 0; t < 6; ++t) {
        const std::vector<int32_t> kinds = Helpers::readCommaInts(rosters[t]);
        if (kinds.empty()) std::abort();
        for (int32_t k : kinds)
            if (k < 0 || k > 8) std::abort();
    }
    if (r.locations->size() != 6) std::abort();
    engine::Log::clear();
    return 0;
}
