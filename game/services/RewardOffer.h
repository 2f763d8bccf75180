// RewardOffer: one rewarded-video offer of a fight panel, as the player meets it. Pressing
// the offer (Request, bound before the ad request itself) arms it. The reward of that video
// then shows what it pays for (`grantedView`, e.g. the defeat panel's replay control; may be
// null when another component, such as WinView, opens it) and hides the offer; a video
// closed before its end, or one that could not be shown, gives nothing and `note` says so.
// Only the video asked for from this offer counts: a reward earned through another panel
// neither opens nor tells anything here.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/services/AdsMediation.h"

namespace engine {
class Label;
}

class RewardOffer : public engine::Component {
public:
    static constexpr const char* kRequestBinding = "RewardOffer.Request";
    // Ui table keys of the note.
    static constexpr const char* kClosedEarlyKey = "reward_video_closed_early";
    static constexpr const char* kNotShownKey = "reward_video_unavailable";

    // Scene data: the offer control (hidden once the reward is paid), the view the reward
    // opens (may be null), and the note that tells the outcome (a label with a
    // LocalizedLabel; hidden until there is something to tell; may be null).
    engine::Ref<engine::GameObject> offer;
    engine::Ref<engine::GameObject> grantedView;
    engine::Ref<engine::Label> note;
    // The note's key once the reward is paid; empty: the note stays hidden then.
    std::string grantedKey;

    void Start() override;
    void OnDestroy() override;

    // The player pressed the offer: the next outcome of a rewarded video is this offer's.
    void Request();

    bool requested() const { return requested_; }
    bool granted() const { return granted_; }

private:
    void Rewarded();
    void Missed(AdsMediation::RewardMiss why);
    void tell(const std::string& key);

    bool requested_ = false;
    bool granted_ = false;
    engine::Subscription rewarded_;
    engine::Subscription missed_;
};
