/*
 * Imitates an ad network inside the process: loads are timers with a configurable chance of fill,
 * and shows play on the AdScreen panel. Each unit goes through request, timed load, ready or
 * failed event, and for the full-screen ads a show that uses the loaded ad up. Requests made
 * before completeInit wait in the queued flags. Results reach the game through the shared events
 * of MediationSdk, sent from routines started by after(), so a load or show call returns before
 * its outcome is heard. State is changed before the event that reports it.
 */
#include "game/services/mediation/MediationRuntime.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/services/mediation/AdScreen.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/mediation/MediationSettings.h"

namespace game::mediation {

namespace {

using S = MediationSettings;

// Waits at least until the next frame, even for 0 seconds, so fn never runs inside the call that
// scheduled it. fn is taken by value because the coroutine outlives that call; a reference would
// dangle.
engine::Routine delayed(float seconds, std::function<void()> fn) {
    if (seconds > 0)
        co_await engine::waitRealSeconds(seconds);
    else
        co_await engine::nextFrame();
    fn();
}

const char* unitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::Interstitial:
            return "interstitial";
        case AdUnit::RewardedVideo:
            return "rewarded_video";
        case AdUnit::Banner:
            return "banner";
    }
    return "unknown";
}

MediationSdk::Events& ev() {
    return MediationSdk::events();
}

// A 320 x 50 phone banner at the reference screen's scale.
constexpr engine::Vec2 kBannerSize{480, 75};

}  // namespace

MediationRuntime* MediationRuntime::find(const engine::World& world) {
    for (const auto& root : world.roots()) {
        // An object already due for destruction is passed over, so of() makes a new service
        // instead of handing out a dying one.
        if (root->name() != kObjectName || root->isDestroyPending()) continue;
        if (MediationRuntime* r = root->getComponent<MediationRuntime>()) return r;
    }
    return nullptr;
}

MediationRuntime& MediationRuntime::of(engine::World& world) {
    if (MediationRuntime* r = find(world)) return *r;
    engine::GameObject& root = world.createObject(kObjectName);
    world.dontDestroyOnLoad(root);
    MediationRuntime& r = root.addComponent<MediationRuntime>();
    r.setUp();
    return r;
}

void MediationRuntime::setUp() {
    // Seeded from a setting, so the same seed and the same order of requests give the same fills.
    fillRandom_.seed(static_cast<uint64_t>(S::number(S::kSeed, 1, 0, 4.0e9f)));
    engine::GameObject& screenObject = world().createObject("AdsVideo", &gameObject());
    AdScreen& screen = screenObject.addComponent<AdScreen>();
    screen.build();
    engine::Ref<MediationRuntime> self(this);
    screen.onWatched = [self] {
        if (MediationRuntime* r = self.get()) r->screenWatched();
    };
    screen.onClose = [self] {
        if (MediationRuntime* r = self.get()) r->screenClosed();
    };
    screen_ = &screen;
}

AdScreen& MediationRuntime::screen() const {
    return *screen_;
}

AdInfo MediationRuntime::infoFor(AdUnit unit) {
    return AdInfo{unitName(unit), kNetwork, std::string(kNetwork) + "_" + unitName(unit)};
}

void MediationRuntime::after(float seconds, std::function<void()> fn) {
    startRoutine(delayed(seconds, std::move(fn)));
}

bool MediationRuntime::drawFill() {
    // At the two ends no random number is drawn. In between, a rate of 0.25 fills on a draw of 0.1
    // and not on one of 0.6. The units share one sequence, so a draw for one shifts the draws of
    // the others.
    const float rate = S::number(S::kFillRate, 1, 0, 1);
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    return fillRandom_.value() < rate;
}

bool MediationRuntime::hasUnit(AdUnit unit) const {
    return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

float MediationRuntime::loadSeconds() const {
    return S::number(S::kLoadSeconds, 1, 0, 600);
}

// ---- initialisation

void MediationRuntime::init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    if (initStarted_) {
        engine::Log::info("ad mediation: already initialised; the second init is ignored");
        return;
    }
    if (appKey.find_first_not_of(" \t") == std::string::npos) {
        // The key itself is never logged; only whether there is one.
        engine::Log::error(std::string("ad mediation: no app key is set (setting ") + S::kAppKey + "); ads stay off");
        // The units are kept for validateIntegration(), while initStarted_ stays false so that a
        // later init with a key still works.
        units_ = adUnits;
        return;
    }
    initStarted_ = true;
    appKeySet_ = true;
    units_ = adUnits;
    after(S::number(S::kInitSeconds, 0.25f, 0, 600), [this] { completeInit(); });
}

void MediationRuntime::completeInit() {
    // Set before the event, so a listener that asks for a load starts it directly. If the same
    // unit was also queued, its start below finds the load under way and does nothing, so one load
    // runs.
    initialized_ = true;
    ev().initializationCompleted.invoke();
    if (std::exchange(interstitialQueued_, false)) startInterstitialLoad();
    if (std::exchange(rewardedQueued_, false)) startRewardedLoad();
    if (std::exchange(bannerQueued_, false)) startBannerLoad();
}

void MediationRuntime::validateIntegration() const {
    std::string units;
    for (AdUnit u : units_) units += std::string(units.empty() ? "" : ", ") + unitName(u);
    engine::Log::info(std::string("ad mediation integration: app key ") + (appKeySet_ ? "set" : "missing") +
                      "; ad units: " + (units.empty() ? "none" : units) + "; network: " + kNetwork);
}

// ---- rewarded videos

void MediationRuntime::loadRewardedVideo() {
    if (!initialized_) {
        rewardedQueued_ = true;
        return;
    }
    startRewardedLoad();
}

void MediationRuntime::startRewardedLoad() {
    if (rewarded_ == LoadState::Loading) return;
    rewarded_ = LoadState::Loading;
    after(loadSeconds(), [this] {
        // A unit not named in init() never fills, and uses up no random draw.
        if (hasUnit(AdUnit::RewardedVideo) && drawFill()) {
            rewarded_ = LoadState::Ready;
            rewardedAvailability_ = true;
            ev().rewardedReady.invoke(infoFor(AdUnit::RewardedVideo));
            return;
        }
        rewarded_ = LoadState::Empty;
        // Reported on the change only: a run without fill does not ask again and again.
        if (rewardedAvailability_ == false) return;
        // The optional starts without a value, which does not equal false, so the very first miss
        // is still reported.
        rewardedAvailability_ = false;
        ev().rewardedUnavailable.invoke();
    });
}

// The first obstacle wins. The forced failure is tested last, so kPlaybackFailed implies an ad was
// loaded, and it alone makes the callers use that ad up; with the other codes the loaded state
// stays as it was.
std::optional<AdError> MediationRuntime::showBlocker(LoadState loaded, const char* what) const {
    if (!initialized_) return AdError{AdErrorCode::kNotInitialized, "the ad service is not initialised"};
    if (screen_ && screen_->isShown()) return AdError{AdErrorCode::kAlreadyShowing, "another ad is on screen"};
    if (loaded != LoadState::Ready) return AdError{AdErrorCode::kNotLoaded, std::string("no ") + what + " is loaded"};
    if (S::flag(S::kFailShow))
        return AdError{AdErrorCode::kPlaybackFailed, std::string("the ") + what + " could not be played"};
    return std::nullopt;
}

void MediationRuntime::showRewardedVideo() {
    const AdInfo info = infoFor(AdUnit::RewardedVideo);
    if (std::optional<AdError> error = showBlocker(rewarded_, "rewarded video")) {
        // A video that failed to play is used up.
        if (error->code == AdErrorCode::kPlaybackFailed) rewarded_ = LoadState::Empty;
        after(0, [error = *error, info] { ev().rewardedShowFailed.invoke(error, info); });
        return;
    }
    // One load pays for one show; the next show needs a new load.
    rewarded_ = LoadState::Empty;
    screen_->show(AdScreen::Kind::RewardedVideo, S::number(S::kVideoSeconds, 10, 0.05f, 600));
    after(0, [this, info] {
        ev().rewardedOpened.invoke(info);
        reportImpression(AdUnit::RewardedVideo);
    });
}

// ---- interstitials

void MediationRuntime::loadInterstitial() {
    if (!initialized_) {
        interstitialQueued_ = true;
        return;
    }
    startInterstitialLoad();
}

void MediationRuntime::startInterstitialLoad() {
    // A second request during a load joins the running one and gets no event of its own.
    if (interstitial_ == LoadState::Loading) return;
    interstitial_ = LoadState::Loading;
    after(loadSeconds(), [this] {
        if (hasUnit(AdUnit::Interstitial) && drawFill()) {
            interstitial_ = LoadState::Ready;
            ev().interstitialReady.invoke(infoFor(AdUnit::Interstitial));
            return;
        }
        // Each interstitial miss is reported, unlike repeated misses of the rewarded video.
        interstitial_ = LoadState::Empty;
        ev().interstitialLoadFailed.invoke(AdError{AdErrorCode::kNoFill, "no fill for the interstitial"});
    });
}

void MediationRuntime::showInterstitial() {
    const AdInfo info = infoFor(AdUnit::Interstitial);
    if (std::optional<AdError> error = showBlocker(interstitial_, "interstitial")) {
        if (error->code == AdErrorCode::kPlaybackFailed) interstitial_ = LoadState::Empty;
        after(0, [error = *error, info] { ev().interstitialShowFailed.invoke(error, info); });
        return;
    }
    interstitial_ = LoadState::Empty;
    screen_->show(AdScreen::Kind::Interstitial, 0);
    after(0, [this, info] {
        ev().interstitialOpened.invoke(info);
        reportImpression(AdUnit::Interstitial);
    });
}

// ---- the panel's outcomes

void MediationRuntime::screenWatched() {
    // Queued when the countdown ends, not when the panel closes, so the reward does not depend on
    // the player closing it.
    const AdInfo info = infoFor(AdUnit::RewardedVideo);
    after(0, [info] { ev().rewarded.invoke(Placement{kRewardPlacement, "reward", 1}, info); });
}

void MediationRuntime::screenClosed() {
    // The panel is hidden by now but keeps the kind of the ad it last showed.
    if (screen_->kind() == AdScreen::Kind::RewardedVideo) {
        const AdInfo info = infoFor(AdUnit::RewardedVideo);
        after(0, [info] { ev().rewardedClosed.invoke(info); });
    } else {
        const AdInfo info = infoFor(AdUnit::Interstitial);
        after(0, [info] { ev().interstitialClosed.invoke(info); });
    }
}

void MediationRuntime::setPaused(bool paused) {
    if (screen_) screen_->setPaused(paused);
}

// ---- banners

void MediationRuntime::loadBanner(BannerSize, BannerPosition position) {
    // Stored even when a load is running: the strip reads it on arrival, so the last position
    // asked for wins. The size is ignored; the strip has one fixed size.
    bannerPosition_ = position;
    if (!initialized_) {
        bannerQueued_ = true;
        return;
    }
    startBannerLoad();
}

void MediationRuntime::startBannerLoad() {
    if (bannerLoading_) return;
    bannerLoading_ = true;
    after(loadSeconds(), [this] {
        // Cleared before the events, so a listener may ask for another banner at once.
        bannerLoading_ = false;
        if (!hasUnit(AdUnit::Banner) || !drawFill()) {
            ev().bannerLoadFailed.invoke(AdError{AdErrorCode::kNoFill, "no fill for the banner"});
            return;
        }
        showBannerStrip();
        ev().bannerLoaded.invoke(infoFor(AdUnit::Banner));
        reportImpression(AdUnit::Banner);
    });
}

void MediationRuntime::showBannerStrip() {
    // Built once and then only shown or hidden. Its order of 999 puts it one below the ad panel,
    // which covers it.
    if (!banner_) {
        engine::Canvas& canvas =
            engine::UiFactory::canvas(world(), "AdsBanner", AdScreen::kSortingOrder - 1, &gameObject());
        engine::Image& strip =
            engine::UiFactory::panel(canvas.gameObject(), "AdsBannerStrip", {0, 0, kBannerSize.x, kBannerSize.y},
                                     engine::Color::rgb(0x24, 0x3B, 0x5E), 8);
        engine::TextStyle s = engine::UiFactory::captionStyle(26);
        engine::UiFactory::label(strip.gameObject(), "AdsBannerText", {0, 0, kBannerSize.x, kBannerSize.y},
                                 "LASTLINE - hold the line", s);
        banner_ = &canvas.gameObject();
    }
    engine::GameObject& canvasObject = *banner_;
    canvasObject.setActive(true);
    if (engine::GameObject* stripObject = canvasObject.findChild("AdsBannerStrip")) {
        auto* strip = stripObject->getComponent<engine::Image>();
        // Placed on every showing, because the position may have changed since the strip was
        // built.
        const float x = (engine::Canvas::kScreen.w - kBannerSize.x) / 2;
        const float y = bannerPosition_ == BannerPosition::Top ? 0 : engine::Canvas::kScreen.h - kBannerSize.y;
        strip->rect = {x, y, kBannerSize.x, kBannerSize.y};
    }
}

void MediationRuntime::destroyBanner() {
    // A queued request is dropped too, so completeInit() does not bring the banner up after all.
    bannerQueued_ = false;
    if (banner_) banner_->setActive(false);
}

bool MediationRuntime::bannerShown() const {
    return banner_ && banner_->activeInHierarchy();
}

// ---- impressions

void MediationRuntime::reportImpression(AdUnit unit) {
    const AdInfo info = infoFor(unit);
    // Listeners get a pointer to this local, good only during the call; one that needs the data
    // later must copy it.
    const ImpressionData data{info.adUnit, info.adNetwork, info.instanceName, S::revenue(0.012)};
    ev().impressionData.invoke(&data);
}

}  // namespace game::mediation
