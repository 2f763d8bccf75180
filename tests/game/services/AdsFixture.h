// AdsFixture: a world with the local ad mediation service and (on request) the game's
// AdsMediation client, fast settings (init 0.25 s, loads 1 s, videos 3 s, every load
// filled, 0.02 USD an impression) that a test may change before the client starts, and
// helpers to run real time, press controls through the UI and read what was logged and sent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSystem.h"
#include "game/services/AdsMediation.h"
#include "game/services/AnalyticsSdk.h"
#include "game/services/mediation/AdScreen.h"
#include "game/services/mediation/MediationRuntime.h"
#include "game/services/mediation/MediationSdk.h"
#include "game/services/mediation/MediationSettings.h"
#include "support/TempDir.h"

namespace testsupport {

class AdsFixture {
public:
    static constexpr float kFrame = 1.f / 60.f;
    using Runtime = game::mediation::MediationRuntime;

    AdsFixture() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        game::AnalyticsSdk::reset();
        game::mediation::MediationSdk::resetForTests();
        AdsMediation::OnRewarded.clear();
        AdsMediation::OnRewardMissed.clear();
        // Only what the test sets counts, not the game's defaults file.
        game::mediation::MediationSettings::setDefaultsFile("");
        world_ = std::make_unique<engine::World>();
        world_->makeCurrent();
        world_->setSaveDir(dir.path());
        for (int i = 0; i <= 5; ++i) world_->registerScene(i, [](engine::World&) {});
        const std::map<std::string, std::string> fast = {{"ads_app_key", "test-key"}, {"ads_init_seconds", "0.25"},
                                                         {"ads_load_seconds", "1"},   {"ads_video_seconds", "3"},
                                                         {"ads_fill_rate", "1"},      {"ads_revenue", "0.02"}};
        for (const auto& [name, value] : fast) world_->setSetting(name, value);
    }
    ~AdsFixture() {
        world_.reset();
        game::mediation::MediationSettings::resetDefaultsFile();
        game::mediation::MediationSdk::resetForTests();
        AdsMediation::OnRewarded.clear();
        AdsMediation::OnRewardMissed.clear();
    }

    engine::World& world() { return *world_; }
    void set(const std::string& name, const std::string& value) { world_->setSetting(name, value); }

    // The game's client on a persistent object "ads"; it starts at the next frame.
    AdsMediation& addAds() {
        AdsMediation* a = nullptr;
        world_->build([&] { a = &world_->createObject("ads").addComponent<AdsMediation>(); });
        return *a;
    }
    // addAds() and frames until the first rewarded video is ready (false after 5 s).
    AdsMediation& bootAds() {
        AdsMediation& a = addAds();
        const engine::Ref<AdsMediation> ref(&a);
        EXPECT_TRUE(runUntil([ref] { return ref->IsRewardReady(); }, 5)) << "no rewarded video became ready";
        return a;
    }

    Runtime* runtime() { return Runtime::find(*world_); }
    game::mediation::AdScreen& screen() { return runtime()->screen(); }
    bool adOnScreen() { return runtime() && screen().isShown(); }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world_->step(dt);
    }
    // Real seconds, whatever the time scale.
    void runReal(float seconds, float dt = kFrame) {
        const double end = world_->time().unscaledTime + seconds - 1e-6;
        while (world_->time().unscaledTime < end) world_->step(dt);
    }
    bool runUntil(const std::function<bool()>& done, float realSeconds, float dt = kFrame) {
        const double end = world_->time().unscaledTime + realSeconds;
        while (world_->time().unscaledTime < end) {
            world_->step(dt);
            if (done()) return true;
        }
        return false;
    }

    // Taps the first visible control bound to `binding` at its centre, through the UI's
    // hit testing, as a player would; false when no such control is visible.
    bool press(const std::string& binding) {
        for (engine::UiControl* c : world_->ui().visibleControls()) {
            if (!c->hasBinding(binding)) continue;
            const engine::Rect r = c->screenRect();
            const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
            world_->input().pushPointer({0, engine::PointerPhase::Down, at});
            world_->input().pushPointer({0, engine::PointerPhase::Up, at});
            world_->step(kFrame);
            return true;
        }
        return false;
    }
    bool visible(const std::string& binding) {
        for (engine::UiControl* c : world_->ui().visibleControls())
            if (c->hasBinding(binding)) return true;
        return false;
    }

    // Information lines logged since the last call.
    std::vector<std::string> logged() {
        std::vector<std::string> out;
        for (const engine::LogLine& l : engine::Log::takeNew()) out.push_back(l.text);
        return out;
    }
    static bool contains(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        for (const std::string& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    // Names of the analytics events sent so far, in order.
    static std::vector<std::string> sentNames() {
        std::vector<std::string> out;
        for (const auto& e : game::AnalyticsSdk::sent()) out.push_back(e.name);
        return out;
    }

    // Pretends the game paused itself and the player muted sound before an ad.
    void pauseAndMute() {
        world_->setTimeScale(0);
        world_->audio().setVolume(0);
    }

    TempDir dir;

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace testsupport
