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
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTheme.h"
#include "game/battle/Deletscript.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/spawner.h"
#include "game/localization/LocalizedLabel.h"
#include "scenes/art/EffectArt.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/LabelMirror.h"
#include "scenes/battle/RewardPanel.h"
#include "scenes/battle/SoundButtons.h"
#include "scenes/battle/UiSpriteImage.h"
#include "scenes/battle/traps/BattleTraps.h"

namespace scenes::battle {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::UiFactory;
using engine::UiTheme;
using Project::UI::Core::Localization::LocalizedLabel;

namespace {

const Color kHudPanel = Color::rgb(0x12, 0x16, 0x1E, 0xC8);
const Color kGold = Color::rgb(0xFF, 0xD2, 0x5A);
const Color kQuiet = Color::rgb(0xB4, 0xBC, 0xC8);

TextStyle style(float size, Color color = Color::white(), TextAlign align = TextAlign::Center, bool bold = false) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.bold = bold;
    s.shadow = true;
    s.outline = size >= 28 ? 2.f : 1.f;
    s.outlineColor = Color::rgb(0x08, 0x0A, 0x0E, 0xD0);
    return s;
}

// A label whose text is the Ui table's entry `key` (with `format` around it).
engine::Label& text(GameObject& parent, const std::string& name, Rect r, const std::string& key, TextStyle s,
                    const std::string& format = {}) {
    engine::Label& l = UiFactory::label(parent, name, r, "", s);
    auto& loc = l.gameObject().addComponent<LocalizedLabel>();
    loc.table = "Ui";
    loc.key = key;
    loc.format = format;
    return l;
}

engine::Image& picture(GameObject& parent, const std::string& name, Rect r, const std::string& image) {
    engine::Image& i = UiFactory::panel(parent, name, r, Color::white(), 0);
    i.image = image;
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}

// A button whose caption is the Ui table's entry `key`.
engine::Button& button(GameObject& parent, const std::string& name, Rect r, const std::string& key, Color color,
                       float size = 28) {
    engine::Button& b = UiFactory::button(parent, name, r, " ", color, size);
    if (engine::Label* caption = b.label()) {
        auto& loc = caption->gameObject().addComponent<LocalizedLabel>();
        loc.table = "Ui";
        loc.key = key;
        caption->style.outline = 1.5f;
        caption->style.outlineColor = Color::rgb(0x08, 0x0A, 0x0E, 0xA0);
    }
    return b;
}

void barricadePanel(GameObject& canvas, HudParts& hud) {
    engine::Image& panel = UiFactory::panel(canvas, "barricade_hud", {14, 10, 380, 64}, kHudPanel, 14);
    GameObject& p = panel.gameObject();
    picture(p, "icon", {6, 4, 56, 56}, "barricade_icon");
    text(p, "title", {70, 4, 300, 22}, "battle_barricade", style(18, kQuiet, TextAlign::Left, true));
    hud.barricadeBar = &UiFactory::bar(p, "sliderhealth", {70, 30, 298, 24}, 0, 1, 1);
    hud.barricadeBar->fillColor = Color::rgb(0x5C, 0xC8, 0x4A);
    hud.barricadeHp =
        &UiFactory::label(p, "ui", {70, 29, 298, 26}, "", style(20, Color::white(), TextAlign::Center, true));
}

void rewardPanel(GameObject& canvas, HudParts& hud) {
    engine::Image& panel = UiFactory::panel(canvas, "reward_hud", {500, 10, 280, 56}, kHudPanel, 14);
    GameObject& p = panel.gameObject();
    // The coin spins once at every kill: an animation on a hidden sprite, shown by the image.
    engine::Image& coin = picture(p, "coin", {12, 6, 44, 44}, "coin");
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
    hud.coins = &UiFactory::label(p, "coins", {62, 6, 90, 44}, "0", style(30, kGold, TextAlign::Left, true));
    picture(p, "ticket", {150, 8, 50, 40}, "ticket");
    hud.tickets = &UiFactory::label(p, "tiketsText", {204, 6, 70, 44}, "0",
                                    style(30, Color::rgb(0xFF, 0x9C, 0xC0), TextAlign::Left, true));
}

void weaponPanel(GameObject& canvas, const FieldParts& field, HudParts& hud) {
    engine::Ref<PlayerManager> player(field.player);
    // The weapon switch: two tiles in a group that always keeps one on.
    engine::Image& sw = UiFactory::panel(canvas, "changdweapon", {752, 626, 230, 84}, kHudPanel, 14);
    GameObject& s = sw.gameObject();
    auto& group = s.addComponent<engine::ToggleGroup>();
    group.allowSwitchOff = false;
    auto slot = [&](const char* name, const char* icon, float x, bool on) -> engine::Toggle& {
        engine::Toggle& t = UiFactory::toggle(s, name, {x, 8, 104, 68}, "", on, &group);
        t.look = engine::Toggle::Look::Highlight;
        t.color = Color::rgb(0x2A, 0x32, 0x40);
        t.onColor = UiTheme::kAccent;
        t.bind("PlayerManager.ChangeWeapon", [player](bool) {
            if (PlayerManager* pm = player.get()) pm->ChangeWeapon();
        });
        engine::Image& i = picture(t.gameObject(), icon, {8, 6, 88, 56}, "weapon_icon_0");
        (std::string(icon) == "w11" ? hud.w11 : hud.w22) = &i;
        return t;
    };
    hud.w1 = &slot("w1", "w11", 8, true);
    hud.w2 = &slot("w2", "w22", 118, false);
    hud.changdweapon = &s;

    engine::Image& panel = UiFactory::panel(canvas, "weapon_hud", {992, 626, 274, 84}, kHudPanel, 14);
    GameObject& p = panel.gameObject();
    text(p, "caption", {12, 6, 160, 20}, "battle_ammo", style(16, kQuiet, TextAlign::Left, true));
    hud.ammo = &UiFactory::label(p, "ui", {12, 26, 170, 50}, "", style(34, Color::white(), TextAlign::Left, true));
    engine::Button& reload = UiFactory::button(p, "reload", {186, 8, 80, 68}, "", Color::rgb(0x3A, 0x46, 0x5A));
    reload.bind("PlayerManager.Reload", [player] {
        if (PlayerManager* pm = player.get()) pm->Reload();
    });
    picture(reload.gameObject(), "icon", {12, 6, 56, 52}, "reload_icon");
}

// A dimmed cover over the whole screen with a card in the middle; it swallows the taps
// meant for the field behind. Its jingle sounds every time it opens.
GameObject& panel(GameObject& canvas, const std::string& name, Color dim, Rect card, GameObject*& cardOut,
                  const char* jingle) {
    engine::Image& cover = UiFactory::panel(canvas, name, engine::Canvas::kScreen, dim, 0);
    cardOut = &UiFactory::panel(cover.gameObject(), "card", card, Color::rgb(0x1A, 0x20, 0x2A, 0xF4), 22).gameObject();
    auto& sound = cover.gameObject().addComponent<engine::AudioSource>();
    sound.clip = jingle;
    sound.playOnAwake = true;
    return cover.gameObject();
}

constexpr Rect kWinCard{330, 110, 620, 470};

void victoryPanel(GameObject& canvas, const FieldParts& field, HudParts& hud) {
    GameObject* card = nullptr;
    GameObject& win = panel(canvas, "panel_win", Color::rgb(0x04, 0x06, 0x0A, 0x9A), kWinCard, card, "victory");
    text(*card, "title", {0, 22, 620, 70}, "battle_victory", style(60, kGold, TextAlign::Center, true));
    text(*card, "note", {30, 96, 560, 34}, "battle_victory_note", style(22, kQuiet));
    text(*card, "reward", {0, 148, 620, 30}, "battle_reward", style(22, Color::white(), TextAlign::Center, true),
         "{0}:");
    picture(*card, "coin", {150, 186, 60, 60}, "coin");
    hud.coins2 = &UiFactory::label(*card, "coins2", {216, 186, 140, 60}, "0", style(44, kGold, TextAlign::Left, true));
    picture(*card, "ticket", {360, 190, 64, 52}, "ticket");
    engine::Label& tickets = UiFactory::label(*card, "tickets", {430, 186, 120, 60}, "0",
                                              style(44, Color::rgb(0xFF, 0x9C, 0xC0), TextAlign::Left, true));
    tickets.gameObject().addComponent<LabelMirror>().source = hud.tickets;

    engine::Ref<spawner> director(field.director);
    engine::Button& collect = button(*card, "collect", {180, 370, 260, 76}, "battle_collect", UiTheme::kAccent, 32);
    // The traps still armed go back into the plan before the director saves the record.
    if (field.traps) BattleTraps::bindSaveData(collect, *field.traps);
    collect.bind("spawner.Nextscene", [director] {
        if (spawner* d = director.get()) d->Nextscene();
    });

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
    GameObject& lose =
        panel(canvas, "panel_lose", Color::rgb(0x18, 0x02, 0x02, 0xA8), {330, 130, 620, 430}, card, "defeat");
    text(*card, "title", {0, 26, 620, 70}, "battle_defeat",
         style(54, Color::rgb(0xFF, 0x60, 0x4C), TextAlign::Center, true));
    engine::Label& note = text(*card, "note", {40, 104, 540, 70}, "battle_defeat_note", style(22, kQuiet));
    note.style.wrap = true;

    engine::Ref<PlayerManager> player(field.player);
    engine::Ref<spawner> director(field.director);
    // The replay offer: a rewarded video, then "try again" below.
    engine::Button& replayOffer =
        button(*card, "button_replay", {160, 190, 300, 66}, "battle_replay_offer", Color::rgb(0x3C, 0xA8, 0x4C), 22);
    replayOffer.bind("PlayerManager.ActivateReplay", [player] {
        if (PlayerManager* pm = player.get()) pm->ActivateReplay();
    });

    engine::Button& back =
        button(*card, "return", {40, 320, 260, 76}, "battle_return", Color::rgb(0x4A, 0x56, 0x6A), 26);
    if (field.traps) BattleTraps::bindSaveData(back, *field.traps);
    back.bind("spawner.NextsceneLose", [director] {
        if (spawner* d = director.get()) d->NextsceneLose();
    });
    engine::Button& again = button(*card, "replay", {320, 320, 260, 76}, "battle_replay", UiTheme::kAccent, 28);
    again.bind("PlayerManager.Replay", [player] {
        if (PlayerManager* pm = player.get()) pm->Replay();
    });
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
    barricadePanel(canvas, hud);
    rewardPanel(canvas, hud);
    weaponPanel(canvas, field, hud);
    // The sound switch in the top right corner, clear of the reward in the middle.
    addSoundButtons(canvas, {1266, 10}, 56);

    if (firstFight) {
        engine::Label& hint = text(canvas, "hint", {200, 84, 880, 64}, "battle_hint_aim", style(24, Color::white()));
        hint.style.wrap = true;
        hint.gameObject().addComponent<Deletscript>().time = 12;
    }

    victoryPanel(canvas, field, hud);
    defeatPanel(canvas, field, hud);
    return hud;
}

}  // namespace scenes::battle
