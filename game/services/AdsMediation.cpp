/*
 * Binds the game to the mediation SDK: SDK events arrive at the handlers here, which restore time
 * and sound, request the next video, send analytics and raise OnRewarded or OnRewardMissed.
 * Awake() subscribes to initialization and impressions, then Start() initializes the SDK, adds the
 * other handlers and only then requests the first ads. Each subscription leaves a remover in
 * _subscriptions, and OnDestroy() runs them all. _rewardEarned carries the outcome from the reward
 * event to the close event, so the order of those two matters.
 */
#include "game/services/AdsMediation.h"

#include <utility>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsSdk.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/mediation/MediationSettings.h"

using game::AnalyticsSdk;
using game::mediation::AdUnit;
using game::mediation::MediationSdk;
using game::mediation::MediationSettings;

namespace {

constexpr float kReloadSeconds = 60;

// Subscribes `method` of `self` to `event`; returns the remover. The handler does nothing
// once the object is gone, so a late event never reaches a removed client.
template <class... Args, class Method>
std::function<void()> subscribe(engine::Event<Args...>& event, engine::Ref<AdsMediation> self, Method method) {
    const auto id = event.add([self, method](Args... args) {
        if (AdsMediation* a = self.get()) (a->*method)(args...);
    });
    // The remover holds the event by reference, so it may only be called while that event exists.
    return [&event, id] { event.remove(id); };
}

}  // namespace

void AdsMediation::Awake() {
    Single = this;
    world().dontDestroyOnLoad(gameObject());
    MediationSdk::Events& ev = MediationSdk::events();
    const engine::Ref<AdsMediation> self(this);
    // Subscribed here and not in Start(), so that a completion raised during init() already finds
    // its handler.
    _subscriptions.push_back(subscribe(ev.initializationCompleted, self, &AdsMediation::SDKInitializer));
    _subscriptions.push_back(subscribe(ev.impressionData, self, &AdsMediation::ImpressionSuccessEvent));
}

void AdsMediation::Start() {
    if (appKey.empty()) appKey = MediationSettings::text(MediationSettings::kAppKey);
    MediationSdk::init(appKey, {AdUnit::Interstitial, AdUnit::RewardedVideo, AdUnit::Banner});
    MediationSdk::validateIntegration();

    MediationSdk::Events& ev = MediationSdk::events();
    const engine::Ref<AdsMediation> self(this);
    // These handlers are in place before the load requests below, so an answer given during a
    // request is not lost.
    _subscriptions.push_back(subscribe(ev.rewardedReady, self, &AdsMediation::RewardedVideoOnAdReadyEvent));
    _subscriptions.push_back(subscribe(ev.rewardedOpened, self, &AdsMediation::RewardedVideoOnAdOpenedEvent));
    _subscriptions.push_back(subscribe(ev.rewardedClosed, self, &AdsMediation::RewardedVideoOnAdClosedEvent));
    _subscriptions.push_back(subscribe(ev.rewardedUnavailable, self, &AdsMediation::RewardedVideoOnAdUnavailable));
    _subscriptions.push_back(subscribe(ev.rewardedShowFailed, self, &AdsMediation::RewardedVideoOnAdShowFailedEvent));
    _subscriptions.push_back(subscribe(ev.rewarded, self, &AdsMediation::RewardedVideoOnAdRewardedEvent));
    _subscriptions.push_back(subscribe(ev.interstitialLoadFailed, self, &AdsMediation::InterstitialOnAdLoadFailed));
    _subscriptions.push_back(subscribe(ev.interstitialOpened, self, &AdsMediation::InterstitialOnAdOpenedEvent));
    _subscriptions.push_back(
        subscribe(ev.interstitialShowFailed, self, &AdsMediation::InterstitialOnAdShowFailedEvent));
    _subscriptions.push_back(subscribe(ev.interstitialClosed, self, &AdsMediation::InterstitialOnAdClosedEvent));
    _subscriptions.push_back(subscribe(ev.bannerLoadFailed, self, &AdsMediation::BannerOnAdLoadFailedEvent));
    _subscriptions.push_back(subscribe(ev.bannerScreenDismissed, self, &AdsMediation::BannerOnAdScreenDismissedEvent));

    MediationSdk::loadInterstitial();
    MediationSdk::loadRewardedVideo();
}

void AdsMediation::OnDestroy() {
    Unsubscribe();
    // Another instance may have taken over Single in its own Awake(); only the current holder
    // clears it.
    if (Single.get() == this) Single = nullptr;
}

void AdsMediation::Unsubscribe() {
    for (const auto& remove : _subscriptions) remove();
    _subscriptions.clear();
}

void AdsMediation::SDKInitializer() {
    // Must be set before the routine starts, because AutoLoadRewarded() loops only while it is
    // true and would otherwise end at its first test.
    _isInitialized = true;
    startRoutine(AutoLoadRewarded());
    engine::Log::info("AdsMediation initialized");
}

engine::Routine AdsMediation::AutoLoadRewarded() {
    // Game time: the wait stands still while the game is paused.
    while (_isInitialized) {
        // The wait comes first because Start() has already requested a video; the first repeat
        // follows 60 seconds of game time after initialization.
        co_await engine::waitSeconds(kReloadSeconds);
        LoadRewardVideo();
    }
}

void AdsMediation::OnApplicationPause(bool isPaused) {
    MediationSdk::onApplicationPause(isPaused);
}

void AdsMediation::ShowBanner() {
    engine::Log::info("Banner loaded");
    MediationSdk::loadBanner(game::mediation::BannerSize::Standard, game::mediation::BannerPosition::Bottom);
}

void AdsMediation::Show_InterstitialAd() {
    MediationSdk::showInterstitial();
}

void AdsMediation::LoadInterstitial() {
    MediationSdk::loadInterstitial();
}

void AdsMediation::LoadRewardVideo() {
    // Every request clears the flag, including the timed one while a video is already loaded, and
    // only the next ready event sets it again. IsRewardedReady() does not use this flag but asks
    // the SDK.
    _isRewardReady = false;
    MediationSdk::loadRewardedVideo();
}

bool AdsMediation::IsRewardedReady() const {
    return MediationSdk::isRewardedVideoAvailable();
}

void AdsMediation::Show_RewardVideo() {
    // Cleared before the show, so that a reward left over from an earlier video cannot hide an
    // early close of this one.
    _rewardEarned = false;
    MediationSdk::showRewardedVideo();
    // Counts requests, not views: it is sent even when the show fails.
    AnalyticsSdk::logEvent("Reward_show");
}

void AdsMediation::ImpressionSuccessEvent(const ImpressionData* impression) {
    // An impression without revenue sends neither event; the dereference of revenue below depends
    // on this test.
    if (!impression || !impression->revenue) return;
    const std::vector<AnalyticsSdk::Parameter> params = {
        {"ad_platform", std::string("ironSource")}, {"ad_source", impression->adNetwork},
        {"ad_unit_name", impression->adUnit},       {"ad_format", impression->instanceName},
        {"currency", std::string("USD")},           {"value", *impression->revenue},
    };
    AnalyticsSdk::logEvent("ad_impression", params);
    AnalyticsSdk::logEvent("ad_iron_source", params);
}

void AdsMediation::RestoreGame() {
    world().setTimeScale(1);
    world().audio().setVolume(1);
}

void AdsMediation::InterstitialOnAdLoadFailed(const AdError&) {
    engine::Log::info("failed to load interstitial");
}

void AdsMediation::InterstitialOnAdOpenedEvent(const AdInfo&) {}

void AdsMediation::InterstitialOnAdShowFailedEvent(const AdError&, const AdInfo&) {
    RestoreGame();
    engine::Log::info("failed to show interstitial");
}

void AdsMediation::InterstitialOnAdClosedEvent(const AdInfo&) {
    RestoreGame();
    engine::Log::info("interstitial closed");
}

void AdsMediation::RewardedVideoOnAdReadyEvent(const AdInfo&) {
    _isRewardReady = true;
    engine::Log::info("Rewarded ready");
}

void AdsMediation::RewardedVideoOnAdOpenedEvent(const AdInfo&) {
    engine::Log::info("Rewarded ad opened");
}

void AdsMediation::RewardedVideoOnAdRewardedEvent(const Placement&, const AdInfo&) {
    RestoreGame();
    // Has to happen before the close event arrives: a close that comes first finds false and
    // raises ClosedEarly.
    _rewardEarned = true;
    // Subscribers run after RestoreGame(), so a time scale or volume they set is not overwritten
    // by this handler.
    if (!OnRewarded.empty()) OnRewarded.invoke();
    engine::Log::info("Received reward");
    // The close handler requests a load as well, so a video that pays and is then closed leads to
    // two requests.
    LoadRewardVideo();
}

void AdsMediation::RewardedVideoOnAdClosedEvent(const AdInfo&) {
    RestoreGame();
    LoadRewardVideo();
    // Reads and clears the mark in one step. Reward then close: the exchange returns true, nothing
    // is raised and the mark is false again. Close alone: it returns false and ClosedEarly is
    // raised.
    if (!std::exchange(_rewardEarned, false)) OnRewardMissed.invoke(RewardMiss::ClosedEarly);
}

void AdsMediation::RewardedVideoOnAdShowFailedEvent(const AdError&, const AdInfo&) {
    RestoreGame();
    engine::Log::info("Failed to show reward video");
    LoadRewardVideo();
    // Raised last, so subscribers find time and volume restored and the next video already
    // requested.
    OnRewardMissed.invoke(RewardMiss::NotShown);
}

void AdsMediation::RewardedVideoOnAdUnavailable() {
    engine::Log::info("Rewarded is unavaible");
    LoadRewardVideo();
}

void AdsMediation::BannerOnAdLoadFailedEvent(const AdError& error) {
    engine::Log::info("failed to load banner: " + error.description);
}

void AdsMediation::BannerOnAdScreenDismissedEvent(const AdInfo&) {}
