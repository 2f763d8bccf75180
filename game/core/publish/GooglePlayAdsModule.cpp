/*
 * Stops the world's time scale when an ad is prepared and sets it back to 1 on closing.
 */
#include "game/core/publish/GooglePlayAdsModule.h"

#include "engine/Log.h"
#include "engine/core/World.h"

void GooglePlayAdsModule::PrepareAds() {
    engine::Log::error("Time scale 0");
    world().setTimeScale(0);
}

void GooglePlayAdsModule::CloseAds() {
    engine::Log::error("Time scale 1");
    world().setTimeScale(1);
}
