// PublishHandler: the bridge between the game and the store build it is published in. It
// forwards to the build's data and ads modules (either may be absent: then the forwarding
// calls do nothing) and relays rewarded-ad requests to the ad mediation service.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/publish/AdsModule.h"
#include "game/core/publish/DataModule.h"

namespace Corvane::Core::Publish {

class PublishHandler : public engine::Component {
public:
    engine::Ref<DataModule> dataModule;
    engine::Ref<AdsModule> adsModule;

    static inline engine::Ref<PublishHandler> Single;
    // A delivered record text, for the progress service. Subscribers stay across scenes.
    static inline engine::Event<std::string> OnLoadData;
    static inline engine::Event<> OnAward;

    void Awake() override;

    void StartLoadData();
    // The entry through which a store build delivers a record text.
    void LoadData(const std::string& json);
    void SaveData(const std::string& data);
    void ShowInterstitialAds();
    void ShowRewardAds();
    void GetAward();
    void CloseAds();
};

}  // namespace Corvane::Core::Publish
