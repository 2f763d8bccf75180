// AnalyticsModule: the game's progress and reward-request events. It lives in the boot
// scene without surviving scene loads, yet the fight still reports through it: its event
// operations use no state of the module, so they are static and work for the whole run.
#pragma once

#include <string>

#include "engine/core/Component.h"

class AnalyticsModule : public engine::Component {
public:
    // The module of the boot scene (null once that scene is gone; the events still work).
    static inline engine::Ref<AnalyticsModule> _single;
    static AnalyticsModule& Single();

    void Awake() override;
    void Start() override;

    static void TargetTutorialLocale();
    static void TargetTutorialFirst();
    static void TargetLevel(int number);
    static void TargetRewardX3();
    static void TargetReplay();

    // Set once the SDK reports its dependencies available; no event depends on it.
    bool _app = false;
};
