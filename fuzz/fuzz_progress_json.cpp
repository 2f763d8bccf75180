// Fuzz target: the two JSON values of the saved record ("tutorialProgress" and
// "locationsProgress"). Any text must read without crashing, and whatever it yields must
// write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "game/core/progress/ProgressStoreCodec.h"

using namespace Corvane::Core::Progress;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto stages = tutorialStagesFromJson(text);
    const auto stagesAgain = tutorialStagesFromJson(tutorialStagesToJson(stages.get()));
    if ((stages == nullptr) != (stagesAgain == nullptr)) std::abort();
    if (stages && stages->values() != stagesAgain->values()) std::abort();

    const auto locations = locationsFromJson(text);
    if (locationsFromJson(locationsToJson(locations)) != locations) std::abort();

    engine::Log::clear();
    return 0;
}
