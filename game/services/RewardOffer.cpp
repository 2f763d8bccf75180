/*
 * Turns the ad service's two shared outcome events into changes on the panel. Start subscribes,
 * Request arms the offer, and the next outcome disarms it through Rewarded or Missed, which set
 * the visible objects and the note. A paid offer stays paid: granted_ is never cleared here.
 */
#include "game/services/RewardOffer.h"

#include "engine/ui/Label.h"
#include "game/localization/LocalizedLabel.h"

using Project::UI::Core::Localization::LocalizedLabel;

void RewardOffer::Start() {
    const engine::Ref<RewardOffer> self(this);
    rewarded_ = engine::Subscription(AdsMediation::OnRewarded, [self] {
        if (RewardOffer* o = self.get()) o->Rewarded();
    });
    missed_ = engine::Subscription(AdsMediation::OnRewardMissed, [self](AdsMediation::RewardMiss why) {
        if (RewardOffer* o = self.get()) o->Missed(why);
    });
    if (engine::Label* n = note.get()) n->gameObject().setActive(false);
}

void RewardOffer::OnDestroy() {
    // The events are static and outlive this component, so its subscriptions end here.
    rewarded_.reset();
    missed_.reset();
}

void RewardOffer::Request() {
    requested_ = true;
    // A note of an earlier try goes while the next video plays.
    if (engine::Label* n = note.get()) n->gameObject().setActive(false);
}

void RewardOffer::Rewarded() {
    if (!requested_ || granted_) return;
    requested_ = false;
    granted_ = true;
    if (engine::GameObject* o = offer.get()) o->setActive(false);
    if (engine::GameObject* v = grantedView.get()) v->setActive(true);
    if (!grantedKey.empty()) tell(grantedKey);
}

void RewardOffer::Missed(AdsMediation::RewardMiss why) {
    if (!requested_) return;
    requested_ = false;
    tell(why == AdsMediation::RewardMiss::ClosedEarly ? kClosedEarlyKey : kNotShownKey);
}

void RewardOffer::tell(const std::string& key) {
    engine::Label* n = note.get();
    if (!n) return;
    n->gameObject().setActive(true);
    // A localized label gets the key and is refreshed; a plain label shows the key itself.
    if (auto* loc = n->gameObject().getComponent<LocalizedLabel>()) {
        loc->key = key;
        loc->Refresh();
    } else {
        n->setText(key);
    }
}
