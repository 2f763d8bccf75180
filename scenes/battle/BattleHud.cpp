#include "scenes/battle/BattleHud.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTheme.h"
#include "game/battle/Barricada.h"
#include "game/battle/Deletscript.h"
#include "game/battle/FightSpeed.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/spawner.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/localization/LocalizedLabel.h"
#include "game/services/RewardOffer.h"
#include "scenes/art/EffectArt.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/JoystickFade.h"
#include "scenes/battle/LabelMirror.h"
#include "scenes/battle/OutcomeNote.h"
#include "scenes/battle/PausePanel.h"
#include "scenes/battle/RewardPanel.h"
#include "scenes/battle/UiSpriteImage.h"
#include "scenes/battle/traps/BattleTraps.h"
#include "scenes/kit/Kit.h"

namespace scenes::battle {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::UiFactory;
using engine::UiTheme;

namespace {

// HUD text: the kit's styles with the outline that keeps them readable over the field.
TextStyle style(float size, Color color = Look::kText, TextAlign align = TextAlign::Center, bool bold = false) {
    TextStyle s = Look::style(TextRole::Body, color, align);
    s.size = size;
    s.bold = bold;
    s.wrap = false;
    s.outline = size >= 28 ? 2.f : 1.f;
    return s;
}

void barricadePanel(GameObject& canvas, HudParts& hud) {
    engine::Image& panel = kit::plate(canvas, "barricade_hud", {14, 10, 380, 64}, Look::kHud, 14);
    GameObject& p = panel.gameObject();
    kit::picture(p, "icon", {6, 4, 56, 56}, "barricade_icon");
    kit::text(p, "title", {70, 4, 300, 22}, "battle_barricade",
              Look::style(TextRole::Caption, Look::kMuted, TextAlign::Left));
    hud.barricadeBar = &UiFactory::bar(p, "sliderhealth", {70, 30, 298, 24}, 0, 1, 1);
    hud.barricadeBar->fillColor = Look::kGo;
    hud.barricadeHp = &kit::label(p, "ui", {70, 29, 298, 26}, "", style(20, Look::kText, TextAlign::Center, true));
}

void rewardPanel(GameObject& canvas, HudParts& hud) {
    engine::Image& panel = kit::plate(canvas, "reward_hud", {500, 10, 280, 56}, Look::kHud, 14);
    GameObject& p = panel.gameObject();
    // The coin spins once at every kill: an animation on a hidden sprite, shown by the image.
    engine::Image& coin = kit::picture(p, "coin", {12, 6, 44, 44}, "coin");
    auto& sprite = coin.gameObject().addComponent<engine::SpriteRenderer>();
    sprite.image = "coin";
    sprite.visible = false;
    auto& anim = coin.gameObject().addComponent<engine::Animator>();
    std::vector<std::string> spin;
    for (int f = 0; f < art::EffectArt::kCoinFrames; ++f) spin.push_back("coin_" + std::to_string(f));
    spin.push_back("coin");
    anim.addClip("spin", spin, 16, false);
    coin.gameObject().addComponent<UiSpriteImage>();
    hud.coin = &anim;
    hud.coins = &kit::label(p, "coins", {62, 6, 90, 44}, "0", style(30, Look::kGold, TextAlign::Left, true));
    kit::picture(p, "ticket", {150, 8, 50, 40}, "ticket");
    hud.tickets = &kit::label(p, "tiketsText", {204, 6, 70, 44}, "0", style(30, Look::kTicket, TextAlign::Left, true));
}

void weaponPanel(GameObject& canvas, const FieldParts& field, HudParts& hud) {
    // The weapon switch: two tiles in a group that always keeps one on.
    engine::Image& sw = kit::plate(canvas, "changdweapon", {752, 626, 230, 84}, Look::kHud, 14);
    GameObject& s = sw.gameObject();
    auto& group = s.addComponent<engine::ToggleGroup>();
    group.allowSwitchOff = false;
    auto slot = [&](const char* name, const char* icon, float x, bool on) -> engine::Toggle& {
        engine::Toggle& t = UiFactory::toggle(s, name, {x, 8, 104, 68}, "", on, &group);
        t.look = engine::Toggle::Look::Highlight;
        t.color = UiTheme::darken(Look::kQuiet, 0.2f);
        t.onColor = Look::kAction;
        engine::bind<&PlayerManager::ChangeWeapon>(t, *field.player);
        engine::Image& i = kit::picture(t.gameObject(), icon, {8, 6, 88, 56}, "weapon_icon_0");
        (std::string(icon) == "w11" ? hud.w11 : hud.w22) = &i;
        return t;
    };
    hud.w1 = &slot("w1", "w11", 8, true);
    hud.w2 = &slot("w2", "w22", 118, false);
    hud.changdweapon = &s;

    engine::Image& panel = kit::plate(canvas, "weapon_hud", {992, 626, 274, 84}, Look::kHud, 14);
    GameObject& p = panel.gameObject();
    TextStyle caption = Look::style(TextRole::Caption, Look::kMuted, TextAlign::Left);
    caption.size = 16;
    kit::text(p, "caption", {12, 6, 160, 20}, "battle_ammo", caption);
    hud.ammo = &kit::label(p, "ui", {12, 26, 170, 50}, "", style(34, Look::kText, TextAlign::Left, true));
    engine::Button& reload = kit::button(p, "reload", {186, 8, 80, 68}, "", UiTheme::darken(Look::kSteel, 0.15f));
    engine::bind<&PlayerManager::Reload>(reload, *field.player);
    kit::picture(reload.gameObject(), "icon", {12, 6, 56, 52}, "reload_icon");
}

// The 1x / 2x control: its caption shows the speed the fight runs at.
void speedControl(GameObject& canvas) {
    engine::Button& b = kit::button(canvas, "speed", {1174, 10, 92, 56}, "", Look::kSteel);
    engine::Label& caption = kit::label(b.gameObject(), "Text", {0, 0, 92, 50}, "1\u00D7", Look::caption(28));
    auto& speed = b.gameObject().addComponent<FightSpeed>();
    speed.label = &caption;
    engine::bind<&FightSpeed::Toggle>(b, speed);
}

// A squad position is manned in the saved plan (a defeat empties it only when leaving).
bool squadPlanned() {
    auto* progress = Corvane::Core::Progress::ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) return false;
    return progress->data().People_position.find('1') != std::string::npos;
}

// A dimmed cover over the whole screen with a card in the middle; it swallows the taps
// meant for the field behind. Its jingle sounds every time it opens. It is a panel of the
// stack that Esc cannot close: a fight's result is left by its own buttons.
GameObject& panel(GameObject& canvas, const std::string& name, Color dim, Rect card, GameObject*& cardOut,
                  const char* jingle) {
    engine::Image& cover = kit::plate(canvas, name, engine::Canvas::kScreen, dim, 0);
    cardOut = &kit::plate(cover.gameObject(), "card", card, Look::kCard, 22).gameObject();
    engine::Panel& stacked = cover.gameObject().addComponent<engine::Panel>();
    stacked.closable = false;
    auto& sound = cover.gameObject().addComponent<engine::AudioSource>();
    sound.clip = jingle;
    sound.playOnAwake = true;
    return cover.gameObject();
}

constexpr Rect kWinCard{330, 110, 620, 470};

void victoryPanel(GameObject& canvas, const FieldParts& field, HudParts& hud) {
    GameObject* card = nullptr;
    GameObject& win = panel(canvas, "panel_win", Look::kDimResult, kWinCard, card, "victory");
    kit::text(*card, "title", {0, 22, 620, 70}, "battle_victory", Look::style(TextRole::Title, Look::kGold));
    engine::Label& note = kit::text(*card, "note", {30, 96, 560, 34}, "battle_victory_note", style(22, Look::kMuted));
    // The barricade held only when it still stands with hit points left.
    auto& outcome = note.gameObject().addComponent<OutcomeNote>();
    const engine::Ref<Barricada> barricade(field.barricade);
    outcome.happened = [barricade] {
        const Barricada* b = barricade.get();
        return b && !b->gameObject().isDestroyPending() && b->health > 0;
    };
    outcome.keyIf = "battle_victory_note";
    outcome.keyElse = "battle_victory_note_broken";
    kit::text(*card, "reward", {0, 148, 620, 30}, "battle_reward", style(22, Look::kText, TextAlign::Center, true),
              "{0}:");
    kit::picture(*card, "coin", {150, 186, 60, 60}, "coin");
    hud.coins2 = &kit::label(*card, "coins2", {216, 186, 140, 60}, "0", style(44, Look::kGold, TextAlign::Left, true));
    kit::picture(*card, "ticket", {360, 190, 64, 52}, "ticket");
    engine::Label& tickets =
        kit::label(*card, "tickets", {430, 186, 120, 60}, "0", style(44, Look::kTicket, TextAlign::Left, true));
    tickets.gameObject().addComponent<LabelMirror>().source = hud.tickets;

    engine::Button& collect = kit::button(*card, "collect", {180, 370, 260, 76}, "battle_collect", Look::kAction, 32);
    // The traps still armed go back into the plan before the director saves the record.
    if (field.traps) BattleTraps::bindSaveData(collect, *field.traps);
    engine::bind<&spawner::Nextscene>(collect, *field.director);

    // The reward offer between the amounts and the collect (hidden by the director 2.4 s
    // after the victory) and the reward view over the card, opened when the video pays.
    RewardPanel::Layout layout;
    layout.offerButton = Rect{kWinCard.x + 70, kWinCard.y + 266, 480, 76};
    layout.rewardView = kWinCard;
    const RewardPanel reward = addRewardPanel(win, *field.player, *field.director, field.traps, layout);
    hud.buttonOffer = &reward.offerButton->gameObject();
    hud.offer = reward.offerCountdown;
    win.setActive(false);
    hud.panelWin = &win;
}

void defeatPanel(GameObject& canvas, const FieldParts& field, HudParts& hud) {
    GameObject* card = nullptr;
    GameObject& lose = panel(canvas, "panel_lose", Look::kDimDefeat, {330, 130, 620, 430}, card, "defeat");
    TextStyle title = Look::style(TextRole::Title, Look::kAlarm);
    title.size = 54;
    kit::text(*card, "title", {0, 26, 620, 70}, "battle_defeat", title);
    engine::Label& note =
        kit::text(*card, "note", {40, 104, 540, 70}, "battle_defeat_note", Look::style(TextRole::Note));
    // The squad is spoken of only when one stood on the barricade.
    auto& outcome = note.gameObject().addComponent<OutcomeNote>();
    outcome.happened = [] { return squadPlanned(); };
    outcome.keyIf = "battle_defeat_note";
    outcome.keyElse = "battle_defeat_note_alone";

    // The replay is paid for with a rewarded video: the offer asks for it, and only a video
    // watched to the end puts "try again" in the offer's place; the note under it tells what
    // became of the video.
    auto& offer = lose.addComponent<RewardOffer>();
    engine::Button& replayOffer =
        kit::button(*card, "button_replay", {130, 192, 360, 72}, "battle_replay_offer", Look::kBonus, 24);
    engine::bind<&RewardOffer::Request>(replayOffer, offer);
    engine::bind<&PlayerManager::ActivateReplay>(replayOffer, *field.player);
    engine::Button& again = kit::button(*card, "replay", {130, 192, 360, 72}, "battle_replay", Look::kAction, 30);
    engine::bind<&PlayerManager::Replay>(again, *field.player);
    again.gameObject().setActive(false);
    engine::Label& told = kit::text(*card, "replay_note", {30, 270, 560, 34}, RewardOffer::kClosedEarlyKey,
                                    Look::style(TextRole::Note, Look::kGold));
    offer.offer = &replayOffer.gameObject();
    offer.grantedView = &again.gameObject();
    offer.note = &told;
    offer.grantedKey = "battle_replay_ready";

    engine::Button& back = kit::button(*card, "return", {180, 326, 260, 76}, "battle_return", Look::kSteel, 26);
    if (field.traps) BattleTraps::bindSaveData(back, *field.traps);
    engine::bind<&spawner::NextsceneLose>(back, *field.director);
    lose.setActive(false);
    hud.panelLose = &lose;
}

}  // namespace

HudParts BattleHud::build(engine::World& world, const FieldParts& field, bool firstFight) {
    HudParts hud;
    hud.canvas = &UiFactory::canvas(world, "maincanvas", 0);
    GameObject& canvas = hud.canvas->gameObject();

    // The aim stick takes the right of the screen below the top bar; everything drawn later
    // sits on top of it and takes its own taps first.
    GameObject& aim = world.createObject("tic", &canvas);
    hud.tic = &aim.addComponent<Tickstic>();
    hud.tic->rect = {420, 80, 860, 640};

    hud.joy = &UiFactory::joystick(canvas, "joy", {116, 610}, 84);
    // The avatar can walk under the stick: then the stick is drawn faint over it.
    auto& fade = hud.joy->gameObject().addComponent<JoystickFade>();
    fade.stick = hud.joy;
    fade.avatar = field.player->getComponent<engine::SpriteRenderer>();
    barricadePanel(canvas, hud);
    rewardPanel(canvas, hud);
    weaponPanel(canvas, field, hud);
    // The fight's speed and its pause in the top right corner, clear of the reward in the
    // middle; the sound switch is on the pause panel.
    speedControl(canvas);

    if (firstFight) {
        TextStyle hintStyle = style(24);
        hintStyle.wrap = true;
        engine::Label& hint = kit::text(canvas, "hint", {200, 84, 880, 64}, "battle_hint_aim", hintStyle);
        hint.gameObject().addComponent<Deletscript>().time = 12;
    }

    // The pause (its control, Esc / back and its panel) before the result panels, whose
    // covers then hide the pause control of a fight that is over.
    addPausePanel(canvas, field);
    victoryPanel(canvas, field, hud);
    defeatPanel(canvas, field, hud);
    return hud;
}

}  // namespace scenes::battle
