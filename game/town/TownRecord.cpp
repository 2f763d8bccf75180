/*
 * Gives the town's screens the progress service only once its record is loaded, and logs the
 * caller's name otherwise.
 */
#include "game/town/TownRecord.h"

#include "engine/Log.h"

namespace town {

Corvane::Core::Progress::ProcessingProgress* liveProgress(const char* who) {
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    if (progress && progress->isLoaded()) return progress;
    engine::Log::error(std::string(who) + ": no saved record is loaded");
    return nullptr;
}

}  // namespace town
