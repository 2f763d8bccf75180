#include "scenes/battle/BattleScene.h"

#include <array>

#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/battle/Barricada.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"
#include "game/battle/spawner.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleHud.h"

namespace scenes::battle {

namespace {

// Enemies of one fight by town: each town sends a larger crowd than the one before, so that
// the weapons, upgrades and traps bought on the way are needed to hold the next town.
constexpr std::array<int, 6> kEnemiesPerTown = {20, 36, 54, 70, 86, 100};

void buildFight(engine::World& world, bool firstFight) {
    const FieldParts field = BattleField::build(world, firstFight);
    const HudParts hud = BattleHud::build(world, field, firstFight);

    spawner& d = *field.director;
    d.zombicount = kEnemiesPerTown;
    d.maincanvas = hud.canvas;
    d.tiketsText = hud.tickets;
    d.coin = hud.coin;
    d.coins = hud.coins;
    d.coins2 = hud.coins2;
    d.panel_win = hud.panelWin;
    d.button_offer = hud.buttonOffer;
    d.offer = hud.offer;

    Barricada& b = *field.barricade;
    b.ui = hud.barricadeHp;
    b.sliderhealth = hud.barricadeBar;

    PlayerManager& p = *field.player;
    p.maincanvas = hud.canvas;
    p.panel_lose = hud.panelLose;
    p.joy = hud.joy;
    p.changdweapon = hud.changdweapon;
    p.w1 = hud.w1;
    p.w2 = hud.w2;
    p.w11 = hud.w11;
    p.w22 = hud.w22;

    for (Weapon* w : field.weapons) {
        w->tic = hud.tic;
        w->ui = hud.ammo;
    }
}

}  // namespace

void buildFirstBattleScene(engine::World& world) {
    buildFight(world, true);
}

void buildBattleScene(engine::World& world) {
    buildFight(world, false);
}

}  // namespace scenes::battle
