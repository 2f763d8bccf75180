// AdsModule: the store build's interstitial ads and the pause around ads.
#pragma once

#include "engine/core/Component.h"

namespace Corvane::Core::Publish {

class AdsModule : public engine::Component {
public:
    virtual void ShowInterstitialAds() = 0;
    virtual void ShowRewardAds() = 0;
    virtual void PrepareAds() = 0;
    virtual void CloseAds() = 0;
};

}  // namespace Corvane::Core::Publish
