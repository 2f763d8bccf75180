#include "scenes/battle/RewardPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/spawner.h"
#include "game/localization/LocalizedLabel.h"
#include "game/services/RewardOffer.h"
#include "game/services/WinView.h"
#include "scenes/battle/traps/BattleTraps.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using engine::Color;
using engine::Rect;

namespace {

// The size of the panel's own element, or the whole screen when it has none.
engine::Vec2 panelSize(const engine::GameObject& panel) {
    if (const auto* e = panel.getComponent<engine::UiElement>(); e && !panel.getComponent<engine::Canvas>())
        return {e->rect.w, e->rect.h};
    return {engine::Canvas::kScreen.w, engine::Canvas::kScreen.h};
}

engine::TextStyle textStyle(TextRole role, Color color) {
    engine::TextStyle s = Look::style(role, color);
    s.wrap = true;
    return s;
}

}  // namespace

RewardPanel addRewardPanel(engine::GameObject& panelWin, PlayerManager& player, spawner& director, Traps* traps,
                           const RewardPanel::Layout& layout) {
    RewardPanel parts;
    const engine::Vec2 size = panelSize(panelWin);

    // ---- the offer
    const float offerW = std::min(520.f, size.x * 0.85f);
    const Rect offerRect = layout.offerButton.value_or(Rect{(size.x - offerW) / 2, size.y * 0.56f, offerW, 76});
    engine::Button& offer = kit::button(panelWin, "button_offer", offerRect, "win_reward_offer", Look::kBonus, 22);
    if (engine::Label* caption = offer.label()) {
        caption->style.wrap = true;  // longer languages take two lines
        caption->rect.x += 8;
        caption->rect.w -= 72;  // room for the badge
    }
    // The offer is armed first, so that only the video asked for here opens the reward.
    RewardOffer& armed = panelWin.addComponent<RewardOffer>();
    engine::bind<&RewardOffer::Request>(offer, armed);
    engine::bind<&PlayerManager::ActivateRewardX3>(offer, player);
    engine::Image& badge = kit::plate(offer.gameObject(), "OfferBadge",
                                      {offerRect.w - 58, (offerRect.h - 50) / 2 - 3, 50, 50}, Look::kDanger, 25);
    badge.raycastTarget = false;
    engine::Label& countdown = kit::label(badge.gameObject(), "offer", {0, 0, 50, 50}, "", Look::caption(26));
    // What became of a video that paid nothing, under the offer.
    engine::TextStyle noteStyle = Look::style(TextRole::Note, Look::kGold);
    noteStyle.size = 19;
    engine::Label& missed =
        kit::text(panelWin, "OfferNote", {offerRect.x - 40, offerRect.y + offerRect.h + 2, offerRect.w + 80, 24},
                  RewardOffer::kClosedEarlyKey, noteStyle);
    armed.offer = &offer.gameObject();
    armed.note = &missed;
    parts.offerButton = &offer;
    parts.offerCountdown = &countdown;
    parts.offerNote = &missed;
    director.button_offer = &offer.gameObject();
    director.offer = &countdown;

    // ---- the reward view, shown when the reward arrives
    const Rect viewRect = layout.rewardView.value_or(Rect{0, 0, size.x, size.y});
    engine::Image& view = kit::plate(panelWin, "multiRewardView", viewRect, Look::kRewardCard);
    engine::GameObject& v = view.gameObject();
    engine::TextStyle title = textStyle(TextRole::Title, Look::kGold);
    title.size = 46;
    kit::text(v, "RewardTitle", {20, viewRect.h * 0.14f, viewRect.w - 40, 70}, "win_reward_title", title);
    engine::TextStyle note = textStyle(TextRole::Note, Look::kMuted);
    note.size = 28;
    kit::text(v, "RewardNote", {20, viewRect.h * 0.14f + 80, viewRect.w - 40, 70}, "win_reward_note", note);

    const float collectW = std::min(380.f, viewRect.w * 0.7f);
    engine::Button& collect =
        kit::button(v, "CollectDouble", {(viewRect.w - collectW) / 2, viewRect.h * 0.62f, collectW, 84},
                    "win_reward_collect", Look::kAction, 32);
    // The traps still armed go back into the plan before the director saves the record.
    if (traps) BattleTraps::bindSaveData(collect, *traps);
    engine::bind<&spawner::Nextscenewithmoney>(collect, director);
    v.setActive(false);
    parts.rewardView = &v;
    parts.collectButton = &collect;

    // ---- the view that reveals it
    WinView& win = panelWin.addComponent<WinView>();
    win.multiRewardButton = &offer.gameObject();
    win.multiRewardView = &v;
    parts.winView = &win;
    return parts;
}

}  // namespace scenes
