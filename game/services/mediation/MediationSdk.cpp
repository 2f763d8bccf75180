/*
 * Forwards the game's ad calls to the MediationRuntime of the current world and owns the event
 * lists through which results come back. The two differ in lifetime: the events are one
 * process-wide object, while the runtime is looked up again for each call and goes with its world.
 */
#include "game/services/mediation/MediationSdk.h"

#include "engine/core/World.h"
#include "game/services/mediation/MediationRuntime.h"

namespace game::mediation {

namespace {
// Fetched per call, since a reference kept from an earlier world could outlive that world's
// runtime.
MediationRuntime& runtime() {
    return MediationRuntime::of(engine::World::current());
}
}  // namespace

MediationSdk::Events& MediationSdk::events() {
    // Built on first use and kept until the process ends, so subscriptions survive a change of
    // world.
    static Events e;
    return e;
}

void MediationSdk::init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    runtime().init(appKey, adUnits);
}
void MediationSdk::validateIntegration() {
    runtime().validateIntegration();
}
void MediationSdk::loadInterstitial() {
    runtime().loadInterstitial();
}
void MediationSdk::showInterstitial() {
    runtime().showInterstitial();
}
bool MediationSdk::isInterstitialReady() {
    return runtime().isInterstitialReady();
}
void MediationSdk::loadRewardedVideo() {
    runtime().loadRewardedVideo();
}
void MediationSdk::showRewardedVideo() {
    runtime().showRewardedVideo();
}
bool MediationSdk::isRewardedVideoAvailable() {
    return runtime().isRewardedVideoAvailable();
}
void MediationSdk::loadBanner(BannerSize size, BannerPosition position) {
    runtime().loadBanner(size, position);
}
void MediationSdk::destroyBanner() {
    runtime().destroyBanner();
}
void MediationSdk::onApplicationPause(bool isPaused) {
    runtime().setPaused(isPaused);
}

// Touches the events only; the runtime is not asked to reset. An event added to Events needs its
// own line here, or its subscribers stay on into the next test.
void MediationSdk::resetForTests() {
    // Cleared rather than replaced: the events keep counting their ids, so a late remove by
    // an old subscriber can never drop a new one.
    Events& e = events();
    e.initializationCompleted.clear();
    e.impressionData.clear();
    e.interstitialReady.clear();
    e.interstitialLoadFailed.clear();
    e.interstitialOpened.clear();
    e.interstitialShowFailed.clear();
    e.interstitialClosed.clear();
    e.rewardedReady.clear();
    e.rewardedOpened.clear();
    e.rewardedClosed.clear();
    e.rewardedUnavailable.clear();
    e.rewardedShowFailed.clear();
    e.rewarded.clear();
    e.bannerLoaded.clear();
    e.bannerLoadFailed.clear();
    e.bannerScreenDismissed.clear();
}

}  // namespace game::mediation
