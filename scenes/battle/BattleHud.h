// BattleHud: the fight's interface canvas ("maincanvas"), laid out for a landscape phone so
// that it frames the field without covering the lanes:
//   top left      the barricade's hit points ("barricade_hud": "ui" on the bar "sliderhealth")
//   top middle    the level's reward: "coin" (spins at every kill), "coins", "tiketsText"
//   bottom left   the movement stick "joy"
//   right         the aim stick's area "tic" (Tickstic), under everything else
//   bottom right  the weapon switch "changdweapon" (toggles "w1"/"w2" with icons "w11"/"w22"),
//                 the weapon's "reserve/magazine" label ("weapon_hud/ui") and "reload"
//   top right     the pause "pause" and the fight's speed "speed" (FightSpeed, "1×" /
//                 "2×"); the pause panel holds the sound switch (see PausePanel)
//   panels        "panel_win" (the collect "Traps.SaveData+spawner.Nextscene", the reward
//                 offer "button_offer" with its countdown "offer", hidden by the director
//                 2.4 s after the victory, and the reward view "multiRewardView" with the
//                 doubled collect "Traps.SaveData+spawner.Nextscenewithmoney", see
//                 RewardPanel) and "panel_lose" (the replay offer "button_replay"; "replay",
//                 the try-again control, shown in its place only once the offer's video has
//                 been watched to the end; "replay_note" telling what became of the video;
//                 back to town "Traps.SaveData+spawner.NextsceneLose"), both inactive;
//                 each plays its jingle when it opens, and its note tells what happened
// Every text comes from the Ui string table.
#pragma once

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
class Joystick;
class Label;
class Slider;
class Toggle;
class World;
}  // namespace engine

class Tickstic;

namespace scenes::battle {

struct FieldParts;

struct HudParts {
    engine::Canvas* canvas = nullptr;
    engine::Label* barricadeHp = nullptr;
    engine::Slider* barricadeBar = nullptr;
    engine::Label* ammo = nullptr;
    Tickstic* tic = nullptr;
    engine::Joystick* joy = nullptr;
    engine::GameObject* changdweapon = nullptr;
    engine::Toggle* w1 = nullptr;
    engine::Toggle* w2 = nullptr;
    engine::Image* w11 = nullptr;
    engine::Image* w22 = nullptr;
    engine::Animator* coin = nullptr;
    engine::Label* coins = nullptr;
    engine::Label* coins2 = nullptr;
    engine::Label* tickets = nullptr;
    engine::GameObject* panelWin = nullptr;
    engine::GameObject* buttonOffer = nullptr;
    engine::Label* offer = nullptr;
    engine::GameObject* panelLose = nullptr;
};

class BattleHud {
public:
    // The field's director and avatar must exist: the controls are bound to them.
    static HudParts build(engine::World& world, const FieldParts& field, bool firstFight);
};

}  // namespace scenes::battle
