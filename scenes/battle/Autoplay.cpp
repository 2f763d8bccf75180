#include "scenes/battle/Autoplay.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Tickstic.h"
#include "game/battle/Weapon.h"

namespace scenes {
namespace {

engine::GameObject* nearestEnemy(engine::World& world, engine::Vec2 from) {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* e : world.findAllWithTag("zoombi")) {
        const float d = engine::Vec2::distance(e->transform().position2(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

}  // namespace

void AutoplayBot::Update() {
    engine::World& w = world();
    engine::GameObject* playerObject = w.find("player");
    PlayerManager* player = playerObject ? playerObject->getComponent<PlayerManager>() : nullptr;
    Tickstic* stick = w.findObjectOfType<Tickstic>();
    engine::Joystick* joy = player ? player->joy.get() : nullptr;
    if (!player || player->death || !stick) {
        release();
        if (joy) joy->clearOverride();
        return;
    }
    const engine::Vec2 me = playerObject->transform().position2();
    engine::GameObject* target = nearestEnemy(w, me);
    engine::GameObject* weaponObject = w.findWithTag("weapon");
    Weapon* weapon = weaponObject ? weaponObject->getComponent<Weapon>() : nullptr;

    // Follow the target's height along the barricade so it stays inside the weapon's arc.
    if (joy) {
        const float dy = target ? target->transform().position2().y - me.y : 0.f;
        const float v = std::fabs(dy) < 0.15f ? 0.f : engine::clampf(dy * 1.5f, -1.f, 1.f);
        joy->setOverride(0, v);
    }

    switchCooldown_ -= w.time().unscaledDeltaTime;
    if (weapon && weapon->allammo <= 0 && !player->oneWeapon() && switchCooldown_ <= 0) {
        w.input().pushKeyDown("space");
        w.input().pushKeyUp("space");
        switchCooldown_ = 0.5f;
    }

    if (!target) {
        release();
        if (weapon && !weapon->Reloading() && weapon->Ammo() < weapon->magazin / 2 &&
            weapon->allammo > weapon->Ammo()) {
            w.input().pushKeyDown("r");
            w.input().pushKeyUp("r");
        }
        return;
    }
    const engine::Vec2 screen = engine::Camera::main(w).worldToScreen(target->transform().position2());
    if (!holding_) {
        const engine::Rect area = stick->screenRect();
        w.input().pushPointer({kPointerId, engine::PointerPhase::Down, area.center()});
        holding_ = true;
    }
    aimPoint_ = screen;
    w.input().pushPointer({kPointerId, engine::PointerPhase::Move, screen});
}

void AutoplayBot::release() {
    if (!holding_) return;
    world().input().pushPointer({kPointerId, engine::PointerPhase::Up, aimPoint_});
    holding_ = false;
}

void AutoplayBot::OnDisable() { stop(); }

void AutoplayBot::stop() {
    release();
    engine::World& w = world();
    if (engine::GameObject* p = w.find("player"))
        if (auto* pm = p->getComponent<PlayerManager>())
            if (auto* joy = pm->joy.get()) joy->clearOverride();
}

std::string Autoplay::set(engine::World& world, bool on) {
    engine::GameObject* object = world.findIncludingInactive("/Autoplay");
    if (!object) {
        if (!on) return "autoplay off";
        object = &world.createObject("Autoplay");
        world.dontDestroyOnLoad(*object);
        object->addComponent<AutoplayBot>();
    }
    object->setActive(on);
    const bool fight = world.find("player") != nullptr;
    if (on && !fight) return "autoplay on (no fight is on screen yet)";
    return on ? "autoplay on" : "autoplay off";
}

}  // namespace scenes
