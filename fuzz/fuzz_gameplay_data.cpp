// Fuzz target: the readers of the fight's data texts: the level data asset (JSON) and one
// town's enemy list of the record ("0,1,5"). Besides not crashing, a refused asset must
// leave no data, an accepted one only rewards from 0 up, and a roster only kinds that have
// a template.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/Template.h"
#include "game/battle/spawner.h"
#include "game/core/staticdata/GameplayStaticData.h"

using Project::Core::StaticData::Services::GameplayStaticData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);

    GameplayStaticData levels;
    std::string why;
    if (!GameplayStaticData::FromJson(text, levels, why)) {
        if (!levels.locations.empty() || why.empty()) std::abort();
    } else {
        for (const auto& location : levels.locations)
            for (const auto& group : location.levelGroups)
                if (group.rewardCoins < 0 || group.rewardTickets < 0 || group.rewardGas < 0) std::abort();
    }

    std::vector<engine::TemplatePtr> templates(9, engine::makeTemplate("z", [](engine::GameObject&) {}));
    templates[4] = nullptr;
    for (int kind : spawner::ParseRoster(text, templates))
        if (kind < 0 || kind >= 9 || kind == 4) std::abort();
    engine::Log::clear();
    return 0;
}
