// RewardPanel: the reward parts of the fight's victory panel:
//   - the WinView on the panel itself (it listens for the reward from the moment the panel
//     opens at the victory until it is destroyed);
//   - "button_offer", the reward offer ("Double reward: watch a video"), bound
//     "PlayerManager.ActivateRewardX3", with the countdown badge "offer"; both become the
//     director's button_offer and offer, so the director hides the offer 2.4 s after the
//     victory; pressing it first arms the panel's RewardOffer, so "RewardOffer.Request+
//     PlayerManager.ActivateRewardX3", and "OfferNote" under it says when a video paid nothing;
//   - "multiRewardView", hidden until the reward arrives: it covers the panel and holds
//     "CollectDouble", bound "spawner.Nextscenewithmoney", which pays twice the level's coins
//     and tickets. Given the fight's Traps, the collect writes the armed traps back first:
//     "Traps.SaveData+spawner.Nextscenewithmoney".
// Texts come from the Ui string table (keys win_reward_*).
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class PlayerManager;
class Traps;
class WinView;
class spawner;

namespace scenes {

struct RewardPanel {
    // Rects relative to the victory panel; unset ones get the default layout (the offer
    // centred in the lower half, the reward view over the whole panel).
    struct Layout {
        std::optional<engine::Rect> offerButton;
        std::optional<engine::Rect> rewardView;
    };

    WinView* winView = nullptr;
    engine::Button* offerButton = nullptr;
    engine::Label* offerCountdown = nullptr;
    // Says why a video paid nothing (closed early, none to show); hidden otherwise.
    engine::Label* offerNote = nullptr;
    engine::GameObject* rewardView = nullptr;
    engine::Button* collectButton = nullptr;
};

// Adds the reward parts to `panelWin` (the director's victory panel, usually still inactive).
// The panel's own UI element, if it has one, gives the size the default layout fills.
// `traps` (may be null: a fight without traps) has its SaveData run before the director's
// save when the doubled reward is collected.
RewardPanel addRewardPanel(engine::GameObject& panelWin, PlayerManager& player, spawner& director,
                           Traps* traps = nullptr, const RewardPanel::Layout& layout = {});

}  // namespace scenes
