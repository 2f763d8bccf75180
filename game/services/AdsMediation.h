// AdsMediation: the game's one client of the ad mediation service. It starts the service
// with the game's app key, keeps a rewarded video loaded (asking for the next one after
// every outcome and every 60 seconds of game time), shows it on request, forwards ad
// impressions that carry revenue to analytics, and announces an earned reward through
// OnRewarded. It pays nothing itself: the victory panel (WinView) listens for the reward.
//
// Every finished or failed ad (a rewarded video that pays, is closed or fails to show, an
// interstitial that is closed or fails to show) sets the time scale to 1 and the global
// volume to 1, which also ends a mute the player set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/services/mediation/MediationTypes.h"

class AdsMediation : public engine::Component {
public:
    // Scene data: the key the game identifies itself with. When the scene leaves it empty,
    // the setting "ads_app_key" is used (assets/settings/ads.txt holds the default).
    std::string appKey;

    static inline engine::Ref<AdsMediation> Single;
    // Raised when the player has earned a rewarded video's reward. Subscribers add
    // themselves and remove themselves again (from the main loop only).
    static inline engine::Event<> OnRewarded;

    // Why a rewarded video the player asked for paid nothing.
    enum class RewardMiss {
        ClosedEarly,  // closed before its end
        NotShown,     // none could be shown (none loaded, or it failed to play)
    };
    // Raised when a requested rewarded video ends without its reward, so that the offer that
    // asked for it can tell the player (from the main loop only, like OnRewarded).
    static inline engine::Event<RewardMiss> OnRewardMissed;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Tells the service that the application went to the background or came back.
    void OnApplicationPause(bool isPaused) override;

    void ShowBanner();
    void Show_InterstitialAd();
    void LoadInterstitial();
    void LoadRewardVideo();
    // Asks the service whether a rewarded video is available now.
    bool IsRewardedReady() const;
    // Shows a rewarded video (availability is not tested first: an unavailable one reports
    // a failed show) and sends "Reward_show".
    void Show_RewardVideo();

    // True from the service's "ready" until the next load request.
    bool IsRewardReady() const { return _isRewardReady; }
    bool IsInitialized() const { return _isInitialized; }

private:
    using AdInfo = game::mediation::AdInfo;
    using AdError = game::mediation::AdError;
    using Placement = game::mediation::Placement;
    using ImpressionData = game::mediation::ImpressionData;

    void SDKInitializer();
    engine::Routine AutoLoadRewarded();
    void ImpressionSuccessEvent(const ImpressionData* impression);

    void InterstitialOnAdLoadFailed(const AdError& error);
    void InterstitialOnAdOpenedEvent(const AdInfo& info);
    void InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
    void InterstitialOnAdClosedEvent(const AdInfo& info);
    void RewardedVideoOnAdReadyEvent(const AdInfo& info);
    void RewardedVideoOnAdOpenedEvent(const AdInfo& info);
    void RewardedVideoOnAdRewardedEvent(const Placement& placement, const AdInfo& info);
    void RewardedVideoOnAdClosedEvent(const AdInfo& info);
    void RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
    void RewardedVideoOnAdUnavailable();
    void BannerOnAdLoadFailedEvent(const AdError& error);
    void BannerOnAdScreenDismissedEvent(const AdInfo& info);

    // Time scale 1 and global volume 1: what every finished or failed ad does.
    void RestoreGame();
    void Unsubscribe();

    bool _isInitialized = false;
    bool _isRewardReady = false;
    // The reward of the video on show has been earned: its close is no early close.
    bool _rewardEarned = false;
    // Removers of this object's subscriptions to the service's events.
    std::vector<std::function<void()>> _subscriptions;
};
