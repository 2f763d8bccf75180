/*
 * Sends progress and reward-request events to AnalyticsSdk under fixed names with one parameter
 * each. Awake() registers the scene's module for Single(), and Start() requests the dependency
 * check, whose success only sets _app.
 */
#include "game/services/AnalyticsModule.h"

#include "engine/Log.h"
#include "game/services/AnalyticsSdk.h"

using game::AnalyticsSdk;

AnalyticsModule& AnalyticsModule::Single() {
    // The events are static, so a stand-in instance serves callers after the boot scene is gone.
    static AnalyticsModule detached;
    if (AnalyticsModule* m = _single.get()) return *m;
    return detached;
}

void AnalyticsModule::Awake() {
    _single = this;
}

void AnalyticsModule::Start() {
    engine::Ref<AnalyticsModule> self(this);
    // The answer arrives at least a frame later, so the callback holds a Ref and skips a module
    // that has been destroyed meanwhile.
    AnalyticsSdk::checkAndFixDependencies([self](const std::string& status) {
        if (status == "Available") {
            if (AnalyticsModule* m = self.get()) m->_app = true;
            return;
        }
        engine::Log::error("Could not resolve all analytics dependencies: " + status);
    });
}

void AnalyticsModule::TargetTutorialLocale() {
    AnalyticsSdk::logEvent("success_tutorial_locale", "step", "locale");
}
void AnalyticsModule::TargetTutorialFirst() {
    AnalyticsSdk::logEvent("success_tutorial_first", "step", "first");
}
void AnalyticsModule::TargetLevel(int number) {
    // The number goes into both the name and the parameter: level 3 sends "success_level_3" with
    // number 3.
    AnalyticsSdk::logEvent("success_level_" + std::to_string(number), "number", static_cast<long long>(number));
}
void AnalyticsModule::TargetRewardX3() {
    AnalyticsSdk::logEvent("ads_reward_x3", "reward_x3", 1LL);
}
void AnalyticsModule::TargetReplay() {
    AnalyticsSdk::logEvent("ads_replay", "replay", 1LL);
}
