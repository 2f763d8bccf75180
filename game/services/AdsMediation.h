// AdsMediation: the client of the ad mediation service (rewarded videos, impressions).
// This first version only registers itself and logs show requests; the full client with the
// rewarded-video flows comes with the fight's reward panel.
#pragma once

#include "engine/core/Component.h"

class AdsMediation : public engine::Component {
public:
    static inline engine::Ref<AdsMediation> Single;

    void Awake() override;
    void Show_RewardVideo();
};
