/*
 * Picks the back end from the headless flag alone; the caller still has to call init().
 */
#include "engine/platform/Platform.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"

namespace engine {

std::unique_ptr<Platform> makePlatform(const PlatformOptions& options) {
    if (options.headless) return std::make_unique<HeadlessPlatform>();
    return std::make_unique<SdlPlatform>();
}

}  // namespace engine
