// MediationRuntime: the state of the local ad mediation service in one running world: the
// initialisation, the rewarded video and interstitial in store, the banner, and the panel
// the ads play on. It lives on a persistent object of its own ("AdsMediationSdk"), made at
// the first call to the service, so it survives scene loads and goes with its world.
// MediationSdk is the interface the game calls; this class is its implementation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/services/mediation/MediationTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::mediation {

class AdScreen;

class MediationRuntime : public engine::Component {
public:
    enum class LoadState { Empty, Loading, Ready };

    static constexpr const char* kObjectName = "AdsMediationSdk";
    // The network name and placement every ad of the local service carries.
    static constexpr const char* kNetwork = "house";
    static constexpr const char* kRewardPlacement = "DefaultRewardedVideo";

    // The service of `world`, made on first use.
    static MediationRuntime& of(engine::World& world);
    // The service of `world` when it has been made, else null.
    static MediationRuntime* find(const engine::World& world);

    void init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    void validateIntegration() const;
    void loadInterstitial();
    void showInterstitial();
    void loadRewardedVideo();
    void showRewardedVideo();
    void loadBanner(BannerSize size, BannerPosition position);
    void destroyBanner();
    void setPaused(bool paused);

    bool initialized() const { return initialized_; }
    LoadState rewardedState() const { return rewarded_; }
    LoadState interstitialState() const { return interstitial_; }
    bool isRewardedVideoAvailable() const { return initialized_ && rewarded_ == LoadState::Ready; }
    bool isInterstitialReady() const { return initialized_ && interstitial_ == LoadState::Ready; }
    bool bannerShown() const;
    // The panel the ads play on.
    AdScreen& screen() const;

    static AdInfo infoFor(AdUnit unit);

private:
    void setUp();
    // Runs `fn` in the routine phase after `seconds` of real time (0: the next frame's).
    void after(float seconds, std::function<void()> fn);
    bool drawFill();
    bool hasUnit(AdUnit unit) const;
    float loadSeconds() const;
    void completeInit();
    void startRewardedLoad();
    void startInterstitialLoad();
    void startBannerLoad();
    void showBannerStrip();
    void reportImpression(AdUnit unit);
    void screenWatched();
    void screenClosed();
    // A show that cannot happen: why, or nothing when it can.
    std::optional<AdError> showBlocker(LoadState loaded, const char* what) const;

    bool initStarted_ = false;
    bool initialized_ = false;
    bool appKeySet_ = false;
    std::vector<AdUnit> units_;
    LoadState rewarded_ = LoadState::Empty;
    LoadState interstitial_ = LoadState::Empty;
    // Load requests made before the initialisation completed.
    bool rewardedQueued_ = false;
    bool interstitialQueued_ = false;
    bool bannerQueued_ = false;
    bool bannerLoading_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    // The rewarded availability last reported ("ready" true, "unavailable" false); none yet.
    std::optional<bool> rewardedAvailability_;
    engine::Random fillRandom_;
    engine::Ref<AdScreen> screen_;
    engine::Ref<engine::GameObject> banner_;
};

}  // namespace game::mediation
