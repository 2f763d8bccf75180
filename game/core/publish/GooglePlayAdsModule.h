// GooglePlayAdsModule: the Google Play build's ads module. Interstitials are not shown in
// this build; PrepareAds and CloseAds pause and resume the game around an ad.
#pragma once

#include "game/core/publish/AdsModule.h"

class GooglePlayAdsModule : public Corvane::Core::Publish::AdsModule {
public:
    void ShowInterstitialAds() override {}
    void ShowRewardAds() override {}
    void PrepareAds() override;
    void CloseAds() override;
};
