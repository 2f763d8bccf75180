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

namespace scenes {

using engine::Color;
using engine::Rect;
using Project::UI::Core::Localization::LocalizedLabel;

namespace {

constexpr Color kOffer = Color::rgb(0x3D, 0xA3, 0x4E);  // the green of a bonus
constexpr Color kView = Color::rgb(0x1D, 0x2A, 0x22);
constexpr Color kBadge = Color::rgb(0xD8, 0x3A, 0x32);
constexpr Color kGold = Color::rgb(0xF6, 0xC9, 0x4C);
constexpr Color kNote = Color::rgb(0xC8, 0xD4, 0xC4);

void localize(engine::Label& label, const char* key) {
    label.gameObject().addComponent<LocalizedLabel>().key = key;
}

// The size of the panel's own element, or the whole screen when it has none.
engine::Vec2 panelSize(const engine::GameObject& panel) {
    if (const auto* e = panel.getComponent<engine::UiElement>(); e && !panel.getComponent<engine::Canvas>())
        return {e->rect.w, e->rect.h};
    return {engine::Canvas::kScreen.w, engine::Canvas::kScreen.h};
}

engine::TextStyle textStyle(float size, Color color, bool bold) {
    engine::TextStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    s.shadow = true;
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
    engine::Button& offer = engine::UiFactory::button(panelWin, "button_offer", offerRect, " ", kOffer, 22);
    if (engine::Label* caption = offer.label()) {
        caption->setText("");
        caption->style.wrap = true;  // longer languages take two lines
        caption->rect.x += 8;
        caption->rect.w -= 72;  // room for the badge
        localize(*caption, "win_reward_offer");
    }
    // The offer is armed first, so that only the video asked for here opens the reward.
    RewardOffer& armed = panelWin.addComponent<RewardOffer>();
    const engine::Ref<RewardOffer> armedRef(&armed);
    offer.bind(RewardOffer::kRequestBinding, [armedRef] {
        if (RewardOffer* o = armedRef.get()) o->Request();
    });
    const engine::Ref<PlayerManager> avatar(&player);
    offer.bind(RewardPanel::kOfferBinding, [avatar] {
        if (PlayerManager* p = avatar.get()) p->ActivateRewardX3();
    });
    engine::Image& badge = engine::UiFactory::panel(offer.gameObject(), "OfferBadge",
                                                    {offerRect.w - 58, (offerRect.h - 50) / 2 - 3, 50, 50}, kBadge, 25);
    badge.raycastTarget = false;
    engine::Label& countdown =
        engine::UiFactory::label(badge.gameObject(), "offer", {0, 0, 50, 50}, "", engine::UiFactory::captionStyle(26));
    // What became of a video that paid nothing, under the offer.
    engine::Label& missed = engine::UiFactory::label(
        panelWin, "OfferNote", {offerRect.x - 40, offerRect.y + offerRect.h + 2, offerRect.w + 80, 24}, "",
        textStyle(19, kGold, false));
    localize(missed, RewardOffer::kClosedEarlyKey);
    armed.offer = &offer.gameObject();
    armed.note = &missed;
    parts.offerButton = &offer;
    parts.offerCountdown = &countdown;
    parts.offerNote = &missed;
    director.button_offer = &offer.gameObject();
    director.offer = &countdown;

    // ---- the reward view, shown when the reward arrives
    const Rect viewRect = layout.rewardView.value_or(Rect{0, 0, size.x, size.y});
    engine::Image& view = engine::UiFactory::panel(panelWin, "multiRewardView", viewRect, kView);
    engine::GameObject& v = view.gameObject();
    engine::Label& title = engine::UiFactory::label(v, "RewardTitle", {20, viewRect.h * 0.14f, viewRect.w - 40, 70}, "",
                                                    textStyle(46, kGold, true));
    localize(title, "win_reward_title");
    engine::Label& note = engine::UiFactory::label(v, "RewardNote", {20, viewRect.h * 0.14f + 80, viewRect.w - 40, 70},
                                                   "", textStyle(28, kNote, false));
    localize(note, "win_reward_note");

    const float collectW = std::min(380.f, viewRect.w * 0.7f);
    engine::Button& collect =
        engine::UiFactory::button(v, "CollectDouble", {(viewRect.w - collectW) / 2, viewRect.h * 0.62f, collectW, 84},
                                  " ", engine::UiTheme::kAccent, 32);
    if (engine::Label* caption = collect.label()) {
        caption->setText("");
        localize(*caption, "win_reward_collect");
    }
    // The traps still armed go back into the plan before the director saves the record.
    if (traps) BattleTraps::bindSaveData(collect, *traps);
    const engine::Ref<spawner> fight(&director);
    collect.bind(RewardPanel::kCollectBinding, [fight] {
        if (spawner* s = fight.get()) s->Nextscenewithmoney();
    });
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
