/*
 * Connects the victory panel to the ad service: ShowRewardVideo asks for a video, and the
 * OnRewarded event, heard from Start to OnDestroy, opens the reward view.
 */
#include "game/services/WinView.h"

#include "engine/Log.h"
#include "game/services/AdsMediation.h"

void WinView::Start() {
    const engine::Ref<WinView> self(this);
    subscription_ = AdsMediation::OnRewarded.add([self] {
        if (WinView* v = self.get()) v->OpenReward();
    });
    subscribed_ = true;
}

void WinView::OnDestroy() {
    // Without a Start there is no subscription to remove.
    if (subscribed_) AdsMediation::OnRewarded.remove(subscription_);
    subscribed_ = false;
}

void WinView::ShowRewardVideo() {
    if (AdsMediation* ads = AdsMediation::Single.get()) {
        ads->Show_RewardVideo();
    } else {
        engine::Log::error("WinView: the ad mediation service is not registered");
    }
}

void WinView::OpenReward() {
    if (engine::GameObject* view = multiRewardView.get()) view->setActive(true);
}
