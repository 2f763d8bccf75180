// MediationSdk: the ad mediation SDK on this platform, a local service with the operations
// and events of a real one: initialisation with an app key, rewarded videos, interstitials,
// banners, impression data with revenue and the application's pause. Ads are filled from a
// house ad and played on a full-screen panel (AdScreen).
//
// Every event is delivered on the main loop, in the routine phase of a frame after the one
// that caused it, in the order the causes happened. Handlers may call any operation.
//
// What the service does, by operation:
//   init          completes "initialization completed" ads_init_seconds later when the app
//                 key is set; without a key it logs an error and never completes, loads wait
//                 for it and shows fail.
//   load...       reports its result ads_load_seconds later: filled (ads_fill_rate) or not.
//                 A rewarded load that fills reports "ready" (also when one was ready
//                 before); one that does not reports "unavailable" when a video was or might
//                 have been available before, and nothing while none has been since. A
//                 request while one is under way joins it.
//   show rewarded "opened" and an impression, then "rewarded" once the countdown
//                 (ads_video_seconds) has run out, then "closed" when the player closes the
//                 panel. Without a loaded video, while another ad is on screen or with
//                 ads_fail_show set it reports "show failed" instead.
//   show interstitial  "opened" and an impression, "closed" on close; or "show failed".
//   load banner   a strip at the chosen edge with an impression, or "load failed".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/mediation/MediationTypes.h"

namespace game::mediation {

class MediationSdk {
public:
    struct Events {
        engine::Event<> initializationCompleted;
        // Null when the network sent the impression without its data.
        engine::Event<const ImpressionData*> impressionData;

        engine::Event<AdInfo> interstitialReady;
        engine::Event<AdError> interstitialLoadFailed;
        engine::Event<AdInfo> interstitialOpened;
        engine::Event<AdError, AdInfo> interstitialShowFailed;
        engine::Event<AdInfo> interstitialClosed;

        engine::Event<AdInfo> rewardedReady;
        engine::Event<AdInfo> rewardedOpened;
        engine::Event<AdInfo> rewardedClosed;
        engine::Event<> rewardedUnavailable;
        engine::Event<AdError, AdInfo> rewardedShowFailed;
        engine::Event<Placement, AdInfo> rewarded;

        engine::Event<AdInfo> bannerLoaded;
        engine::Event<AdError> bannerLoadFailed;
        engine::Event<AdInfo> bannerScreenDismissed;
    };
    // The events of the process; subscribers stay until they remove themselves.
    static Events& events();

    static void init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    // Logs what the integration looks like (app key set or not, ad units); a diagnostic.
    static void validateIntegration();

    static void loadInterstitial();
    static void showInterstitial();
    static bool isInterstitialReady();

    static void loadRewardedVideo();
    static void showRewardedVideo();
    static bool isRewardedVideoAvailable();

    static void loadBanner(BannerSize size, BannerPosition position);
    static void destroyBanner();

    // The application went to the background (true) or came back (false): a playing video
    // stands still meanwhile.
    static void onApplicationPause(bool isPaused);

    // Drops every subscriber (tests). The service's state belongs to the running world and
    // goes with it.
    static void resetForTests();
};

}  // namespace game::mediation
