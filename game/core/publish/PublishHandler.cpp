/*
 * Passes the game's calls on to whichever data and ads modules are attached, and turns calls from
 * the store build into the static events OnLoadData and OnAward. Awake publishes the instance
 * through Single and keeps its object across scene loads. Rewarded ads bypass the ads module and
 * go to AdsMediation.
 */
#include "game/core/publish/PublishHandler.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/AdsMediation.h"

namespace Corvane::Core::Publish {

void PublishHandler::Awake() {
    Single = this;
    world().dontDestroyOnLoad(gameObject());
}

void PublishHandler::StartLoadData() {
    if (DataModule* m = dataModule.get()) m->StartLoadData();
}

void PublishHandler::LoadData(const std::string& json) {
    // The text is handed on unparsed, so judging it is left to the subscribers.
    OnLoadData.invoke(json);
}

void PublishHandler::SaveData(const std::string& data) {
    if (DataModule* m = dataModule.get()) m->SaveData(data);
}

void PublishHandler::ShowInterstitialAds() {
    if (AdsModule* m = adsModule.get()) m->ShowInterstitialAds();
}

void PublishHandler::ShowRewardAds() {
    if (world().isEditor()) engine::Log::info("Show reward ads");
    if (AdsMediation* ads = AdsMediation::Single.get()) {
        ads->Show_RewardVideo();
    } else {
        engine::Log::error("Show reward ads: the ad mediation service is not registered");
    }
}

void PublishHandler::GetAward() {
    OnAward.invoke();
}

void PublishHandler::CloseAds() {
    if (AdsModule* m = adsModule.get()) m->CloseAds();
}

}  // namespace Corvane::Core::Publish
