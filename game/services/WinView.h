// WinView: the reward part of the victory panel. Its triple-reward button offers a rewarded
// video; when the reward arrives the panel shows its reward view, which holds the collect
// control that pays the victory twice over (spawner.Nextscenewithmoney). The view listens
// for rewards from its start (the panel opens at the victory) until it is destroyed, so a
// reward earned elsewhere, or after the fight is left, opens nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class WinView : public engine::Component {
public:
    // Scene data: the triple-reward button (code does not touch it) and the reward view,
    // hidden until the reward arrives.
    engine::Ref<engine::GameObject> multiRewardButton;
    engine::Ref<engine::GameObject> multiRewardView;

    void Start() override;
    void OnDestroy() override;

    // The triple-reward button: asks the ad service for a rewarded video.
    void ShowRewardVideo();
    // Shows the reward view.
    void OpenReward();

private:
    bool subscribed_ = false;
    engine::Event<>::Id subscription_ = 0;
};
